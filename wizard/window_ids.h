#pragma once
// The window IDs of the wizard's windowed controls, from the list of its controls, which the
// end-to-end tests read too.

#include "forms/control.h"

namespace wizard {

inline constexpr forms::WindowId kWindowIds[] = {
#define WINDOWED_CONTROL(kind, name, id) {#name, id},
#define DRAWN_CONTROL(kind, name)
#include "wizard/controls.inc"
#undef WINDOWED_CONTROL
#undef DRAWN_CONTROL
};

}  // namespace wizard
