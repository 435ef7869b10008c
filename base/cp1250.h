#pragma once
// Code page 1250 (Central European), the ANSI code page of a Polish Windows and the one the host program reads
// its templates in. One table serves both directions.

#include <optional>

namespace base {

// The byte that stands for a code point in code page 1250; nothing when the code page has no such character.
// ASCII maps to itself, control characters included.
std::optional<unsigned char> ToCp1250(char32_t code_point);

// The code point a code page 1250 byte stands for; U+FFFD for the five bytes the code page leaves unassigned.
char32_t FromCp1250(unsigned char byte);

}  // namespace base
