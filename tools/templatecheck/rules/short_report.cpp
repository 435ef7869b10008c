#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> ShortReportRules() { return {}; }

}  // namespace templatecheck
