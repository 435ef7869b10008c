#pragma once
// The UTF-8/UTF-16 edge right at the Windows API: wchar_t is UTF-16 there. Same contract as base/utf.h: Wide
// throws EncodingError for text that is not WTF-8, Narrow never fails and keeps lone surrogates.

#include <string>
#include <string_view>

namespace base {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace base
