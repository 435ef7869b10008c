#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templatecheck/rtf_reader.h"

namespace templatecheck::text {

// A value and its unit ("3 dB", "<CZASEXP> min"), and a symbol, "=" and its value ("k = 2"), are joined by RTF's
// non-breaking space (\~): a line that starts with "dB" or ends with "k =" reads as a fault of the report.
void UnbrokenValues(std::string_view name,
                    const Document& doc,
                    const std::vector<const Paragraph*>& report,
                    std::vector<std::string>& out);

}  // namespace templatecheck::text
