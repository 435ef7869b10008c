#pragma once
// What decides whether a key or mouse message reaches the form's controls: the message loop asks
// before it dispatches one. Keys typed blind before a result was shown, and presses begun for a
// page that is no longer on screen, are dropped (press_guard.h says which presses those are).

#include <windows.h>

#include "forms/press_guard.h"

namespace forms::win32 {

class InputGate {
public:
    // form: the form's window; only messages to it and its controls are looked at.
    explicit InputGate(HWND form) : form_(form) {}

    // Another page is on screen now.
    void PageShown();
    // The form's result is on screen now.
    void ResultShown();

    // Keys typed before the form's result was shown that would close the form or press a
    // button. Tab and the other keys still act.
    bool TypedBeforeResult(const MSG& msg) const;

    // A click or an Enter or Space press that the user began before the page on screen was shown
    // (the second click of a double-click, a second quick Enter, a held key's auto-repeat), so it
    // would press something the user has not seen.
    bool PressBegunEarlier(const MSG& msg);

private:
    HWND form_;
    bool result_shown_ = false;
    DWORD result_shown_at_ = 0;  // GetTickCount, the clock of MSG::time
    PressGuard press_guard_;
};

}  // namespace forms::win32
