// Where the wizard's start-up goes: the program's own start-up, run with the same resources, each
// of its steps timed up to the first paint of the shown window. Prints one line per step,
// "<milliseconds> <step>", then "COM started in: <step>" (the first step after which the thread
// has a COM apartment, or "none"), and ends without reading any input.

#include <windows.h>
// After windows.h, which it needs.
#include <objbase.h>

#include <cstdio>

#include "app/startup_win32.h"
#include "base/win32/com_apartment.h"
#include "tests/bench/startup_clock.h"

namespace {

// The fonts and pictures the form's controls ask for, made before the windows so that making
// the windows is timed on its own.
void MakeFontsAndPictures(forms::win32::GdiCache& gdi, const forms::Control& control) {
    gdi.FontFor(control.EffectiveFont());
    if (control.Kind() == forms::ControlKind::kPicture)
        gdi.ScaledBitmap(control.DesignValues().picture);
    for (const forms::Control* child : control.Children())
        MakeFontsAndPictures(gdi, *child);
}

// Whether this thread has a COM apartment, whoever started it. The system's input method starts
// one of its own when the first window is activated.
bool ComStarted() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return CoGetApartmentType(&type, &qualifier) != CO_E_NOTINITIALIZED;
}

class StartupTimer {
public:
    // Prints the time since the step before and notes whether COM has started by now.
    void Step(const char* name) {
        clock_.Step(name);
        if (!com_started_in_ && ComStarted())
            com_started_in_ = name;
    }

    // Not part of the start-up: how much of the last step is painting alone, and what the first
    // folder dialog adds by starting COM.
    void Afterwards(const forms::win32::FormWindow& window) {
        RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
        clock_.Step("(afterwards: painting the whole form once more)");
        const base::ComApartment com;
        clock_.Step("(afterwards: COM, as the first folder dialog starts it)");
    }

    const char* ComStartedIn() const { return com_started_in_ ? com_started_in_ : "none"; }

private:
    bench::StepClock clock_;
    const char* com_started_in_ = nullptr;
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    StartupTimer timer;
    {
        // The program's steps, in its order; the event loop is never entered, so no input is read.
        app::Startup startup(instance);
        // The first window of a process starts the platform's display driver (under Wine, the
        // connection to the X server), whatever the window; timed apart so that "application
        // window" is our own window alone. The minimal program pays it in its one window.
        DestroyWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr));
        timer.Step("first window of the process (the display driver's start)");
        startup.MakeApplicationWindow();
        timer.Step("application window");
        startup.MakeForm();
        timer.Step("form model and its create event");
        startup.MakeDrawingResources();
        MakeFontsAndPictures(startup.Gdi(), startup.Form());
        timer.Step("fonts and pictures");
        startup.MakeFormWindows();
        timer.Step("windows of the form and its controls");
        startup.ShowForm();
        GdiFlush();
        timer.Step("show and first paint");
        startup.ShowTaskbarEntry();
        timer.Step("(after the first paint: taskbar entry, the application window shown)");
        startup.MakeHiddenPages();
        timer.Step("(after the first paint: the other pages' windows)");
        timer.Afterwards(startup.Window());
    }
    std::printf("COM started in: %s\n", timer.ComStartedIn());
    return 0;
}
