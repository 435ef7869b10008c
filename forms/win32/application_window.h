#pragma once
// The application's own window ("TApplication"): never seen itself (it has no size), but it
// carries the application title, so the taskbar entry reads "Instalator" while the form, which
// it owns, has a caption of its own. Message boxes shown for the program are owned by it.

#include <windows.h>

#include "base/win32/scoped_handle.h"
#include "forms/application.h"

namespace forms::win32 {

class ApplicationWindow {
public:
    ApplicationWindow(Application& app, HINSTANCE instance);
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND Handle() const { return window_.get(); }
    // Puts the entry on the taskbar; the window itself stays without size.
    void Show();

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

    Application& app_;
    base::OwnedWindow window_;
};

}  // namespace forms::win32
