#pragma once
// A modal box (the error box, the shell's folder dialog) disables every window of the program
// while it is open, not only its owner: the taskbar entry's window too, so nothing can reach a
// handler of ours or close the program behind the box's back.

#include <windows.h>

#include <vector>

namespace forms::win32 {

// Disables the thread's other visible, enabled top-level windows for one scope and enables them
// again afterwards. The box disables its owner itself, and enables it again before it goes so
// that the owner, not some other program, becomes active; so the owner is left to it.
class ProgramWindowsDisabled {
public:
    explicit ProgramWindowsDisabled(HWND owner);
    ~ProgramWindowsDisabled();
    ProgramWindowsDisabled(const ProgramWindowsDisabled&) = delete;
    ProgramWindowsDisabled& operator=(const ProgramWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Collect(HWND hwnd, LPARAM self_pointer);

    HWND owner_;
    HWND active_;
    std::vector<HWND> disabled_;
};

// What the system does for a click on a window disabled by a modal box: the box comes to the
// front. Both boxes the program opens are dialogs (class "#32770").
void BringModalBoxToFront();

}  // namespace forms::win32
