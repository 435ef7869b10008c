#include "forms/win32/form_window.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "base/win32/wide.h"
#include "forms/win32/standard_controls.h"

namespace forms::win32 {
namespace {

// A fixed dialog frame whose title bar carries the close box only.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;
// Containers take part in the dialog manager's Tab walk through their children.
constexpr DWORD kContainerStyle = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kContainerExStyle = WS_EX_CONTROLPARENT;

// What a peer of each kind is made with, and what it is made of.
struct PeerPlace {
    Control& control;
    PeerEnvironment& env;
    ContainerWindow& host;  // the container it lies on
    RECT rect{};            // its box in the host's client area, scaled (windowed controls only)
    int id = 0;             // its window ID (windowed controls only)
};
struct MadePeer {
    std::unique_ptr<Window> window;        // null for a windowless control
    ControlPeer* peer = nullptr;           // what the model tells about its changes
    ContainerWindow* container = nullptr;  // where its children go, for a container
};

template <typename P>
MadePeer MakeWindowless(const PeerPlace& place) {
    auto peer = std::make_unique<P>(place.control, place.env, place.host.Handle());
    MadePeer made{.peer = peer.get()};
    place.host.AddWindowless(std::move(peer));
    return made;
}

template <typename P>
MadePeer MakeStandard(const PeerPlace& place) {
    auto peer = std::make_unique<P>(place.control, place.env,
                                    ControlArgs{.parent = place.host.Handle(), .rect = place.rect, .id = place.id});
    ControlPeer* model_peer = peer.get();
    return {.window = std::move(peer), .peer = model_peer};
}

MadePeer MakeContainer(const PeerPlace& place) {
    const wchar_t* class_name = ContainerClassName(place.control.Kind());
    RegisterContainerClass(place.env.Gdi().Instance(), class_name);
    DWORD style = kContainerStyle;
    if (place.control.Visible())
        style |= WS_VISIBLE;
    if (!place.control.Enabled())
        style |= WS_DISABLED;
    auto peer = std::make_unique<ContainerPeer>(place.control, place.env,
                                                ContainerArgs{.class_name = class_name,
                                                              .parent = place.host.Handle(),
                                                              .rect = place.rect,
                                                              .style = style,
                                                              .ex_style = kContainerExStyle,
                                                              .id = place.id});
    ContainerPeer* container = peer.get();
    return {.window = std::move(peer), .peer = container, .container = container};
}

struct KindOfPeer {
    ControlKind kind;
    MadePeer (*make)(const PeerPlace&);
};
constexpr KindOfPeer kPeerKinds[] = {
    {ControlKind::kLabel, &MakeWindowless<LabelPeer>},          // painted by its container
    {ControlKind::kPicture, &MakeWindowless<PicturePeer>},      // painted by its container
    {ControlKind::kButton, &MakeStandard<ButtonPeer>},          // the system's BUTTON
    {ControlKind::kStaticText, &MakeStandard<StaticTextPeer>},  // the system's STATIC
    {ControlKind::kEdit, &MakeStandard<EditPeer>},              // the system's EDIT
    {ControlKind::kPanel, &MakeContainer},                      // TPanel
    {ControlKind::kPageControl, &MakeContainer},                // TPageControl
    {ControlKind::kTabSheet, &MakeContainer},                   // TTabSheet
};

MadePeer MakePeer(const PeerPlace& place) {
    for (const KindOfPeer& kind : kPeerKinds) {
        if (kind.kind == place.control.Kind())
            return kind.make(place);
    }
    throw std::logic_error("Nieobsługiwany rodzaj kontrolki " + place.control.Name());
}

// Keys that close the form or press a button: Enter, Space and Escape, and whatever is typed
// with Alt or F10 (Alt+F4, the window menu, a button's accelerator).
bool ClosesOrPresses(const MSG& msg) {
    switch (msg.message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
            return msg.wParam == VK_RETURN || msg.wParam == VK_SPACE || msg.wParam == VK_ESCAPE;
        case WM_CHAR:
            return msg.wParam == L'\r' || msg.wParam == L' ' || msg.wParam == 0x1B;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
            return true;
        default:
            return false;
    }
}

// Every press and release of a key or mouse button, as the guard against presses begun for an
// earlier page sees them: any of them may end a gesture.
// https://learn.microsoft.com/windows/win32/inputdev/about-keyboard-input#keystroke-message-flags
std::optional<InputEvent> InputOf(const MSG& msg) {
    const auto time = static_cast<std::uint32_t>(msg.time);
    const auto mouse = [&](InputEvent::Kind kind, int button) {
        return InputEvent{.kind = kind, .source = button, .time = time, .x = msg.pt.x, .y = msg.pt.y};
    };
    const auto key = [&](InputEvent::Kind kind) {
        return InputEvent{.kind = kind, .source = static_cast<int>(msg.wParam), .time = time};
    };
    switch (msg.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return mouse(InputEvent::Kind::kDown, VK_LBUTTON);
        case WM_LBUTTONUP:
            return mouse(InputEvent::Kind::kUp, VK_LBUTTON);
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            return mouse(InputEvent::Kind::kDown, msg.message <= WM_RBUTTONDBLCLK ? VK_RBUTTON : VK_MBUTTON);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Bit 30: the key was already down, so this is its auto-repeat.
            return key((msg.lParam & (1 << 30)) ? InputEvent::Kind::kRepeat : InputEvent::Kind::kDown);
        case WM_KEYUP:
        case WM_SYSKEYUP:
            return key(InputEvent::Kind::kUp);
        default:
            return std::nullopt;
    }
}

// The input that presses a button: the left mouse button, and Enter and Space on the focused one.
bool Presses(const InputEvent& input) {
    return input.source == VK_LBUTTON || input.source == VK_RETURN || input.source == VK_SPACE;
}

// The user's own double-click settings decide which presses make one gesture.
GestureLimits SystemGestureLimits() {
    return {.double_click_ms = GetDoubleClickTime(),
            .double_click_width = GetSystemMetrics(SM_CXDOUBLECLK),
            .double_click_height = GetSystemMetrics(SM_CYDOUBLECLK)};
}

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
// the navigation buttons (tab order 0 to 2) lie above the page control (3) they overlap.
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
    HWND above = HWND_TOP;
    for (Control* child : windowed) {
        MadePeer made = MakePeer(
            {.control = *child, .env = env, .host = host, .rect = ScaledBounds(dpi, *child), .id = IdOf(*child)});
        SetWindowPos(made.window->Handle(), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = made.window->Handle();
        child->AttachPeer(made.peer);
        peers_.push_back({.control = child, .window = std::move(made.window)});
        if (made.container)
            BuildChildren(*child, *made.container);
    }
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

void FormWindow::MarkResultShown() {
    result_shown_ = true;
    result_shown_at_ = GetTickCount();
}

// https://learn.microsoft.com/windows/win32/api/winuser/ns-winuser-msg
bool FormWindow::TypedBeforeResult(const MSG& msg) const {
    if (!result_shown_ || !ClosesOrPresses(msg))
        return false;
    // The tick count wraps after 49 days; the difference of two readings does not.
    return static_cast<LONG>(msg.time - result_shown_at_) < 0;
}

bool FormWindow::PressBegunEarlier(const MSG& msg) {
    if (msg.hwnd != Handle() && !IsChild(Handle(), msg.hwnd))
        return false;
    const std::optional<InputEvent> input = InputOf(msg);
    return input && !press_guard_.MayAct(*input, SystemGestureLimits()) && Presses(*input);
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
