#pragma once
// A window of our own class that holds other controls: the form, a panel, the page control and
// its pages. It paints its background and the windowless controls on it, and passes the
// notifications of its child controls (WM_COMMAND, WM_CTLCOLOR*) back to their peers.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/win32/window.h"
#include "forms/win32/windowless.h"

namespace forms::win32 {

// What a container window is created with.
struct ContainerArgs {
    const wchar_t* class_name = nullptr;
    HWND parent = nullptr;  // for the form: its owner
    RECT rect{};            // in the parent's client area (for the form: on the screen)
    DWORD style = 0;
    DWORD ex_style = 0;
    int id = 0;
};

class ContainerWindow : public Window {
public:
    ContainerWindow(Control& control, PeerEnvironment& env, WindowOwner owner = WindowOwner::kParent)
        : Window(control, env, owner) {}

    // Windowless controls, painted in the order they are added.
    void AddWindowless(std::unique_ptr<WindowlessPeer> peer);

    // Its children's windows are made by `fill`, later: when FillNow is called, or before the
    // container is first shown, whichever comes first.
    void FillLater(std::function<void()> fill) { fill_ = std::move(fill); }
    void FillNow();

protected:
    // Makes the window, which Handle() then gives.
    void Create(const ContainerArgs& args);
    // Messages a kind of container handles before the common ones; false: not handled.
    virtual bool HandleOwnMessage(UINT /*message*/, WPARAM /*wparam*/, LPARAM /*lparam*/, LRESULT& /*result*/) {
        return false;
    }
    // Drawn after the background and before the windowless controls.
    virtual void PaintFrame(HDC /*dc*/) {}

private:
    bool HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) final;
    bool HandleCommon(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
    void Paint();

    std::vector<std::unique_ptr<WindowlessPeer>> windowless_;
    std::function<void()> fill_;
};

// A panel, the page control or a page: a container that follows the model's state.
class ContainerPeer : public ContainerWindow, public ControlPeer {
public:
    ContainerPeer(Control& control, PeerEnvironment& env, const ContainerArgs& args);

    void CaptionChanged() override { ApplyCaption(); }
    void EnabledChanged() override { ApplyEnabled(); }
    // A page that is shown comes to the front: the old page is still visible while the new
    // one's show event runs, and the new one must be the one seen.
    void VisibleChanged() override;

protected:
    void PaintFrame(HDC dc) override;
};

// The window class a designer's library gives a control of this kind, which tools outside the
// program look for; empty for kinds that are not containers.
const wchar_t* ContainerClassName(ControlKind kind);

// Registers a container window class, or keeps it when it is registered already.
void RegisterContainerClass(HINSTANCE instance, const wchar_t* name);

}  // namespace forms::win32
