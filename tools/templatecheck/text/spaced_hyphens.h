#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templatecheck/rtf_reader.h"

namespace templatecheck::text {

// A hyphen between spaces stands where a dash is meant ("Próg działania - poziom", "Cw - stężenie"): the report
// text takes an en dash there, and in a cell that does not apply. The host's own fixed texts keep their hyphen.
void SpacedHyphens(std::string_view name, const std::vector<const Paragraph*>& report, std::vector<std::string>& out);

}  // namespace templatecheck::text
