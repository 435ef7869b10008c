#include "families.h"

namespace templates::families {

std::optional<std::string> WriteTitleBlock(const TemplateRole& /*role*/) { return std::nullopt; }

}  // namespace templates::families
