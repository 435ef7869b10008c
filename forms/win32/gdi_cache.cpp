#include "forms/win32/gdi_cache.h"

#include <stdexcept>

#include "base/win32/wide.h"

namespace forms::win32 {
namespace {

constexpr wchar_t kOutlineSansSerif[] = L"Microsoft Sans Serif";

struct StrikeSearch {
    LONG cell_height;
    bool found;
};

int CALLBACK NoteStrike(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD type, LPARAM search) {
    auto* wanted = reinterpret_cast<StrikeSearch*>(search);
    if ((type & RASTER_FONTTYPE) && metrics->tmHeight == wanted->cell_height) {
        wanted->found = true;
        return 0;
    }
    return 1;
}

// https://learn.microsoft.com/windows/win32/api/wingdi/nf-wingdi-enumfontfamiliesexw
// Whether a raster face has a strike of this cell height in this character set. The mapper makes
// up other sizes by multiplying a strike's pixels: Windows draws them blocky, and Wine draws the
// glyphs at the strike's size but spaces them as the larger one (tiny letters with wide gaps).
bool HasStrike(HDC dc, const wchar_t* face, BYTE char_set, LONG cell_height) {
    LOGFONTW which = {};
    which.lfCharSet = char_set;
    lstrcpynW(which.lfFaceName, face, LF_FACESIZE);
    StrikeSearch search{cell_height, false};
    EnumFontFamiliesExW(dc, &which, NoteStrike, reinterpret_cast<LPARAM>(&search), 0);
    return search.found;
}

// Whether the font the mapper chose is drawn at the character height asked for (within a
// pixel): an outline font always is; a raster font only from a strike of its own of that size.
bool ReachesHeight(HFONT font, int character_height) {
    base::MemoryDc measuring(nullptr);  // the screen's resolution, without a round trip to the window system
    base::Selected selected(measuring.get(), font);
    TEXTMETRICW metrics = {};
    if (!GetTextMetricsW(measuring.get(), &metrics))
        return true;
    if (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE))
        return true;
    const int height = metrics.tmHeight - metrics.tmInternalLeading;
    if (height < character_height - 1 || height > character_height + 1)
        return false;
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(measuring.get(), LF_FACESIZE, face);
    return HasStrike(measuring.get(), face, metrics.tmCharSet, metrics.tmHeight);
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

// https://learn.microsoft.com/windows/win32/api/wingdi/nf-wingdi-stretchblt
// Every pixel becomes a block of pixels of its own colour (COLORONCOLOR, nearest neighbour), none
// a blend of two: the pictures are drawn pixel by pixel, their edges stay sharp, and a transparent
// one keeps exactly its key colour, so nothing of it shows as a fringe. At 200 % each pixel is
// two by two; between whole factors some rows and columns are doubled and others not.
HBITMAP GdiCache::ScaledBitmap(const std::string& resource_name) {
    HBITMAP original = Bitmap(resource_name);
    BITMAP size = {};
    GetObjectW(original, sizeof(size), &size);
    const int width = dpi_.Scale(size.bmWidth);
    const int height = dpi_.Scale(size.bmHeight);
    if (width == size.bmWidth && height == size.bmHeight)
        return original;
    for (auto& [known, handle] : scaled_bitmaps_) {
        if (known == resource_name)
            return handle.get();
    }
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    base::GdiObject<HBITMAP> scaled(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!scaled)
        throw std::runtime_error("Nie można powiększyć obrazu " + resource_name);
    {
        base::MemoryDc source(nullptr);
        base::MemoryDc target(nullptr);
        base::Selected from(source.get(), original);
        base::Selected to(target.get(), scaled.get());
        SetStretchBltMode(target.get(), COLORONCOLOR);
        StretchBlt(target.get(), 0, 0, width, height, source.get(), 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    }
    scaled_bitmaps_.emplace_back(resource_name, std::move(scaled));
    return scaled_bitmaps_.back().second.get();
}

}  // namespace forms::win32
