#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> PermissibleValuesRules() { return {}; }

}  // namespace templatecheck
