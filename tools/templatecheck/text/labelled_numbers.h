#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templatecheck/rtf_reader.h"

namespace templatecheck::text {

// Every number in a table says what it is, and a unit is spelt one way:
// - a line of a table cell that is a bare number under other text ("85" under a heading's name) reads as one
//   more result; a cell that holds only the number is labelled by its column;
// - a line that is a bare token under a result with its uncertainty ("<LEX8> <ULEX8>" over "<KLX8>") reads as a
//   second result, where it is the multiple of the norm;
// - the unit of thermal insulation is written "m²·K/W", never "m²K/W".
void LabelledNumbers(std::string_view name, const std::vector<const Paragraph*>& report, std::vector<std::string>& out);

}  // namespace templatecheck::text
