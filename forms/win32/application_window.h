#pragma once
// The application's own window ("TApplication"): never seen itself (it has no size), but it
// carries the application title, so the taskbar entry reads "Instalator" while the form, which
// it owns, has a caption of its own. Message boxes shown for the program are owned by it.

#include <windows.h>

#include "forms/application.h"
#include "forms/win32/message_target.h"

namespace forms::win32 {

class ApplicationWindow : public MessageTarget {
public:
    ApplicationWindow(Application& app, HINSTANCE instance);

    // Puts the entry on the taskbar; the window itself stays without size.
    void Show();

private:
    bool HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

    Application& app_;
};

}  // namespace forms::win32
