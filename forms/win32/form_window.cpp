#include "forms/win32/form_window.h"

#include <algorithm>
#include <stdexcept>

#include "base/win32/wide.h"
#include "forms/win32/control_ids.h"
#include "forms/win32/standard_controls.h"

namespace forms::win32 {
namespace {

// A fixed dialog frame whose title bar carries the close box only.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;
// Containers take part in the dialog manager's Tab walk through their children.
constexpr DWORD kContainerStyle = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kContainerExStyle = WS_EX_CONTROLPARENT;

bool IsWindowless(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Picture;
}

// The window menu offers only what the frame allows: move and close.
void TrimSystemMenu(HWND hwnd) {
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu)
        return;
    for (UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
}

}  // namespace

FormWindow::FormWindow(Form& form, HWND owner, GdiCache& gdi)
    : EnvironmentHolder(form.App(), gdi), ContainerWindow(form, env), form_(form) {
    int next_index = 0;
    for (const Control* child : form.Children())
        AssignIds(*child, next_index);

    const HINSTANCE instance = gdi.Instance();
    const std::wstring class_name = L"T" + base::Wide(form.Name());
    // No icon of its own: a dialog frame shows none, and the taskbar shows the application's.
    RegisterContainerClass(instance, class_name);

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
    env.SetFormHandle(Handle());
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
    for (Control* control : attached_)
        control->AttachPeer(nullptr);
    if (Handle())
        DestroyWindow(Handle());
}

void FormWindow::AssignIds(const Control& control, int& next_index) {
    ids_[&control] = ControlId(next_index++);
    for (const Control* child : control.Children())
        AssignIds(*child, next_index);
}

void FormWindow::AttachPeer(Control& control, ControlPeer* peer) {
    control.AttachPeer(peer);
    attached_.push_back(&control);
}

// Windowless controls are painted by their container in creation order. Windowed ones are
// stacked in tab order, first on top: the dialog manager's Tab walk follows that order, and
// the navigation buttons (tab order 0 to 2) lie above the page control (3) they overlap.
void FormWindow::BuildChildren(Control& parent, ContainerWindow& host) {
    std::vector<Control*> windowed;
    for (Control* child : parent.Children()) {
        if (!IsWindowless(child->Kind())) {
            windowed.push_back(child);
            continue;
        }
        std::unique_ptr<WindowlessPeer> peer;
        if (child->Kind() == ControlKind::Label) {
            peer = std::make_unique<LabelPeer>(*child, env, host.Handle());
        } else {
            peer = std::make_unique<PicturePeer>(*child, env, host.Handle());
        }
        AttachPeer(*child, peer.get());
        host.AddWindowless(std::move(peer));
    }
    std::stable_sort(windowed.begin(), windowed.end(), [](const Control* a, const Control* b) {
        return a->DesignValues().tab_order < b->DesignValues().tab_order;
    });

    const Dpi& dpi = env.Gdi().Scale();
    HWND above = HWND_TOP;
    for (Control* child : windowed) {
        const RECT rect = ScaledBounds(dpi, *child);
        const int id = ids_.at(child);
        const ControlArgs args{.parent = host.Handle(), .rect = rect, .id = id};
        std::unique_ptr<Window> window;
        ContainerPeer* container = nullptr;
        ControlPeer* peer = nullptr;
        switch (child->Kind()) {
            case ControlKind::Button: {
                auto button = std::make_unique<ButtonPeer>(*child, env, args);
                peer = button.get();
                window = std::move(button);
                break;
            }
            case ControlKind::StaticText: {
                auto text = std::make_unique<StaticTextPeer>(*child, env, args);
                peer = text.get();
                window = std::move(text);
                break;
            }
            case ControlKind::Edit: {
                auto edit = std::make_unique<EditPeer>(*child, env, args);
                peer = edit.get();
                window = std::move(edit);
                break;
            }
            case ControlKind::Panel:
            case ControlKind::PageControl:
            case ControlKind::TabSheet: {
                const wchar_t* class_name = ContainerClassName(child->Kind());
                RegisterContainerClass(env.Gdi().Instance(), class_name);
                DWORD style = kContainerStyle;
                if (child->Visible())
                    style |= WS_VISIBLE;
                if (!child->Enabled())
                    style |= WS_DISABLED;
                auto panel = std::make_unique<ContainerPeer>(*child, env,
                                                             ContainerArgs{.class_name = class_name,
                                                                           .parent = host.Handle(),
                                                                           .rect = rect,
                                                                           .style = style,
                                                                           .ex_style = kContainerExStyle,
                                                                           .id = id});
                container = panel.get();
                peer = panel.get();
                window = std::move(panel);
                break;
            }
            default:
                throw std::logic_error("Nieobsługiwany rodzaj kontrolki " + child->Name());
        }
        SetWindowPos(window->Handle(), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = window->Handle();
        windows_[child] = window.get();
        AttachPeer(*child, peer);
        peers_.push_back(std::move(window));
        if (container)
            BuildChildren(*child, *container);
    }
}

void FormWindow::Show() {
    RECT frame;
    GetWindowRect(Handle(), &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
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
    env.Guard([window] { window->OnCommand(BN_CLICKED); });
    return true;
}

bool FormWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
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
    auto it = windows_.find(&control);
    if (it == windows_.end())
        return;
    const HWND hwnd = it->second->Handle();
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
