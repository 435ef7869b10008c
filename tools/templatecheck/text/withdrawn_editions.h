#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templatecheck/rtf_reader.h"

namespace templatecheck::text {

// Editions of standards that a later edition has replaced, cited in our own texts: the reader of a report would look
// up requirements that are no longer the standard's.
void WithdrawnEditions(std::string_view name,
                       const std::vector<const Paragraph*>& report,
                       std::vector<std::string>& out);

}  // namespace templatecheck::text
