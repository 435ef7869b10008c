#pragma once
// The design values are pixels at 96 DPI; the program declares itself DPI aware, so it scales
// every rectangle and font itself and nothing is stretched (and blurred) by the system.

#include <windows.h>

#include "forms/design.h"

namespace forms::win32 {

class Dpi {
public:
    static constexpr int kDesign = 96;

    // The screen's logical DPI (LOGPIXELSY).
    static Dpi OfScreen();
    explicit Dpi(int dpi) : dpi_(dpi) {}

    int Scale(int design_pixels) const { return MulDiv(design_pixels, dpi_, kDesign); }

private:
    int dpi_;
};

}  // namespace forms::win32
