#pragma once
// How wide text prints and how much room a cell gives it, as the layout checks and the filled-report check measure.

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "tools/templatecheck/layout/font_metrics.h"
#include "tools/templatecheck/layout/table_reader.h"

namespace templatecheck::layout {

// Width in twips of text[from, to) of `p`, measured run by run: one word may change font, weight or size in the
// middle. Nothing when a run's font has no known widths; `unknown_font` then holds that font's number.
std::optional<double> RunWidth(const TextRun& p,
                               std::size_t from,
                               std::size_t to,
                               const std::map<int, std::string>& fonts,
                               FontMetrics& metrics,
                               int* unknown_font = nullptr);

// The width the text of a cell may take: the cell less its padding (the cell's own, else the row's, else the gap
// on each side: Word 97 knows only the gap), its paragraph indents, and half of each side's line, which lies inside
// the cell in LibreOffice's layout (Word keeps it in the gap).
int TextRoom(const TableRow& row, const TableCell& cell);

}  // namespace templatecheck::layout
