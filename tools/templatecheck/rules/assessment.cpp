#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> AssessmentRules() { return {}; }

}  // namespace templatecheck
