#pragma once
// Every window of ours, the system's controls among them, as one object that knows its window
// handle and is found from it: the object is kept in the window's user data. Windows of our own
// classes (the application's window and the containers) share one window procedure: the object
// comes with WM_NCCREATE as the creation parameter, learns its handle there, before any other
// message, and forgets it at WM_NCDESTROY; each message in between goes to its HandleMessage
// inside the application's error guard, so no C++ exception crosses the callback.

#include <windows.h>

#include "forms/application.h"

namespace forms::win32 {

// Who destroys the window: a top-level window's object does, when it goes; a child window goes
// with its parent.
enum class WindowOwner { kObject, kParent };

class MessageTarget {
public:
    MessageTarget(Application& app, WindowOwner owner) : app_(app), owner_(owner) {}
    virtual ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    // Null before the window is made and after it has gone.
    HWND Handle() const { return hwnd_; }
    // The object of a window; only for a window known to be ours, as any other window's user
    // data is its own program's business.
    static MessageTarget* Of(HWND hwnd);

    // The lpfnWndProc of the class; pass `static_cast<MessageTarget*>(this)` as CreateWindowExW's
    // last parameter.
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

protected:
    // For a window of a system class, made without our procedure: the object takes it once
    // CreateWindowExW has returned it.
    void Adopt(HWND hwnd);
    // True when the message has been dealt with and `result` holds the answer; false lets the
    // default handling have it (also when the handler failed). A window of a system class never
    // gets here.
    virtual bool HandleMessage(UINT /*message*/, WPARAM /*wparam*/, LPARAM /*lparam*/, LRESULT& /*result*/) {
        return false;
    }

private:
    Application& app_;
    WindowOwner owner_;
    HWND hwnd_ = nullptr;
};

// Registers a window class of ours, whose procedure is MessageTarget::Procedure, with the arrow
// cursor. A class that is registered already (for an earlier window of its kind) stays as it is.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, UINT style, HICON icon = nullptr);

}  // namespace forms::win32
