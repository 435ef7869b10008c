#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> TitleBlockRules() { return {}; }

}  // namespace templatecheck
