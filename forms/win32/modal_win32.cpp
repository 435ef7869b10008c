#include "forms/win32/modal_win32.h"

namespace forms::win32 {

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

namespace {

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

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-setforegroundwindow
void BringModalBoxToFront() {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindModalBox, reinterpret_cast<LPARAM>(&box));
    if (box)
        SetForegroundWindow(box);
}

}  // namespace forms::win32
