#pragma once
// The form's top-level window ("T" + the form's name, so "TForm1"), with a window for every
// windowed control of the form and a peer for every windowless one.

#include <windows.h>

#include <memory>
#include <span>
#include <vector>

#include "forms/form.h"
#include "forms/win32/container_window.h"
#include "forms/win32/input_gate.h"
#include "forms/win32/modal_win32.h"
#include "forms/win32/window.h"

namespace forms::win32 {

// Holds the environment so that it exists before the window base that refers to it.
struct EnvironmentHolder {
    EnvironmentHolder(Application& app, GdiCache& gdi) : env(app, gdi) {}
    PeerEnvironment env;
};

class FormWindow : private EnvironmentHolder, public ContainerWindow {
public:
    // owner: the application's window, so the form has no taskbar entry of its own.
    // ids: the window ID of every windowed control of the form.
    FormWindow(Form& form, HWND owner, GdiCache& gdi, std::span<const WindowId> ids);
    ~FormWindow() override;

    // Centres the window on the screen, shows it and focuses the form's active control; from
    // now on the form is on screen and its pages' events fire.
    void Show();
    // Makes the windows of the pages not shown yet. Until then a page makes its own windows
    // when it is first shown. Called once the form is on screen, as nothing on those pages is
    // seen before.
    void MakeHiddenPages();

    // Enter presses the focused button and nothing else: called by the message loop before the
    // dialog manager sees the message. True when the message has been dealt with.
    bool PressFocusedButtonOnEnter(const MSG& msg);

    // What the message loop asks before it dispatches a key or mouse message to the form.
    InputGate& Gate() { return gate_; }

protected:
    bool HandleOwnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

private:
    // The model's link to this window; the form peer interface has its own caption and state
    // notifications, which land here.
    class Link : public FormPeer {
    public:
        explicit Link(FormWindow& window) : window_(window) {}
        void CaptionChanged() override { window_.ApplyCaption(); }
        void EnabledChanged() override { window_.ApplyEnabled(); }
        void VisibleChanged() override {}
        void FocusRequested(Control& control) override { window_.Focus(control); }
        void CloseRequested() override { window_.WakeLoop(); }
        void ModalBoxToFront() override { BringModalBoxToFront(); }
        void ResultShown() override { window_.gate_.ResultShown(); }
        void PageShown() override { window_.gate_.PageShown(); }

    private:
        FormWindow& window_;
    };

    // Every control of the form with its peer. A windowed control's peer is owned here; a
    // windowless control's peer is owned by the container that paints it. The peers go before
    // the form's window, which takes their windows with it.
    struct Peer {
        Control* control = nullptr;
        std::unique_ptr<Window> window;  // null for a windowless control
    };

    void BuildChildren(Control& parent, ContainerWindow& host);
    int IdOf(const Control& control) const;
    void Focus(Control& control);
    void FocusFirst();
    void WakeLoop();

    Form& form_;
    std::span<const WindowId> ids_;
    Link link_{*this};
    std::vector<Peer> peers_;
    // Pages whose windows are still to be made.
    std::vector<ContainerWindow*> hidden_pages_;
    HWND saved_focus_ = nullptr;
    InputGate gate_{nullptr};  // given the form's window once it exists
};

}  // namespace forms::win32
