#include "forms/win32/container_window.h"

#include <stdexcept>

#include "base/win32/wide.h"

namespace forms::win32 {

const wchar_t* ContainerClassName(ControlKind kind) {
    switch (kind) {
        case ControlKind::kPanel:
            return L"TPanel";
        case ControlKind::kPageControl:
            return L"TPageControl";
        case ControlKind::kTabSheet:
            return L"TTabSheet";
        default:
            return L"";
    }
}

void RegisterContainerClass(HINSTANCE instance, const wchar_t* name) {
    // No CS_HREDRAW/CS_VREDRAW: nothing is resized, and a full repaint on every move would flicker.
    RegisterWindowClass(instance, name, CS_DBLCLKS);
}

void ContainerWindow::AddWindowless(std::unique_ptr<WindowlessPeer> peer) {
    windowless_.push_back(std::move(peer));
}

void ContainerWindow::FillNow() {
    if (!fill_)
        return;
    const std::function<void()> fill = std::move(fill_);
    fill_ = nullptr;
    fill();
}

void ContainerWindow::Create(const ContainerArgs& args) {
    const int width = args.rect.right - args.rect.left;
    const int height = args.rect.bottom - args.rect.top;
    const HWND hwnd = CreateWindowExW(args.ex_style, args.class_name, base::Wide(Model().Caption()).c_str(), args.style,
                                      args.rect.left, args.rect.top, width, height, args.parent,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), Env().Gdi().Instance(),
                                      static_cast<MessageTarget*>(this));
    if (!hwnd)
        throw std::runtime_error("Nie można utworzyć okna " + Model().Name());
}

bool ContainerWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    return HandleOwnMessage(message, wparam, lparam, result) || HandleCommon(message, wparam, lparam, result);
}

bool ContainerWindow::HandleCommon(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(Handle(), &client);
            FillRect(reinterpret_cast<HDC>(wparam), &client, Env().Gdi().BrushFor(Model().EffectiveColor()));
            result = 1;
            return true;
        }
        case WM_PAINT:
            Paint();
            return true;
        case WM_COMMAND: {
            // Only a notification from one of our own controls counts: Enter and Escape make the
            // dialog manager send IDOK and IDCANCEL, which are no control's ID here and are ignored.
            const HWND sender = reinterpret_cast<HWND>(lparam);
            Window* child = sender ? Env().Find(sender) : nullptr;
            if (child && GetDlgCtrlID(sender) == LOWORD(wparam))
                child->OnCommand(HIWORD(wparam));
            return true;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            Window* child = Env().Find(item.hwndItem);
            if (!child || !child->OnDrawItem(item))
                return false;
            result = TRUE;
            return true;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN: {
            Window* child = Env().Find(reinterpret_cast<HWND>(lparam));
            HBRUSH brush = child ? child->OnCtlColor(reinterpret_cast<HDC>(wparam)) : nullptr;
            if (!brush)
                return false;
            result = reinterpret_cast<LRESULT>(brush);
            return true;
        }
        default:
            return false;
    }
}

void ContainerWindow::Paint() {
    base::PaintScope paint(Handle());
    PaintFrame(paint.dc());
    for (auto& peer : windowless_)
        peer->Paint(paint.dc());
}

ContainerPeer::ContainerPeer(Control& control, PeerEnvironment& env, const ContainerArgs& args)
    : ContainerWindow(control, env) {
    Create(args);
}

void ContainerPeer::VisibleChanged() {
    if (Model().Visible())
        FillNow();
    if (Model().Kind() == ControlKind::kTabSheet && Model().Visible()) {
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    ApplyVisible();
}

void ContainerPeer::PaintFrame(HDC dc) {
    // The page control draws the raised frame of a tab control's page area; its pages lie inside.
    if (Model().Kind() != ControlKind::kPageControl)
        return;
    RECT client;
    GetClientRect(Handle(), &client);
    DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
}

}  // namespace forms::win32
