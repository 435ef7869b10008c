#include "app/single_instance_win32.h"

namespace app {
namespace {

// "Local\": one per session, so each user of a PC has their own.
constexpr wchar_t kMutexName[] = L"Local\\Tovra.Instalator.SingleInstance";
// A window property: found on another process's window by name, unlike the form's class name or
// caption, which other programs may share.
constexpr wchar_t kWindowMark[] = L"Tovra.Instalator.Form";
constexpr int kWaitForWindowMs = 10000;
constexpr int kPollMs = 50;

BOOL CALLBACK FindMarked(HWND hwnd, LPARAM found) {
    if (!GetPropW(hwnd, kWindowMark))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

// While the form has a box open (the folder dialog, the error box), the form is disabled and the
// box is the window of its thread that is shown, enabled and owned (the taskbar entry's window has
// no owner). Looked for among the thread's windows, topmost first: GetLastActivePopup of the form's
// root owner misses the error box, which the taskbar entry's window owns, not the form.
BOOL CALLBACK FindOpenBox(HWND hwnd, LPARAM found) {
    if (!GetWindow(hwnd, GW_OWNER) || !IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

}  // namespace

// https://learn.microsoft.com/windows/win32/api/synchapi/nf-synchapi-createmutexw
SingleInstance::SingleInstance() : mutex_(CreateMutexW(nullptr, FALSE, kMutexName)) {
    // A copy run as administrator makes a mutex that a user's copy may not open: access denied
    // means another copy as surely as "already exists". Any other failure lets the program run.
    const DWORD error = GetLastError();
    first_ = !(error == ERROR_ALREADY_EXISTS || (!mutex_ && error == ERROR_ACCESS_DENIED));
}

void SingleInstance::MarkWindow(HWND form) {
    SetPropW(form, kWindowMark, reinterpret_cast<HANDLE>(1));
}

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-setforegroundwindow
// A program the user has just started may take the foreground, so the second copy gives it to the
// first before it ends.
void SingleInstance::BringFirstToFront() {
    HWND form = nullptr;
    for (int waited = 0; !form && waited < kWaitForWindowMs; waited += kPollMs) {
        EnumWindows(FindMarked, reinterpret_cast<LPARAM>(&form));
        if (!form)
            Sleep(kPollMs);
    }
    if (!form)
        return;
    // The folder dialog or the error box, when one is open, is what the user must answer first.
    HWND target = form;
    if (!IsWindowEnabled(form)) {
        HWND box = nullptr;
        EnumThreadWindows(GetWindowThreadProcessId(form, nullptr), FindOpenBox, reinterpret_cast<LPARAM>(&box));
        if (box)
            target = box;
    }
    if (IsIconic(form))
        ShowWindow(form, SW_RESTORE);
    SetForegroundWindow(target);
}

}  // namespace app
