#include "tools/templatecheck/layout/font_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <stdexcept>

#include "base/utf.h"

namespace templatecheck::layout {
namespace {

// The metric-compatible stand-ins and the Debian folders of their packages (fonts-crosextra-carlito,
// fonts-liberation).
struct Substitute {
    std::string_view name;
    std::string_view folder;
    std::string_view stem;
};
constexpr Substitute kSubstitutes[] = {
    {"Calibri", "/usr/share/fonts/truetype/crosextra", "Carlito"},
    {"Times New Roman", "/usr/share/fonts/truetype/liberation", "LiberationSerif"},
    {"Arial", "/usr/share/fonts/truetype/liberation", "LiberationSans"},
};

const Substitute* FindSubstitute(std::string_view name) {
    for (const Substitute& s : kSubstitutes)
        if (s.name == name)
            return &s;
    return nullptr;
}

std::string StyleSuffix(bool bold, bool italic) {
    if (bold && italic)
        return "-BoldItalic";
    if (bold)
        return "-Bold";
    if (italic)
        return "-Italic";
    return "-Regular";
}

}  // namespace

struct FontMetrics::Library {
    FT_Library ft = nullptr;
    std::map<std::string, FT_Face> faces;  // by file path

    ~Library() {
        for (auto& [path, face] : faces)
            FT_Done_Face(face);
        if (ft)
            FT_Done_FreeType(ft);
    }

    FT_Face Face(const std::string& path) {
        auto found = faces.find(path);
        if (found != faces.end())
            return found->second;
        FT_Face face = nullptr;
        if (FT_New_Face(ft, path.c_str(), 0, &face) != 0)
            throw std::runtime_error("cannot read the font " + path +
                                     " (install fonts-crosextra-carlito and fonts-liberation)");
        faces.emplace(path, face);
        return face;
    }
};

FontMetrics::FontMetrics() : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->ft) != 0)
        throw std::runtime_error("cannot start FreeType");
}

FontMetrics::~FontMetrics() = default;

bool FontMetrics::Knows(std::string_view font_name) const {
    return FindSubstitute(font_name) != nullptr;
}

double FontMetrics::Width(std::string_view font_name, bool bold, bool italic, int half_points, std::string_view utf8) {
    const Substitute* sub = FindSubstitute(font_name);
    if (!sub)
        throw std::invalid_argument("no metrics for the font " + std::string(font_name));
    std::string path = std::string(sub->folder) + "/" + std::string(sub->stem) + StyleSuffix(bold, italic) + ".ttf";
    FT_Face face = library_->Face(path);
    long units = 0;
    for (char32_t cp : base::ToUtf32(utf8)) {
        FT_UInt glyph = FT_Get_Char_Index(face, cp);
        // Unscaled advances in font units: the width the layout engines scale to the point size.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0)
            throw std::runtime_error("cannot read a glyph of " + path);
        units += face->glyph->metrics.horiAdvance;
    }
    // twips = units / unitsPerEm * points * 20
    return static_cast<double>(units) * half_points * 10.0 / face->units_per_EM;
}

}  // namespace templatecheck::layout
