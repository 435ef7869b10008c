#include "tools/templatecheck/layout/measures.h"

namespace templatecheck::layout {

std::optional<double> RunWidth(const TextRun& p,
                               std::size_t from,
                               std::size_t to,
                               const std::map<int, std::string>& fonts,
                               FontMetrics& metrics,
                               int* unknown_font) {
    double width = 0;
    for (std::size_t i = from; i < to;) {
        const CharFormat& f = p.format[i];
        std::size_t j = i;
        while (j < to && p.format[j].font == f.font && p.format[j].half_points == f.half_points &&
               p.format[j].bold == f.bold && p.format[j].italic == f.italic)
            ++j;
        auto font = fonts.find(f.font);
        if (font == fonts.end() || !metrics.Knows(font->second)) {
            if (unknown_font)
                *unknown_font = f.font;
            return std::nullopt;
        }
        width += metrics.Width(font->second, f.bold, f.italic, f.half_points, p.text.substr(i, j - i));
        i = j;
    }
    return width;
}

int TextRoom(const TableRow& row, const TableCell& cell) {
    auto pad = [&](int own, int of_row) { return own >= 0 ? own : of_row >= 0 ? of_row : row.gap; };
    int padding = pad(cell.pad_left, row.pad_left) + pad(cell.pad_right, row.pad_right);
    return cell.right - cell.left - padding - cell.indent_left - cell.indent_right - cell.max_border;
}

}  // namespace templatecheck::layout
