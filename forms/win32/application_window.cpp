#include "forms/win32/application_window.h"

#include <stdexcept>

#include "base/win32/wide.h"

namespace forms::win32 {
namespace {

constexpr wchar_t kClassName[] = L"TApplication";

}  // namespace

ApplicationWindow::ApplicationWindow(Application& app, HINSTANCE instance) : app_(app) {
    const HICON icon = LoadIconW(instance, L"MAINICON");
    WNDCLASSEXW cls = {};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = &ApplicationWindow::Procedure;
    cls.hInstance = instance;
    cls.hIcon = icon;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = kClassName;
    if (!RegisterClassExW(&cls) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error("Nie można zarejestrować klasy okna aplikacji");
    }
    // No minimise box: the taskbar entry must not be able to minimise (and so hide) the form.
    const int left = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int top = GetSystemMetrics(SM_CYSCREEN) / 2;
    HWND hwnd = CreateWindowExW(0, kClassName, base::Wide(app.Title()).c_str(),
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS, left, top, 0, 0, nullptr, nullptr,
                                instance, this);
    if (!hwnd) throw std::runtime_error("Nie można utworzyć okna aplikacji");
    window_.reset(hwnd);
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void ApplicationWindow::Show() { ShowWindow(Handle(), SW_SHOWNOACTIVATE); }

LRESULT CALLBACK ApplicationWindow::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<ApplicationWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
    try {
        return self->HandleMessage(hwnd, message, wparam, lparam);
    } catch (const std::exception& e) {
        self->app_.ShowException(e);
    } catch (...) {
        self->app_.ShowUnknownException();
    }
    return 0;
}

LRESULT ApplicationWindow::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CLOSE:
        // Closing the taskbar entry closes the main form, which ends the program.
        if (!app_.Terminated()) app_.MainForm().Close();
        return 0;
    case WM_ACTIVATE: {
        // Activated from the taskbar: the form (or a box it has open) is what the user wants.
        if (LOWORD(wparam) == WA_INACTIVE) break;
        const HWND popup = GetLastActivePopup(hwnd);
        if (popup && popup != hwnd && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
            SetActiveWindow(popup);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace forms::win32
