// Where the wizard's start-up goes: the program's own start-up, run with the same resources, each
// of its steps timed up to the first paint of the shown window. Prints one line per step,
// "<milliseconds> <step>", then "COM started in: <step>" (the first step after which the thread
// has a COM apartment, or "none"), and ends without reading any input.

#include <windows.h>
// After windows.h, which it needs.
#include <objbase.h>

#include <cstdio>
#include <vector>

#include "app/startup_win32.h"
#include "base/win32/com_apartment.h"
#include "tests/bench/clocks.h"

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

// The form's windows made once more by CreateWindowEx alone, hidden: the same classes for the
// system's controls, a class that does nothing for the form's own, the same styles, places, texts
// and fonts. What these windows cost the platform, without the form library around them. Like
// the start-up, it leaves out the windows on hidden pages, which are made after the first paint.
class PlainCopy {
public:
    explicit PlainCopy(HINSTANCE instance) : instance_(instance) {
        WNDCLASSW plain{};
        plain.lpfnWndProc = DefWindowProcW;
        plain.hInstance = instance;
        plain.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        plain.lpszClassName = kPlainClass;
        RegisterClassW(&plain);
    }
    PlainCopy(const PlainCopy&) = delete;
    PlainCopy& operator=(const PlainCopy&) = delete;
    ~PlainCopy() {
        for (HWND top : tops_)
            DestroyWindow(top);
    }

    void Copy(HWND original, HWND copy_parent) {
        HWND copy = CopyOne(original, copy_parent);
        if (!copy_parent)
            tops_.push_back(copy);
        if (!(GetWindowLongW(original, GWL_STYLE) & WS_VISIBLE) && copy_parent)
            return;
        for (HWND child = GetWindow(original, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            Copy(child, copy);
    }

private:
    static constexpr wchar_t kPlainClass[] = L"PlainCopy";

    HWND CopyOne(HWND original, HWND copy_parent) {
        wchar_t class_name[64];
        GetClassNameW(original, class_name, 64);
        const bool system =
            !lstrcmpiW(class_name, L"Button") || !lstrcmpiW(class_name, L"Static") || !lstrcmpiW(class_name, L"Edit");
        wchar_t text[1024];
        GetWindowTextW(original, text, 1024);
        DWORD style = static_cast<DWORD>(GetWindowLongW(original, GWL_STYLE));
        const DWORD ex_style = static_cast<DWORD>(GetWindowLongW(original, GWL_EXSTYLE));
        RECT rect;
        GetWindowRect(original, &rect);
        HWND parent = copy_parent;
        if (copy_parent) {
            MapWindowPoints(nullptr, GetParent(original), reinterpret_cast<POINT*>(&rect), 2);
        } else {
            style &= ~WS_VISIBLE;
            parent = GetWindow(original, GW_OWNER);
        }
        HWND copy = CreateWindowExW(
            ex_style, system ? class_name : kPlainClass, text, style, rect.left, rect.top, rect.right - rect.left,
            rect.bottom - rect.top, parent,
            copy_parent ? reinterpret_cast<HMENU>(GetWindowLongPtrW(original, GWLP_ID)) : nullptr, instance_, nullptr);
        if (const LPARAM font = SendMessageW(original, WM_GETFONT, 0, 0))
            SendMessageW(copy, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
        return copy;
    }

    HINSTANCE instance_;
    std::vector<HWND> tops_;
};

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
        PlainCopy copy(GetModuleHandleW(nullptr));
        clock_.Step("(afterwards: a class that does nothing, registered)");
        copy.Copy(window.Handle(), nullptr);
        clock_.Step("(afterwards: the form's windows again, by CreateWindowEx alone)");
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
