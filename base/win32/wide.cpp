#include "base/win32/wide.h"

#include "base/utf.h"

namespace base {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows code units are 16-bit");

std::wstring Wide(std::string_view utf8) {
    const std::u16string text = ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

std::string Narrow(std::wstring_view utf16) {
    const std::u16string text(utf16.begin(), utf16.end());
    return FromUtf16(text);
}

}  // namespace base
