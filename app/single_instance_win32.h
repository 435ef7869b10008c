#pragma once
// One copy of the wizard per session. A second start (a double-click that Windows reads as two
// starts, or a second try while the first window is still coming up) brings the first copy's
// window to the front and ends, as desktop programs do, so that one user never has two wizards
// writing the same templates. Other users' sessions have copies of their own; two copies writing
// into one folder are safe anyway (deploy/safe_target_files.h).

#include <windows.h>

#include "base/win32/scoped_handle.h"

namespace app {

class SingleInstance {
public:
    SingleInstance();
    // False when another copy runs in this session (or one the system does not let us see,
    // such as a copy run as administrator).
    bool First() const { return first_; }
    // Marks the wizard's window as the one a second start brings to the front.
    static void MarkWindow(HWND form);
    // Brings the first copy's wizard window (or the box it has open) to the front, waiting a few
    // seconds for it while that copy is still starting. Does nothing when none appears.
    static void BringFirstToFront();

private:
    base::KernelObject mutex_;
    bool first_ = true;
};

}  // namespace app
