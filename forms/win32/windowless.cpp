#include "forms/win32/windowless.h"

#include "base/win32/wide.h"
#include "forms/win32/text_layout.h"

namespace forms::win32 {

WindowlessPeer::WindowlessPeer(Control& control, PeerEnvironment& env, HWND host)
    : control_(control), env_(env), host_(host) {}

// A box sized to its content keeps its top-left corner and takes the content's size; any other
// box keeps its design size. Pictures are drawn at their natural size grown with the window, so
// their box follows it.
void WindowlessPeer::Layout() {
    const Dpi& dpi = env_.Gdi().Scale();
    rect_ = ScaledBounds(dpi, control_);
    if (control_.DesignValues().auto_size || control_.Kind() == ControlKind::kPicture) {
        const SIZE size = NaturalSize();
        rect_.right = rect_.left + size.cx;
        rect_.bottom = rect_.top + size.cy;
    }
}

void WindowlessPeer::Paint(HDC dc) {
    if (!control_.Visible())
        return;
    RECT clip;
    if (GetClipBox(dc, &clip) != NULLREGION && !IntersectRect(&clip, &clip, &rect_))
        return;
    Draw(dc);
}

void WindowlessPeer::CaptionChanged() {
    Invalidate();
    Layout();
    Invalidate();
    env_.PaintPendingNow();
}

void WindowlessPeer::Invalidate() {
    InvalidateRect(host_, &rect_, TRUE);
}

LabelPeer::LabelPeer(Control& control, PeerEnvironment& env, HWND host) : WindowlessPeer(control, env, host) {
    Layout();
}

SIZE LabelPeer::NaturalSize() {
    return MeasureText(Env().Gdi().FontFor(Model().EffectiveFont()), base::Wide(Model().Caption()));
}

void LabelPeer::Draw(HDC dc) {
    const Font& font = Model().EffectiveFont();
    base::Selected selected(dc, Env().Gdi().FontFor(font));
    RECT box = Rect();
    if (!Model().DesignValues().transparent) {
        FillRect(dc, &box, Env().Gdi().BrushFor(Model().EffectiveColor()));
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Model().Enabled() ? ToColorref(font.color) : GetSysColor(COLOR_GRAYTEXT));
    const std::wstring text = base::Wide(Model().Caption());
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, kTextFormat);
}

PicturePeer::PicturePeer(Control& control, PeerEnvironment& env, HWND host) : WindowlessPeer(control, env, host) {
    Layout();
}

SIZE PicturePeer::NaturalSize() {
    BITMAP info = {};
    GetObjectW(Env().Gdi().ScaledBitmap(Model().DesignValues().picture), sizeof(info), &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

// https://learn.microsoft.com/windows/win32/api/wingdi/nf-wingdi-gditransparentblt
void PicturePeer::Draw(HDC dc) {
    HBITMAP bitmap = Env().Gdi().ScaledBitmap(Model().DesignValues().picture);
    base::MemoryDc source(dc);
    base::Selected selected(source.get(), bitmap);
    const RECT& box = Rect();
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (Model().DesignValues().transparent) {
        // The bottom-left pixel names the colour that is left undrawn.
        const COLORREF key = GetPixel(source.get(), 0, height - 1);
        // gdi32's own name for it: msimg32's TransparentBlt only forwards here, and importing that
        // library costs every start its load.
        GdiTransparentBlt(dc, box.left, box.top, width, height, source.get(), 0, 0, width, height, key);
    } else {
        BitBlt(dc, box.left, box.top, width, height, source.get(), 0, 0, SRCCOPY);
    }
}

}  // namespace forms::win32
