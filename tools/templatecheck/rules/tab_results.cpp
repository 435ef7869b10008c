#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> TabResultsRules() { return {}; }

}  // namespace templatecheck
