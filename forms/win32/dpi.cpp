#include "forms/win32/dpi.h"

#include "forms/win32/handles.h"

namespace forms::win32 {

// https://learn.microsoft.com/windows/win32/api/wingdi/nf-wingdi-getdevicecaps
Dpi Dpi::OfScreen() {
    WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return Dpi(dpi > 0 ? dpi : kDesign);
}

// Left and right edges are scaled separately, so neighbouring controls that touch at 96 DPI
// still touch at any other setting.
RECT Dpi::Scale(const Bounds& bounds) const {
    return RECT{Scale(bounds.left), Scale(bounds.top), Scale(bounds.left + bounds.width),
                Scale(bounds.top + bounds.height)};
}

}  // namespace forms::win32
