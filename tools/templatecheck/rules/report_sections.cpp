#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> ReportSectionsRules() { return {}; }

}  // namespace templatecheck
