#include "app/startup_win32.h"

#include "app/single_instance_win32.h"
#include "app/win32_services.h"
#include "forms/win32/application_window.h"
#include "forms/win32/dpi.h"
#include "forms/win32/error_box_win32.h"
#include "forms/win32/message_loop.h"
#include "wizard/window_ids.h"

namespace app {

void RunProgram(HINSTANCE instance, const AfterStartupStep& after_step) {
    StartupProgress made;
    const auto step_done = [&](StartupStep step) {
        if (after_step)
            after_step(step, made);
    };

    // COM is not started here: only the folder dialog needs it, and it starts it when first opened.
    forms::win32::MessageErrorBox error_box;
    // Before the application, which holds the form that refers to them.
    Win32Services services;
    forms::Application app(error_box);
    made.app = &app;
    app.SetTitle("Instalator");
    forms::win32::ApplicationWindow app_window(app, instance);
    // Message boxes shown for the program are owned by the application's window.
    error_box.SetOwner(app_window.Handle());
    step_done(StartupStep::kApplicationWindow);

    // The form and its controls are built and its create event runs before any window exists.
    made.form = &app.CreateForm<wizard::TForm1>(services.view);
    step_done(StartupStep::kForm);

    forms::win32::GdiCache gdi(instance, forms::win32::Dpi::OfScreen());
    made.gdi = &gdi;
    step_done(StartupStep::kDrawingResources);

    forms::win32::FormWindow window(*made.form, app_window.Handle(), gdi, wizard::kWindowIds);
    made.window = &window;
    // The folder-browse dialog is owned by the wizard window.
    services.folder_dialog.SetOwner(window.Handle());
    step_done(StartupStep::kFormWindows);

    app_window.Show();
    step_done(StartupStep::kTaskbarEntry);
    window.Show();
    // From now on a second start brings this window to the front.
    SingleInstance::MarkWindow(window.Handle());
    step_done(StartupStep::kShown);

    forms::win32::RunMessageLoop(app, window);
}

}  // namespace app
