#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templatecheck/layout/font_metrics.h"

// A report as the host fills it (every token replaced by a value), measured as it will print: no word of a table
// cell, fixed or filled in, is wider than its cell, so none is broken inside; and no column heading runs to more
// than three lines. The template checks cannot see values; a sample report with values of realistic length can.
namespace templatecheck::layout {

inline constexpr int kMostHeadingLines = 3;

// `name` labels the findings; `bytes` is the whole assembled report.
std::vector<std::string> CheckFilledReport(std::string_view name, std::string_view bytes, FontMetrics& metrics);

}  // namespace templatecheck::layout
