#pragma once
// The program's start-up, in one function for the program and for the probe that times where its
// start-up goes: name the application, create the wizard form, show it and run the event loop
// until the form is closed.

#include <windows.h>

#include <functional>

#include "forms/application.h"
#include "forms/win32/form_window.h"
#include "forms/win32/gdi_cache.h"
#include "wizard/unit1.h"

namespace app {

// The steps of start-up, in their order.
enum class StartupStep {
    kApplicationWindow,  // the error box, the wizard's services, the application and its window
    kForm,               // the form and its controls built, and its create event run
    kDrawingResources,   // the cache of fonts, brushes and pictures for the screen's DPI
    kFormWindows,        // the windows of the form and its controls
    kTaskbarEntry,       // the application's window shown
    kShown,              // the form shown, centred and focused, and painted
};

// What start-up has made by the end of a step; null what is not made yet.
struct StartupProgress {
    forms::Application* app = nullptr;
    wizard::TForm1* form = nullptr;
    forms::win32::GdiCache* gdi = nullptr;
    forms::win32::FormWindow* window = nullptr;
};

// Called at the end of each step. Terminating the application there ends the program after
// start-up without reading any input.
using AfterStartupStep = std::function<void(StartupStep, const StartupProgress&)>;

// Starts the program, runs the event loop until the main form is closed, then destroys
// everything in the reverse order. Throws when start-up itself fails (a window or a resource
// cannot be made); errors of the event handlers go to the application's error box.
void RunProgram(HINSTANCE instance, const AfterStartupStep& after_step = {});

}  // namespace app
