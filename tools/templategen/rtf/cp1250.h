#pragma once

#include <string>
#include <string_view>

namespace templates::rtf {

// Turns UTF-8 text into RTF source text: printable ASCII stays as it is (backslash and braces escaped), every other
// letter becomes a \'xx escape of code page 1250, the code page the host program reads templates in. Throws
// std::invalid_argument for a character code page 1250 cannot hold, so a typo in a Polish string fails the build
// instead of reaching the lab as a question mark.
std::string EscapeText(std::string_view utf8);

// The reverse, for readers of our own output: one code page 1250 byte as UTF-8 (ASCII maps to itself).
std::string Cp1250ToUtf8(unsigned char byte);

}  // namespace templates::rtf
