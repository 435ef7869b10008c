#pragma once
// Keyboard input as a user would type it: the keys go to whichever control has the focus in the
// foreground window, so the program's own key handling is what gets tested.

#include <windows.h>

#include <string>

namespace wizdrive {

// spec: key names joined by '+', e.g. "TAB", "CTRL+SHIFT+TAB", "ALT+F4", "ENTER", "SPACE", "ESC".
// Brings target to the foreground first (when not null). Returns false for an unknown key name.
bool SendKeys(HWND target, const std::string& spec);

// A left click at a point of the screen, as the mouse would give it.
void ClickAt(int x, int y);

}  // namespace wizdrive
