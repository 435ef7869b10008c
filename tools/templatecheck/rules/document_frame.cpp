#include "rules.h"

namespace templatecheck {

std::vector<BodyRule> DocumentFrameRules() { return {}; }

}  // namespace templatecheck
