#pragma once
// Keyboard input as a user would type it: the keys go to whichever control has the focus in the
// foreground window, so the program's own key handling is what gets tested.

#include <windows.h>

#include <string>

namespace wizdrive {

// spec: key names joined by '+', e.g. "TAB", "CTRL+SHIFT+TAB", "ALT+F4", "ENTER", "SPACE", "ESC".
// Brings target to the foreground first (when not null). Returns false for an unknown key name.
bool SendKeys(HWND target, const std::string& spec);

// Types text a character after the other in one go, as a quick typist would: each character's
// key is pressed and released before the next (with Shift where the keyboard needs it). False
// when a character has no key on the keyboard.
bool TypeText(HWND target, const std::wstring& text);

// A left click at a point of the screen, as the mouse would give it.
void ClickAt(int x, int y);

// Two presses as a user's double-click (or quick double key press) makes them: the second follows
// the first within the system's double-click time. With `hidden` given, the second waits until
// that window is hidden (the page the first press leaves) and a moment more, so that it lands on
// what the first press has shown; it never waits past the double-click time.
struct TwoPresses {
    DWORD between_ms = 0;       // from the first press to the second
    DWORD double_click_ms = 0;  // the system's double-click time
    bool saw_hidden = false;    // the window was hidden before the second press
};
TwoPresses DoubleClickAt(int x, int y, HWND hidden);
// spec: one key as SendKeys takes it; false when it names no key.
bool KeyTwice(HWND target, const std::string& spec, HWND hidden, TwoPresses& done);

// Holds a key down for ms milliseconds: it goes down once and repeats, as a held key does, after
// the keyboard's repeat delay (or delay_ms, when not 0) and at its repeat rate, then comes up.
// Gives the number of repeats, or -1 when spec names no key.
int HoldKey(HWND target, const std::string& spec, DWORD ms, DWORD delay_ms);

}  // namespace wizdrive
