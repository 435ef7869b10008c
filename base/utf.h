#pragma once
// Text is UTF-8 everywhere inside the program and becomes UTF-16 only where it meets Windows. These are the one
// place where text changes form; they are portable so that they are tested natively.
//
// The contract:
// - UTF-16 to UTF-8 never fails. A Windows name may hold a surrogate without its partner (NTFS and the registry
//   accept any sequence of 16-bit units); such a unit is written as the three bytes its code point would take
//   (the WTF-8 form), so that converting back gives the very same units. Anything else would turn one legal file
//   name into another.
// - UTF-8 to UTF-16 accepts exactly what the other direction produces: well-formed UTF-8 plus those lone
//   surrogates. It rejects, by throwing EncodingError, overlong forms (C0 AF for "/"), code points above
//   U+10FFFF, a pair of surrogates written as two three-byte sequences (a pair has one four-byte form), stray or
//   missing continuation bytes and a text cut inside a character. Nothing is silently replaced: a path that
//   cannot be converted exactly must not become a different path.
// - The code point functions (ToUtf32, FromUtf32) are for text that is only ever ours to write, such as the
//   template texts: plain UTF-8, so a surrogate is rejected there too.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

// Text that does not follow the contract above; the message says where it goes wrong.
class EncodingError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

std::u32string ToUtf32(std::string_view utf8);
std::string FromUtf32(std::u32string_view code_points);

// One character at the front of a text: its code point (a lone surrogate counts as one) and its length in bytes.
struct Decoded {
    char32_t code_point;
    std::size_t length;
};
// Decodes the front of `text` under the rules of ToUtf16; nothing when the text is empty or its front is
// malformed. For code that must go on past bad bytes instead of failing, such as an escaper of output.
std::optional<Decoded> DecodeFront(std::string_view text) noexcept;

// The last character of a text as a code point: 0 for an empty text, U+FFFD when the text does not end in a
// whole character. Never throws, so that it can shape the text of an error message.
char32_t LastCodePoint(std::string_view utf8) noexcept;

// Where the last character of a text begins: the byte after which nothing but that character's
// continuation bytes (at most three) follow; 0 for an empty text. For cutting whole characters off
// the end of a name.
std::size_t LastCharacterStart(std::string_view utf8) noexcept;

// Number of characters (code points): the byte count the text takes once it is in a single-byte code page.
// Throws EncodingError like ToUtf16.
std::size_t CharacterCount(std::string_view utf8);

}  // namespace base
