#include "forms/win32/gdi_cache.h"

#include <stdexcept>

#include "base/win32/wide.h"

namespace forms::win32 {
namespace {

constexpr wchar_t kOutlineSansSerif[] = L"Microsoft Sans Serif";

// Whether the font the mapper chose has the character height asked for (within a pixel), or is
// an outline font that scales to it anyway.
bool ReachesHeight(HFONT font, int character_height) {
    base::WindowDc screen(nullptr);
    base::Selected selected(screen.get(), font);
    TEXTMETRICW metrics = {};
    if (!GetTextMetricsW(screen.get(), &metrics))
        return true;
    if (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE))
        return true;
    const int height = metrics.tmHeight - metrics.tmInternalLeading;
    return height >= character_height - 1 && height <= character_height + 1;
}

}  // namespace

COLORREF ToColorref(Color color) {
    if (!color.IsSystem())
        return RGB(color.Red(), color.Green(), color.Blue());
    switch (color.SystemColor()) {
        case Color::System::kButtonFace:
            return GetSysColor(COLOR_BTNFACE);
        case Color::System::kWindowText:
            return GetSysColor(COLOR_WINDOWTEXT);
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

// https://learn.microsoft.com/windows/win32/api/wingdi/nf-wingdi-createfontindirectw
HFONT GdiCache::FontFor(const Font& font) {
    for (auto& [known, handle] : fonts_) {
        if (known == font)
            return handle.get();
    }
    LOGFONTW wanted = {};
    wanted.lfHeight = -dpi_.Scale(font.height_px);  // negative: the character height, not the cell's
    wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    wanted.lfItalic = font.italic;
    wanted.lfUnderline = font.underline;
    // The texts are Polish. On a Windows whose ANSI code page is 1250 the default character set
    // already is East European, but elsewhere a bitmap font asked for with the default set comes
    // without ą, ę, ł and the rest; asking for the East European set gets the glyphs everywhere.
    wanted.lfCharSet = EASTEUROPE_CHARSET;
    wanted.lfOutPrecision = OUT_DEFAULT_PRECIS;
    wanted.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    wanted.lfQuality = DEFAULT_QUALITY;
    wanted.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = base::Wide(font.name);
    lstrcpynW(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
    base::GdiObject<HFONT> handle(CreateFontIndirectW(&wanted));
    if (handle && !ReachesHeight(handle.get(), -wanted.lfHeight)) {
        // A bitmap font comes in a few sizes only, so at another DPI it cannot grow with the
        // window; its outline twin keeps the look at any size.
        lstrcpynW(wanted.lfFaceName, kOutlineSansSerif, LF_FACESIZE);
        handle = base::GdiObject<HFONT>(CreateFontIndirectW(&wanted));
    }
    if (!handle)
        throw std::runtime_error("Nie można utworzyć czcionki " + font.name);
    fonts_.emplace_back(font, std::move(handle));
    return fonts_.back().second.get();
}

HBRUSH GdiCache::BrushFor(Color color) {
    const COLORREF value = ToColorref(color);
    for (auto& [known, handle] : brushes_) {
        if (known == value)
            return handle.get();
    }
    brushes_.emplace_back(value, base::GdiObject<HBRUSH>(CreateSolidBrush(value)));
    return brushes_.back().second.get();
}

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-loadimagew
HBITMAP GdiCache::Bitmap(const std::string& resource_name) {
    for (auto& [known, handle] : bitmaps_) {
        if (known == resource_name)
            return handle.get();
    }
    const std::wstring name = base::Wide(resource_name);
    base::GdiObject<HBITMAP> handle(
        static_cast<HBITMAP>(LoadImageW(instance_, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!handle)
        throw std::runtime_error("Brak obrazu " + resource_name);
    bitmaps_.emplace_back(resource_name, std::move(handle));
    return bitmaps_.back().second.get();
}

}  // namespace forms::win32
