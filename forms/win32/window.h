#pragma once
// The Win32 half of a windowed control: it mirrors the model's caption, Enabled and Visible into
// its window and turns the window's notifications back into model events. The window goes with
// its parent; only the form's goes with the form's object.

#include <windows.h>

#include <chrono>

#include "forms/application.h"
#include "forms/control.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/message_target.h"

namespace forms::win32 {

class Window;

// A control's box in its parent's client area at the screen's DPI. Edges are scaled from the
// form's corner, so boxes that touch or fill their parent at 96 DPI still do at any other DPI.
RECT ScaledBounds(const Dpi& dpi, const Control& control);

// What every window of one form shares.
class PeerEnvironment {
public:
    PeerEnvironment(Application& app, GdiCache& gdi) : app_(app), gdi_(gdi) {}
    PeerEnvironment(const PeerEnvironment&) = delete;
    PeerEnvironment& operator=(const PeerEnvironment&) = delete;

    Application& App() const { return app_; }
    GdiCache& Gdi() const { return gdi_; }
    // The form's own window, null until it is made.
    HWND FormHandle() const;
    void SetForm(const Window& form) { form_ = &form; }

    // The peer of one of this form's windows, or null for any other (a shell dialog's, say).
    Window* Find(HWND hwnd) const;

    // Paints every window of the form that waits for it, now, without reading input: a handler
    // that runs long (the deployment) shows its progress this way. At most once a frame.
    void PaintPendingNow() const;

private:
    Application& app_;
    GdiCache& gdi_;
    const Window* form_ = nullptr;
    // Ten frames a second: a text that changes faster than that cannot be read, and a line that
    // changes ten times a second still shows that the work goes on. Each paint of a frame costs
    // the run as much as writing two templates (a millisecond and a half under Wine).
    static constexpr std::chrono::milliseconds kFrame{100};
    mutable std::chrono::steady_clock::time_point last_paint_{};
};

class Window : public MessageTarget {
public:
    Window(Control& control, PeerEnvironment& env, WindowOwner owner = WindowOwner::kParent)
        : MessageTarget(env.App(), owner), control_(control), env_(env) {}

    Control& Model() const { return control_; }

    // A WM_COMMAND notification that the parent received from this window.
    virtual void OnCommand(WORD /*code*/) {}
    // WM_CTLCOLOR*: sets the colours of the device context and returns the background brush,
    // or null to leave the default.
    virtual HBRUSH OnCtlColor(HDC /*dc*/) { return nullptr; }
    // WM_DRAWITEM for this owner-drawn window, which the parent received; false to leave it.
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    // Whether Enter on this window, when it has the focus, presses it.
    virtual bool PressesOnEnter() const { return false; }

    void ApplyCaption();
    // Sets the window's text without the control painting it; the caller invalidates it.
    void StoreCaption();
    void ApplyEnabled();
    void ApplyVisible();

protected:
    PeerEnvironment& Env() const { return env_; }
    // Before this window is disabled or hidden: a window that cannot be used must not keep the
    // focus, so the form takes it.
    void GiveAwayFocus();

private:
    Control& control_;
    PeerEnvironment& env_;
};

}  // namespace forms::win32
