#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> MethodSectionsRules() { return {}; }

}  // namespace templatecheck
