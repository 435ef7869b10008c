#include "forms/win32/window.h"

#include <exception>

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

Window* PeerEnvironment::Find(HWND hwnd) const {
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : it->second;
}

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-redrawwindow
void PeerEnvironment::PaintPendingNow() const {
    if (form_) RedrawWindow(form_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void PeerEnvironment::Guard(const std::function<void()>& work) const {
    try {
        work();
    } catch (const std::exception& e) {
        app_.ShowException(e);
    } catch (...) {
        app_.ShowUnknownException();
    }
}

Window::~Window() { Unbind(); }

void Window::Bind(HWND hwnd) {
    hwnd_ = hwnd;
    env_.Register(hwnd, this);
}

void Window::Unbind() {
    if (!hwnd_) return;
    env_.Unregister(hwnd_);
    hwnd_ = nullptr;
}

void Window::ApplyCaption() {
    if (!hwnd_) return;
    SetWindowTextW(hwnd_, base::Wide(control_.Caption()).c_str());
}

void Window::ApplyEnabled() {
    if (!hwnd_) return;
    if (!control_.Enabled()) GiveAwayFocus();
    EnableWindow(hwnd_, control_.Enabled());
}

void Window::ApplyVisible() {
    if (!hwnd_) return;
    if (!control_.Visible()) GiveAwayFocus();
    ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
}

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-getnextdlgtabitem
void Window::GiveAwayFocus() {
    const HWND focus = GetFocus();
    const HWND form = env_.FormHandle();
    if (!focus || !form || (focus != hwnd_ && !IsChild(hwnd_, focus))) return;
    HWND candidate = focus;
    // Bounded: the tab cycle is finite, and GetNextDlgTabItem comes back to the start at its end.
    for (int i = 0; i < 256; ++i) {
        candidate = GetNextDlgTabItem(form, candidate, FALSE);
        if (!candidate || candidate == focus) break;
        if (candidate != hwnd_ && !IsChild(hwnd_, candidate)) {
            SetFocus(candidate);
            return;
        }
    }
    // Nothing else can take it: the form keeps it, so Tab and Alt+F4 still work.
    SetFocus(form);
}

}  // namespace forms::win32
