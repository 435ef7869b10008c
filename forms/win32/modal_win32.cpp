#include "forms/win32/modal_win32.h"

namespace forms::win32 {
namespace {

// Disables the thread's other visible, enabled top-level windows for one scope and enables them
// again afterwards.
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

ProgramWindowsDisabled::ProgramWindowsDisabled(HWND owner) : owner_(owner), active_(GetActiveWindow()) {
    EnumThreadWindows(GetCurrentThreadId(), &ProgramWindowsDisabled::Collect, reinterpret_cast<LPARAM>(this));
    for (HWND hwnd : disabled_)
        EnableWindow(hwnd, FALSE);
}

ProgramWindowsDisabled::~ProgramWindowsDisabled() {
    for (HWND hwnd : disabled_) {
        if (IsWindow(hwnd))
            EnableWindow(hwnd, TRUE);
    }
    if (active_ && IsWindow(active_))
        SetActiveWindow(active_);
}

BOOL CALLBACK ProgramWindowsDisabled::Collect(HWND hwnd, LPARAM self_pointer) {
    auto* self = reinterpret_cast<ProgramWindowsDisabled*>(self_pointer);
    if (hwnd == self->owner_ || !IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd))
        return TRUE;
    try {
        self->disabled_.push_back(hwnd);
    } catch (...) {
        return FALSE;  // out of memory: leave the rest enabled rather than let it escape
    }
    return TRUE;
}

BOOL CALLBACK FindModalBox(HWND hwnd, LPARAM found_pointer) {
    wchar_t name[8] = {};
    if (!IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd) || !GetClassNameW(hwnd, name, 8) ||
        lstrcmpW(name, L"#32770") != 0) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(found_pointer) = hwnd;
    return FALSE;
}

}  // namespace

void ProgramModalScope::Run(const void* owner, const std::function<void()>& box) {
    const ProgramWindowsDisabled disabled(static_cast<HWND>(const_cast<void*>(owner)));
    box();
}

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-setforegroundwindow
void BringModalBoxToFront() {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindModalBox, reinterpret_cast<LPARAM>(&box));
    if (box)
        SetForegroundWindow(box);
}

}  // namespace forms::win32
