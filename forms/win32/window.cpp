#include "forms/win32/window.h"

#include <chrono>

#include "base/win32/wide.h"

namespace forms::win32 {

RECT ScaledBounds(const Dpi& dpi, const Control& control) {
    int origin_left = 0;
    int origin_top = 0;
    for (const Control* c = control.Parent(); c && c->Parent(); c = c->Parent()) {
        origin_left += c->DesignValues().bounds.left;
        origin_top += c->DesignValues().bounds.top;
    }
    const Bounds& b = control.DesignValues().bounds;
    const int left = origin_left + b.left;
    const int top = origin_top + b.top;
    return RECT{dpi.Scale(left) - dpi.Scale(origin_left), dpi.Scale(top) - dpi.Scale(origin_top),
                dpi.Scale(left + b.width) - dpi.Scale(origin_left), dpi.Scale(top + b.height) - dpi.Scale(origin_top)};
}

HWND PeerEnvironment::FormHandle() const {
    return form_ ? form_->Handle() : nullptr;
}

// Every window in the form is a peer's: the form holds no window made by anyone else.
Window* PeerEnvironment::Find(HWND hwnd) const {
    const HWND form = FormHandle();
    if (!hwnd || !form || (hwnd != form && !IsChild(form, hwnd)))
        return nullptr;
    return static_cast<Window*>(MessageTarget::Of(hwnd));
}

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-redrawwindow
void PeerEnvironment::PaintPendingNow() const {
    // No more often than a person can see a change: a handler that sets a text hundreds of
    // times a second would otherwise spend its time painting what nobody can see. What is
    // skipped stays invalid, so the next frame, or the message loop after the handler, paints
    // the latest text.
    const auto now = std::chrono::steady_clock::now();
    const HWND form = FormHandle();
    if (!form || now - last_paint_ < kFrame)
        return;
    last_paint_ = now;
    RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Window::ApplyCaption() {
    if (!Handle())
        return;
    SetWindowTextW(Handle(), base::Wide(control_.Caption()).c_str());
}

// Through the default handling, the text is stored and nothing is painted: a static control
// paints itself at once on WM_SETTEXT, which costs more than the write of a template when the
// progress line changes for every one. Keep the text the same as ApplyCaption's.
void Window::StoreCaption() {
    if (!Handle())
        return;
    DefWindowProcW(Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(base::Wide(control_.Caption()).c_str()));
}

void Window::ApplyEnabled() {
    if (!Handle())
        return;
    if (!control_.Enabled())
        GiveAwayFocus();
    EnableWindow(Handle(), control_.Enabled());
}

void Window::ApplyVisible() {
    if (!Handle())
        return;
    if (!control_.Visible())
        GiveAwayFocus();
    ShowWindow(Handle(), control_.Visible() ? SW_SHOWNA : SW_HIDE);
}

// The focus goes to the form itself, never on to the next control: keys typed for this control
// and not yet read (a second Enter on Next while the deployment runs) would otherwise press a
// button the user never chose, such as "Zamknij." once Next and Anuluj are disabled. From the
// form, Tab moves on as from any control, and Enter and Space press nothing.
void Window::GiveAwayFocus() {
    const HWND focus = GetFocus();
    const HWND form = env_.FormHandle();
    if (!focus || !form || (focus != Handle() && !IsChild(Handle(), focus)))
        return;
    SetFocus(form);
}

}  // namespace forms::win32
