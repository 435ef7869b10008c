#pragma once
// The program's start-up, step by step: name the application, create the wizard form, show it and
// run the event loop until the form is closed. The program runs the steps in one go; the probe
// that times where start-up goes (tests/bench) runs the same steps one at a time.

#include <windows.h>

#include <optional>

#include "app/win32_services.h"
#include "forms/application.h"
#include "forms/win32/application_window.h"
#include "forms/win32/error_box_win32.h"
#include "forms/win32/form_window.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/modal_win32.h"
#include "wizard/unit1.h"

namespace app {

// Each step makes what the next one needs; call them in their order, each once. What is made
// lives until this object goes, and goes in the reverse order. A step throws when what it makes
// cannot be made (a window or a resource); errors of the event handlers go to the application's
// error box.
class Startup {
public:
    // The error box, the wizard's services and the application.
    explicit Startup(HINSTANCE instance);
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The application's window, which owns the message boxes shown for the program.
    void MakeApplicationWindow();
    // The form and its controls built, and its create event run, before any window exists.
    void MakeForm();
    // The cache of fonts, brushes and pictures for the screen's DPI.
    void MakeDrawingResources();
    // The windows of the form and of the controls on its first page.
    void MakeFormWindows();
    // The form shown, centred and focused, and painted.
    void ShowForm();
    // The application's window shown: the taskbar entry. After the form, which it does not
    // activate: showing it first would only keep the form from the screen a little longer.
    void ShowTaskbarEntry();
    // The windows of the other pages, once the form is on screen.
    void MakeHiddenPages();
    // Every step above, in their order: the wizard on the screen, as the program starts it.
    void ShowWizard();
    // Runs the event loop until the main form is closed.
    void RunEventLoop();

    wizard::TForm1& Form() const { return *form_; }
    forms::win32::GdiCache& Gdi() { return *gdi_; }
    forms::win32::FormWindow& Window() { return *window_; }

private:
    HINSTANCE instance_;
    forms::win32::ProgramModalScope modal_scope_;
    forms::win32::MessageErrorBox error_box_;
    // Before the application, which holds the form that refers to them.
    Win32Services services_;
    forms::Application app_;
    std::optional<forms::win32::ApplicationWindow> app_window_;
    wizard::TForm1* form_ = nullptr;  // held by the application
    std::optional<forms::win32::GdiCache> gdi_;
    std::optional<forms::win32::FormWindow> window_;
};

// Every step of start-up, then the event loop; everything made is destroyed in the reverse order
// when it returns or throws.
void RunProgram(HINSTANCE instance);

}  // namespace app
