#pragma once
// The form's top-level window ("T" + the form's name, so "TForm1"), with a window for every
// windowed control of the form and a peer for every windowless one.

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "forms/form.h"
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
    FormWindow(Form& form, HWND owner, GdiCache& gdi);
    ~FormWindow() override;

    // Centres the window on the screen, shows it and focuses the form's active control; from
    // now on the form is on screen and its pages' events fire.
    void Show();

    // Enter presses the focused button and nothing else: called by the message loop before the
    // dialog manager sees the message. True when the message has been dealt with.
    bool PressFocusedButtonOnEnter(const MSG& msg);

protected:
    bool HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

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

    private:
        FormWindow& window_;
    };

    void BuildChildren(Control& parent, ContainerWindow& host);
    void AttachPeer(Control& control, ControlPeer* peer);
    void Focus(Control& control);
    void FocusFirst();
    void WakeLoop();

    void AssignIds(const Control& control, int& next_index);

    Form& form_;
    Link link_{*this};
    std::map<const Control*, int> ids_;
    std::map<const Control*, Window*> windows_;
    std::vector<Control*> attached_;
    std::vector<std::unique_ptr<Window>> peers_;
    HWND saved_focus_ = nullptr;
};

}  // namespace forms::win32
