#include "families.h"

namespace templates::families {

// Not written yet: every template of this family gets the placeholder of its kind.
std::optional<std::string> WriteAssessment(const TemplateRole& /*role*/) { return std::nullopt; }

}  // namespace templates::families
