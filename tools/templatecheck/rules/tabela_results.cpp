#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> TabelaResultsRules() { return {}; }

}  // namespace templatecheck
