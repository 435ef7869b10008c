#include "forms/win32/error_box_win32.h"

#include <vector>

#include "base/win32/wide.h"

namespace forms::win32 {
namespace {

// The box disables only its owner; the program's other windows (the form) are disabled for as
// long as it is open, so no handler can start while an error is being reported.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND owner) : owner_(owner), active_(GetActiveWindow()) {
        EnumThreadWindows(GetCurrentThreadId(), &OtherWindowsDisabled::Collect, reinterpret_cast<LPARAM>(this));
        for (HWND hwnd : disabled_) EnableWindow(hwnd, FALSE);
    }
    ~OtherWindowsDisabled() {
        for (HWND hwnd : disabled_) {
            if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
        }
        if (active_ && IsWindow(active_)) SetActiveWindow(active_);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Collect(HWND hwnd, LPARAM self_pointer) {
        auto* self = reinterpret_cast<OtherWindowsDisabled*>(self_pointer);
        if (hwnd == self->owner_ || !IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd)) return TRUE;
        try {
            self->disabled_.push_back(hwnd);
        } catch (...) {
            return FALSE;  // out of memory: leave the rest enabled rather than let it escape
        }
        return TRUE;
    }

    HWND owner_;
    HWND active_;
    std::vector<HWND> disabled_;
};

}  // namespace

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-messageboxw
void MessageErrorBox::Show(const std::string& caption, const std::string& message) {
    OtherWindowsDisabled disabled(owner_);
    MessageBoxW(owner_, base::Wide(message).c_str(), base::Wide(caption).c_str(), MB_ICONERROR | MB_OK);
}

}  // namespace forms::win32
