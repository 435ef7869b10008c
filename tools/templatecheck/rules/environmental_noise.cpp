#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> EnvironmentalNoiseRules() { return {}; }

}  // namespace templatecheck
