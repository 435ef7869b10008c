#include "forms/win32/application_window.h"

#include <stdexcept>

#include "base/win32/wide.h"

namespace forms::win32 {
namespace {

constexpr wchar_t kClassName[] = L"TApplication";

}  // namespace

ApplicationWindow::ApplicationWindow(Application& app, HINSTANCE instance)
    : MessageTarget(app, WindowOwner::kObject), app_(app) {
    // The taskbar and Alt+Tab show the class's icons: setting them on the window as well only
    // makes the window system convert them twice more, a few milliseconds of the start-up.
    const HICON icon = LoadIconW(instance, L"MAINICON");
    RegisterWindowClass(instance, kClassName, 0, icon);
    // No minimise box: the taskbar entry must not be able to minimise (and so hide) the form.
    const int left = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int top = GetSystemMetrics(SM_CYSCREEN) / 2;
    HWND hwnd = CreateWindowExW(0, kClassName, base::Wide(app.Title()).c_str(),
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS, left, top, 0, 0, nullptr, nullptr,
                                instance, static_cast<MessageTarget*>(this));
    if (!hwnd)
        throw std::runtime_error("Nie można utworzyć okna aplikacji");
}

void ApplicationWindow::Show() {
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

bool ApplicationWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_CLOSE:
            // Closing the taskbar entry closes the main form, which ends the program.
            if (!app_.Terminated())
                app_.MainForm().Close();
            result = 0;
            return true;
        case WM_ACTIVATE: {
            // Activated from the taskbar: the form (or a box it has open) is what the user wants.
            if (LOWORD(wparam) == WA_INACTIVE)
                return false;
            const HWND popup = GetLastActivePopup(Handle());
            if (popup && popup != Handle() && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
                SetActiveWindow(popup);
                result = 0;
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

}  // namespace forms::win32
