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
    // The same image small: without one the system makes a small copy of its own when the class is
    // registered, rereading and scaling the resource, 2 ms of the start-up; a one-image icon is
    // scaled from that image either way.
    cls.hIconSm = icon;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = name;
    if (!RegisterClassExW(&cls) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("Nie można zarejestrować klasy okna " + base::Narrow(name));
}

// An object that goes before its window (a child's, whose parent destroys it later) leaves the
// window's messages to the default handling.
MessageTarget::~MessageTarget() {
    if (!hwnd_)
        return;
    if (Of(hwnd_) == this)
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    if (owner_ == WindowOwner::kObject)
        DestroyWindow(hwnd_);
}

MessageTarget* MessageTarget::Of(HWND hwnd) {
    return reinterpret_cast<MessageTarget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void MessageTarget::Adopt(HWND hwnd) {
    hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// https://learn.microsoft.com/windows/win32/learnwin32/managing-application-state-
LRESULT CALLBACK MessageTarget::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE)
        static_cast<MessageTarget*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams)->Adopt(hwnd);
    MessageTarget* self = Of(hwnd);
    if (!self)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    LRESULT result = 0;
    bool handled = false;
    self->app_.RunGuarded([&] { handled = self->HandleMessage(message, wparam, lparam, result); });
    return handled ? result : DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace forms::win32
