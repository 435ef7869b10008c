#include "forms/win32/dpi.h"

#include "base/win32/scoped_handle.h"

namespace forms::win32 {

// https://learn.microsoft.com/windows/win32/api/wingdi/nf-wingdi-getdevicecaps
Dpi Dpi::OfScreen() {
    base::WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return Dpi(dpi > 0 ? dpi : kDesign);
}

}  // namespace forms::win32
