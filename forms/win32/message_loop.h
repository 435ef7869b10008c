#pragma once
// The application's event loop.

#include "forms/application.h"
#include "forms/win32/form_window.h"

namespace forms::win32 {

// Runs until the application is terminated (its main form closed). The dialog manager moves
// the focus with Tab and the arrow keys; Enter presses only the focused button and Escape does
// nothing, since the form has no default or cancel button. Keys typed before the form's result
// was shown never close it or press a button.
void RunMessageLoop(Application& app, FormWindow& main_form);

}  // namespace forms::win32
