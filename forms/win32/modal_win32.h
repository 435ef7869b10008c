#pragma once
// A modal box (the error box, the shell's folder dialog) disables every window of the program
// while it is open, not only its owner: the taskbar entry's window too, so nothing can reach a
// handler of ours or close the program behind the box's back.

#include <windows.h>

#include <vector>

#include "forms/application.h"

namespace forms::win32 {

// The application's modal scope on Windows: the thread's other visible, enabled top-level windows
// are disabled while the box runs and enabled again afterwards. The box disables its owner itself,
// and enables it again before it goes so that the owner, not some other program, becomes active;
// so the owner is left to it.
class ProgramModalScope : public ModalScope {
public:
    void Run(const void* owner, const std::function<void()>& box) override;
};

// What the system does for a click on a window disabled by a modal box: the box comes to the
// front. Both boxes the program opens are dialogs (class "#32770").
void BringModalBoxToFront();

}  // namespace forms::win32
