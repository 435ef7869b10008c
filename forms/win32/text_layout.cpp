#include "forms/win32/text_layout.h"

#include "base/win32/scoped_handle.h"
#include "base/win32/wide.h"

namespace forms::win32 {

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-drawtextw
SIZE MeasureText(HFONT font, const std::wstring& text) {
    // A memory DC measures as the screen does (same resolution), and unlike the screen's DC it
    // costs the window system no round trip: start-up measures a dozen texts.
    base::MemoryDc measuring(nullptr);
    base::Selected selected(measuring.get(), font);
    RECT box{0, 0, 0, 0};
    // An empty text still takes one line's height, as a box sized to it keeps its height.
    const std::wstring measured = text.empty() ? std::wstring(L" ") : text;
    DrawTextW(measuring.get(), measured.c_str(), static_cast<int>(measured.size()), &box, kTextFormat | DT_CALCRECT);
    if (text.empty())
        box.right = 0;
    return SIZE{box.right - box.left, box.bottom - box.top};
}

void DrawStaticText(HDC dc, const RECT& box, const std::wstring& text, HBRUSH background) {
    FillRect(dc, &box, background);
    base::SavedDc state(dc);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    RECT drawn = box;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &drawn, kStaticTextFormat);
}

void DrawStaticTextShowingItsEnd(HDC dc, const RECT& box, const std::wstring& text, HBRUSH background) {
    FillRect(dc, &box, background);
    RECT needed = box;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, kStaticTextFormat | DT_CALCRECT);
    RECT drawn = box;
    const int overflow = (needed.bottom - needed.top) - (box.bottom - box.top);
    if (overflow > 0) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const int line = metrics.tmHeight > 0 ? static_cast<int>(metrics.tmHeight) : overflow;
        drawn.top -= (overflow + line - 1) / line * line;
    }
    // The system's static texts draw on their parent's device context (CS_PARENTDC), whose
    // clipping lets lines moved above the box land on the parent.
    base::SavedDc state(dc);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &drawn, kStaticTextFormat);
}

void DrawStaticTextShortened(HDC dc, const RECT& box, const std::string& caption, CaptionPart part, HBRUSH background) {
    FillRect(dc, &box, background);
    const auto fits = [&](const std::string& candidate) {
        const std::wstring text = base::Wide(candidate);
        RECT needed = box;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, kStaticTextFormat | DT_CALCRECT);
        // A word wider than the box widens what it needs rather than taking more lines.
        return needed.bottom - needed.top <= box.bottom - box.top && needed.right - needed.left <= box.right - box.left;
    };
    const std::wstring shown = base::Wide(ShortenedToFit(caption, part, fits));
    base::SavedDc state(dc);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    RECT drawn = box;
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &drawn, kStaticTextFormat);
}

}  // namespace forms::win32
