#pragma once
// UTF-8 inside the program, UTF-16 right at the Windows API.

#include <string>
#include <string_view>

namespace forms::win32 {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace forms::win32
