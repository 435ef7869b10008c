#pragma once
// The Win32 half of a windowed control: it owns no HWND (the parent destroys its children),
// mirrors the model's caption, Enabled and Visible into its window, and turns the window's
// notifications back into model events.

#include <windows.h>

#include <chrono>
#include <map>

#include "forms/application.h"
#include "forms/control.h"
#include "forms/win32/gdi_cache.h"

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
    HWND FormHandle() const { return form_; }
    void SetFormHandle(HWND form) { form_ = form; }

    void Register(HWND hwnd, Window* window) { windows_[hwnd] = window; }
    void Unregister(HWND hwnd) { windows_.erase(hwnd); }
    // One of this form's windows, or null for any other (a shell dialog's, say).
    Window* Find(HWND hwnd) const;

    // Paints every window of the form that waits for it, now, without reading input: a handler
    // that runs long (the deployment) shows its progress this way. At most once a frame.
    void PaintPendingNow() const;

private:
    Application& app_;
    GdiCache& gdi_;
    HWND form_ = nullptr;
    std::map<HWND, Window*> windows_;
    static constexpr std::chrono::milliseconds kFrame{16};
    mutable std::chrono::steady_clock::time_point last_paint_{};
};

class Window {
public:
    Window(Control& control, PeerEnvironment& env) : control_(control), env_(env) {}
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return hwnd_; }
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
    void Bind(HWND hwnd);
    void Unbind();
    // Before this window is disabled or hidden: a window that cannot be used must not keep the
    // focus, so the form takes it.
    void GiveAwayFocus();

private:
    Control& control_;
    PeerEnvironment& env_;
    HWND hwnd_ = nullptr;
};

}  // namespace forms::win32
