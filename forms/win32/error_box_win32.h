#pragma once
// The standard error box: the system's message box with the application title as caption, an
// error icon and OK, modal over every window of the program while it is open.

#include <windows.h>

#include "forms/application.h"

namespace forms::win32 {

class MessageErrorBox : public ErrorBox {
public:
    // The application, whose modal scope the box is shown in, and the window that owns the box (the
    // application's window); set once it exists. Without them the box is shown on its own.
    void SetOwner(Application& app, HWND owner) {
        app_ = &app;
        owner_ = owner;
    }
    // The application shapes the message with ErrorBoxMessage first, so it always converts.
    void Show(const std::string& caption, const std::string& message) override;

private:
    Application* app_ = nullptr;
    HWND owner_ = nullptr;
};

}  // namespace forms::win32
