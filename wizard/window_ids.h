#pragma once
// The window IDs of the wizard's windowed controls, kept in one data file that the end-to-end
// tests read too.

#include "forms/control.h"

namespace wizard {

inline constexpr forms::WindowId kWindowIds[] = {
#include "wizard/window_ids.inc"
};

}  // namespace wizard
