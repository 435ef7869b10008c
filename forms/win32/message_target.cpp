#include "forms/win32/message_target.h"

namespace forms::win32 {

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
