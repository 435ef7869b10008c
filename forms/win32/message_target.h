#pragma once
// The one window procedure of every window class of ours (the application's window and the
// containers): the object comes with WM_NCCREATE as the creation parameter, is kept in the
// window's user data until WM_NCDESTROY, and gets each message in its HandleMessage inside the
// application's error guard, so no C++ exception crosses the callback.

#include <windows.h>

#include "forms/application.h"

namespace forms::win32 {

class MessageTarget {
public:
    explicit MessageTarget(Application& app) : app_(app) {}
    virtual ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    // The lpfnWndProc of the class; pass `static_cast<MessageTarget*>(this)` as CreateWindowExW's
    // last parameter (the cast matters where this is not the first base).
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

protected:
    // True when the message has been dealt with and `result` holds the answer; false lets the
    // default handling have it (also when the handler failed).
    virtual bool HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) = 0;
    // The window has been made (WM_NCCREATE) or is going (WM_NCDESTROY); no other message
    // reaches the object after Detached.
    virtual void Attached(HWND /*hwnd*/) {}
    virtual void Detached() {}
    HWND AttachedWindow() const { return hwnd_; }

private:
    Application& app_;
    HWND hwnd_ = nullptr;
};

// Registers a window class of ours, whose procedure is MessageTarget::Procedure, with the arrow
// cursor. A class that is registered already (for an earlier window of its kind) stays as it is.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, UINT style, HICON icon = nullptr);

}  // namespace forms::win32
