// The program's entry: name the application, create the wizard form, show it and run the event
// loop until the form is closed. Takes nothing from the command line or the environment.

#include <windows.h>

#include "app/win32_services.h"
#include "base/win32/wide.h"
#include "forms/application.h"
#include "forms/win32/application_window.h"
#include "forms/win32/com_apartment.h"
#include "forms/win32/dpi.h"
#include "forms/win32/error_box_win32.h"
#include "forms/win32/form_window.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/message_loop.h"
#include "wizard/unit1.h"
#include "wizard/window_ids.h"

namespace {

int Run(HINSTANCE instance) {
    // First, so that it outlives everything that may use the shell.
    const forms::win32::ComApartment com;
    forms::win32::MessageErrorBox error_box;

    // Before the application, which holds the form that refers to them.
    app::Win32Services services;

    forms::Application app(error_box);
    app.SetTitle("Instalator");
    forms::win32::ApplicationWindow app_window(app, instance);
    // Message boxes shown for the program are owned by the application's window.
    error_box.SetOwner(app_window.Handle());

    // The form and its controls are built and its create event runs before any window exists.
    auto& form = app.CreateForm<wizard::TForm1>(services.view);

    forms::win32::GdiCache gdi(instance, forms::win32::Dpi::OfScreen());
    forms::win32::FormWindow window(form, app_window.Handle(), gdi, wizard::kWindowIds);
    // The folder-browse dialog is owned by the wizard window.
    services.folder_dialog.SetOwner(window.Handle());
    app_window.Show();
    window.Show();
    forms::win32::RunMessageLoop(app, window);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    try {
        Run(instance);
    } catch (const std::exception& e) {
        // Start-up itself failed (a window or a resource could not be made): say so and end.
        MessageBoxW(nullptr, base::Wide(e.what()).c_str(), L"Instalator", MB_ICONERROR | MB_OK);
    } catch (...) {
        MessageBoxW(nullptr, base::Wide("Nieznany błąd").c_str(), L"Instalator", MB_ICONERROR | MB_OK);
    }
    return 0;
}
