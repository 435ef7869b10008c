#include "forms/win32/text_layout.h"

#include "base/win32/scoped_handle.h"

namespace forms::win32 {

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-drawtextw
SIZE MeasureText(HFONT font, const std::wstring& text) {
    base::WindowDc screen(nullptr);
    base::Selected selected(screen.get(), font);
    RECT box{0, 0, 0, 0};
    // An empty text still takes one line's height, as a box sized to it keeps its height.
    const std::wstring measured = text.empty() ? std::wstring(L" ") : text;
    DrawTextW(screen.get(), measured.c_str(), static_cast<int>(measured.size()), &box, kTextFormat | DT_CALCRECT);
    if (text.empty())
        box.right = 0;
    return SIZE{box.right - box.left, box.bottom - box.top};
}

}  // namespace forms::win32
