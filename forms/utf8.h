#pragma once
// Text is UTF-8 everywhere inside the program; it becomes UTF-16 only where it meets Windows.
// These conversions are portable so they are tested natively.

#include <string>
#include <string_view>

namespace forms {

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

// The last character of a UTF-8 text as a code point (0 for an empty text).
char32_t LastCodePoint(std::string_view utf8);

// Number of characters, which equals the byte count once the text is in a single-byte code page.
std::size_t CharacterCount(std::string_view utf8);

}  // namespace forms
