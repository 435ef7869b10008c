#include "forms/win32/message_target.h"

#include <stdexcept>

#include "base/win32/wide.h"

namespace forms::win32 {

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-registerclassexw
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, UINT style, HICON icon) {
    WNDCLASSEXW cls = {};
    cls.cbSize = sizeof(cls);
    cls.style = style;
    cls.lpfnWndProc = &MessageTarget::Procedure;
    cls.hInstance = instance;
    cls.hIcon = icon;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = name;
    if (!RegisterClassExW(&cls) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("Nie można zarejestrować klasy okna " + base::Narrow(name));
}

// An object that goes before its window (its owner destroys the window later, or a parent
// destroys its children) leaves messages of that window to the default handling.
MessageTarget::~MessageTarget() {
    if (hwnd_)
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
}

// https://learn.microsoft.com/windows/win32/learnwin32/managing-application-state-
LRESULT CALLBACK MessageTarget::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<MessageTarget*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        created->hwnd_ = hwnd;
        created->Attached(hwnd);
    }
    auto* self = reinterpret_cast<MessageTarget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        self->Detached();
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    LRESULT result = 0;
    bool handled = false;
    self->app_.RunGuarded([&] { handled = self->HandleMessage(message, wparam, lparam, result); });
    return handled ? result : DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace forms::win32
