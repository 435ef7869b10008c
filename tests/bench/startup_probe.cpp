// Where the wizard's start-up goes: the program's own start-up steps, from the same code and
// with the same resources, each timed, up to the first paint of the shown window. Prints one line
// per step, "<milliseconds> <step>", then ends without running the message loop.

#include <windows.h>

#include <cstdio>
#include <functional>

#include "app/win32_services.h"
#include "forms/application.h"
#include "forms/win32/application_window.h"
#include "forms/win32/com_apartment.h"
#include "forms/win32/dpi.h"
#include "forms/win32/error_box_win32.h"
#include "forms/win32/form_window.h"
#include "forms/win32/gdi_cache.h"
#include "tests/bench/startup_clock.h"
#include "wizard/unit1.h"
#include "wizard/window_ids.h"

namespace {

// The fonts and pictures the form's controls ask for, made before the windows so that making
// the windows is timed on its own.
void MakeFontsAndPictures(forms::win32::GdiCache& gdi, const forms::Control& control) {
    gdi.FontFor(control.EffectiveFont());
    if (control.Kind() == forms::ControlKind::kPicture)
        gdi.Bitmap(control.DesignValues().picture);
    for (const forms::Control* child : control.Children())
        MakeFontsAndPictures(gdi, *child);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    bench::StepClock clock;
    // In the program's order: COM first, the services before the application that holds the form.
    const forms::win32::ComApartment com;
    clock.Step("COM apartment");
    forms::win32::MessageErrorBox error_box;
    app::Win32Services services;
    forms::Application app(error_box);
    app.SetTitle("Instalator");
    forms::win32::ApplicationWindow app_window(app, instance);
    error_box.SetOwner(app_window.Handle());
    clock.Step("application window");

    auto& form = app.CreateForm<wizard::TForm1>(services.view);
    clock.Step("form model and its create event");

    forms::win32::GdiCache gdi(instance, forms::win32::Dpi::OfScreen());
    MakeFontsAndPictures(gdi, form);
    clock.Step("fonts and pictures");

    forms::win32::FormWindow window(form, app_window.Handle(), gdi, wizard::kWindowIds);
    clock.Step("windows of the form and its controls");

    app_window.Show();
    clock.Step("taskbar entry (application window shown)");
    window.Show();
    GdiFlush();
    clock.Step("show and first paint");

    // Not part of the start-up: how much of the step before is painting alone.
    RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    clock.Step("(afterwards: painting the whole form once more)");
    return 0;
}
