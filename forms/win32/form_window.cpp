#include "forms/win32/form_window.h"

#include <algorithm>
#include <stdexcept>

#include "base/win32/wide.h"
#include "forms/win32/peer_factory.h"

namespace forms::win32 {
namespace {

// A fixed dialog frame whose title bar carries the close box only.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;

// The window menu offers only what the frame allows: move and close.
void TrimSystemMenu(HWND hwnd) {
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu)
        return;
    for (UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
}

// Where a window of this extent starts along one axis: where it is centred, moved as little as
// needed to lie inside the work area; a window larger than the work area starts at its start, so
// that its caption and its left (or top) part are always on screen.
int Within(int centred, int extent, int work_start, int work_end) {
    return std::max(work_start, std::min(centred, work_end - extent));
}

}  // namespace

FormWindow::FormWindow(Form& form, HWND owner, GdiCache& gdi, std::span<const WindowId> ids)
    : EnvironmentHolder(form.App(), gdi), ContainerWindow(form, env, WindowOwner::kObject), form_(form), ids_(ids) {
    env.SetForm(*this);
    const HINSTANCE instance = gdi.Instance();
    const std::wstring class_name = L"T" + base::Wide(form.Name());
    // No icon of its own: a dialog frame shows none, and the taskbar shows the application's.
    RegisterContainerClass(instance, class_name.c_str());

    const Dpi& dpi = gdi.Scale();
    const Bounds& bounds = form.DesignValues().bounds;
    const int client_width = dpi.Scale(bounds.width);
    const int client_height = dpi.Scale(bounds.height);
    RECT frame{0, 0, client_width, client_height};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
    Create({.class_name = class_name.c_str(),
            .parent = owner,
            .rect = {0, 0, frame.right - frame.left, frame.bottom - frame.top},
            .style = kFormStyle,
            .ex_style = kFormExStyle});
    TrimSystemMenu(Handle());
    gate_ = InputGate(Handle());

    // The frame's metrics may differ from what AdjustWindowRectEx assumed: the client area is
    // what counts, so correct the outer size by the difference.
    RECT client;
    GetClientRect(Handle(), &client);
    if (client.right != client_width || client.bottom != client_height) {
        SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left + client_width - client.right,
                     frame.bottom - frame.top + client_height - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    BuildChildren(form, *this);
    form.AttachFormPeer(&link_);
}

FormWindow::~FormWindow() {
    // The model outlives its windows: it must not call into peers that are gone.
    form_.AttachFormPeer(nullptr);
    for (Peer& peer : peers_)
        peer.control->AttachPeer(nullptr);
}

int FormWindow::IdOf(const Control& control) const {
    for (const WindowId& entry : ids_) {
        if (entry.control == control.Name())
            return entry.id;
    }
    throw std::logic_error("Brak identyfikatora okna kontrolki " + control.Name());
}

// Windowless controls are painted by their container in creation order. Windowed ones are
// stacked in tab order, first on top: the dialog manager's Tab walk follows that order, and
// the navigation buttons (tab order 0 to 2) lie above the page control (3) they overlap. A new
// child window goes below its older siblings, so making them in tab order stacks them that way,
// with no call per window to restack it (a round trip to the window system each).
void FormWindow::BuildChildren(Control& parent, ContainerWindow& host) {
    std::vector<Control*> windowed;
    for (Control* child : parent.Children()) {
        if (HasWindow(child->Kind())) {
            windowed.push_back(child);
            continue;
        }
        MadePeer made = MakePeer({.control = *child, .env = env, .host = host});
        child->AttachPeer(made.peer);
        peers_.push_back({.control = child});
    }
    std::stable_sort(windowed.begin(), windowed.end(), [](const Control* a, const Control* b) {
        return a->DesignValues().tab_order < b->DesignValues().tab_order;
    });

    const Dpi& dpi = env.Gdi().Scale();
    for (Control* child : windowed) {
        MadePeer made = MakePeer(
            {.control = *child, .env = env, .host = host, .rect = ScaledBounds(dpi, *child), .id = IdOf(*child)});
        child->AttachPeer(made.peer);
        peers_.push_back({.control = child, .window = std::move(made.window)});
        if (!made.container)
            continue;
        if (child->Kind() == ControlKind::kTabSheet && !child->Visible()) {
            ContainerWindow& page = *made.container;
            page.FillLater([this, child, &page] { BuildChildren(*child, page); });
            hidden_pages_.push_back(&page);
        } else {
            BuildChildren(*child, *made.container);
        }
    }
}

// A page's windows cost the start-up the time to make them, and nothing on a hidden page is
// seen before the form is.
void FormWindow::MakeHiddenPages() {
    for (ContainerWindow* page : hidden_pages_)
        page->FillNow();
    hidden_pages_.clear();
}

void FormWindow::Show() {
    RECT frame;
    GetWindowRect(Handle(), &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int left = Within((GetSystemMetrics(SM_CXSCREEN) - width) / 2, width, work.left, work.right);
    const int top = Within((GetSystemMetrics(SM_CYSCREEN) - height) / 2, height, work.top, work.bottom);
    SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(Handle());
    form_.MarkShown();
    if (Control* active = form_.ActiveControl()) {
        Focus(*active);
    } else {
        FocusFirst();
    }
    UpdateWindow(Handle());
}

bool FormWindow::PressFocusedButtonOnEnter(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_RETURN)
        return false;
    Window* window = env.Find(msg.hwnd);
    if (!window || !window->PressesOnEnter() || !IsWindowEnabled(msg.hwnd))
        return false;
    env.App().RunGuarded([window] { window->OnCommand(BN_CLICKED); });
    return true;
}

bool FormWindow::HandleOwnMessage(UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_CLOSE:
            // The close box and Alt+F4 close the form as Cancel does; the window itself goes when
            // the program ends.
            form_.Close();
            result = 0;
            return true;
        case WM_ACTIVATE:
            // The focus leaves with the activation (to the error box, say) and comes back to the
            // same place: a control, or the form itself when no control was to have it.
            if (LOWORD(wparam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus && (focus == Handle() || IsChild(Handle(), focus)))
                    saved_focus_ = focus;
                return false;
            }
            if (saved_focus_ && IsWindow(saved_focus_) && IsWindowVisible(saved_focus_) &&
                IsWindowEnabled(saved_focus_)) {
                SetFocus(saved_focus_);
            } else if (Control* active = form_.ActiveControl(); active && !saved_focus_) {
                Focus(*active);
            } else {
                FocusFirst();
            }
            result = 0;
            return true;
        default:
            return false;
    }
}

void FormWindow::Focus(Control& control) {
    if (!IsWindowVisible(Handle()))
        return;  // Show focuses the active control
    auto it = std::find_if(peers_.begin(), peers_.end(),
                           [&control](const Peer& peer) { return peer.control == &control && peer.window; });
    if (it == peers_.end())
        return;
    const HWND hwnd = it->window->Handle();
    if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        SetFocus(hwnd);
    } else {
        FocusFirst();
    }
}

void FormWindow::FocusFirst() {
    const HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    SetFocus(first ? first : Handle());
}

// The loop checks after each message whether the application has ended; this message makes
// sure there is one to wake it.
void FormWindow::WakeLoop() {
    PostMessageW(Handle(), WM_NULL, 0, 0);
}

}  // namespace forms::win32
