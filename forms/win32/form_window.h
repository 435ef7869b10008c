#pragma once
// The form's top-level window ("T" + the form's name, so "TForm1"), with a window for every
// windowed control of the form and a peer for every windowless one.

#include <windows.h>

#include <memory>
#include <span>
#include <vector>

#include "forms/form.h"
#include "forms/press_guard.h"
#include "forms/win32/container_window.h"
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

    // Enter presses the focused button and nothing else: called by the message loop before the
    // dialog manager sees the message. True when the message has been dealt with.
    bool PressFocusedButtonOnEnter(const MSG& msg);

    // Keys typed before the form's result was shown that would close the form or press a
    // button: the message loop drops them. Tab and the other keys still act.
    bool TypedBeforeResult(const MSG& msg) const;

    // A click or an Enter or Space press that the user began before the page on screen was shown
    // (the second click of a double-click, a second quick Enter, a held key's auto-repeat): the
    // message loop drops it, so it presses nothing the user has not seen.
    bool PressBegunEarlier(const MSG& msg);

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
        void ResultShown() override { window_.MarkResultShown(); }
        void PageShown() override { window_.press_guard_.Changed(GetTickCount()); }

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
    void MarkResultShown();

    Form& form_;
    std::span<const WindowId> ids_;
    Link link_{*this};
    std::vector<Peer> peers_;
    HWND saved_focus_ = nullptr;
    bool result_shown_ = false;
    DWORD result_shown_at_ = 0;  // GetTickCount, the clock of MSG::time
    PressGuard press_guard_;
};

}  // namespace forms::win32
