#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

// Widths of text in the fonts the templates name, read from fonts with the same advance widths: Carlito for
// Calibri, Liberation Serif for Times New Roman, Liberation Sans for Arial. The fonts are read with FreeType.
namespace templatecheck::layout {

class FontMetrics {
public:
    // The font files are read when first needed; a missing one throws with the package to install.
    FontMetrics();
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // Whether widths are known for the font of that name.
    bool Knows(std::string_view font_name) const;

    // Width in twips of `utf8` set in that font at `half_points`, without kerning (Word 97 does not kern table
    // text by default). Characters the font lacks count with the width of its missing-glyph box.
    double Width(std::string_view font_name, bool bold, bool italic, int half_points, std::string_view utf8);

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace templatecheck::layout
