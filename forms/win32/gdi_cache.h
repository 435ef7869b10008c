#pragma once
// Fonts, brushes and bitmaps the peers draw with, made once per form and kept until it goes.

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "base/win32/scoped_handle.h"
#include "forms/design.h"
#include "forms/win32/dpi.h"

namespace forms::win32 {

COLORREF ToColorref(Color color);

class GdiCache {
public:
    GdiCache(HINSTANCE instance, Dpi dpi) : instance_(instance), dpi_(dpi) {}
    GdiCache(const GdiCache&) = delete;
    GdiCache& operator=(const GdiCache&) = delete;

    HINSTANCE Instance() const { return instance_; }
    const Dpi& Scale() const { return dpi_; }

    HFONT FontFor(const Font& font);
    HBRUSH BrushFor(Color color);
    // A bitmap resource of the program by name; throws when it is missing.
    HBITMAP Bitmap(const std::string& resource_name);
    // The same bitmap grown with the window: at 96 DPI the resource itself.
    HBITMAP ScaledBitmap(const std::string& resource_name);

private:
    HINSTANCE instance_;
    Dpi dpi_;
    std::vector<std::pair<Font, base::GdiObject<HFONT>>> fonts_;
    std::vector<std::pair<COLORREF, base::GdiObject<HBRUSH>>> brushes_;
    std::vector<std::pair<std::string, base::GdiObject<HBITMAP>>> bitmaps_;
    std::vector<std::pair<std::string, base::GdiObject<HBITMAP>>> scaled_bitmaps_;
};

}  // namespace forms::win32
