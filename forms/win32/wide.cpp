#include "forms/win32/wide.h"

#include "forms/utf8.h"

namespace forms::win32 {

// wchar_t is UTF-16 on Windows, so the portable conversions serve directly.
std::wstring Wide(std::string_view utf8) {
    const std::u16string text = ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

std::string Narrow(std::wstring_view utf16) {
    const std::u16string text(utf16.begin(), utf16.end());
    return FromUtf16(text);
}

}  // namespace forms::win32
