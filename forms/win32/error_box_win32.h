#pragma once
// The standard error box: the system's message box with the application title as caption, an
// error icon and OK, modal over every window of the program while it is open.

#include <windows.h>

#include "forms/application.h"

namespace forms::win32 {

class MessageErrorBox : public ErrorBox {
public:
    // The window that owns the box (the application's window); set once it exists.
    void SetOwner(HWND owner) { owner_ = owner; }
    // The application shapes the message with ErrorBoxMessage first, so it always converts.
    void Show(const std::string& caption, const std::string& message) override;

private:
    HWND owner_ = nullptr;
};

}  // namespace forms::win32
