#include "families.h"

namespace templates::families {

std::optional<std::string> WriteDocumentFrame(const TemplateRole& /*role*/) { return std::nullopt; }

}  // namespace templates::families
