#pragma once
// Controls that are the system's own window classes: push buttons (BUTTON), static texts
// (STATIC) and the edit box (EDIT), so tools outside the program read them as usual.

#include <windows.h>

#include "forms/win32/window.h"

namespace forms::win32 {

// What a standard control is created with.
struct ControlArgs {
    HWND parent = nullptr;
    RECT rect{};  // in the parent's client area, already scaled
    int id = 0;
};

class StandardControlPeer : public Window, public ControlPeer {
public:
    StandardControlPeer(Control& control, PeerEnvironment& env) : Window(control, env) {}

    void CaptionChanged() override { ApplyCaption(); }
    void EnabledChanged() override { ApplyEnabled(); }
    void VisibleChanged() override { ApplyVisible(); }

protected:
    void Create(const wchar_t* class_name, DWORD style, DWORD ex_style, const ControlArgs& args);
};

class ButtonPeer : public StandardControlPeer {
public:
    ButtonPeer(Control& control, PeerEnvironment& env, const ControlArgs& args);
    void OnCommand(WORD code) override;
    bool PressesOnEnter() const override { return true; }
};

class StaticTextPeer : public StandardControlPeer {
public:
    StaticTextPeer(Control& control, PeerEnvironment& env, const ControlArgs& args);
    ~StaticTextPeer() override;
    // The deployment sets the progress line hundreds of times inside one handler: the latest
    // text is painted within a frame.
    void CaptionChanged() override;
    HBRUSH OnCtlColor(HDC dc) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void FitToText();
    // A text that changes many times a second stays in the model: the window answers
    // WM_GETTEXT and WM_GETTEXTLENGTH from it, so tools outside the program still read it, and
    // setting it costs no call to the window system.
    void KeepTextInModel();
    static LRESULT CALLBACK KeptTextProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    bool AnswerTextQuery(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

    RECT design_rect_;
    // Invalidated since it last painted.
    bool waits_for_paint_ = false;
    // The system's procedure, while KeptTextProcedure stands before it.
    WNDPROC system_procedure_ = nullptr;
};

// The edit box only shows a text the program sets: the wizard never enables it, so the user
// cannot type in it and nothing flows back to the model.
class EditPeer : public StandardControlPeer {
public:
    EditPeer(Control& control, PeerEnvironment& env, const ControlArgs& args);
    void CaptionChanged() override;
};

}  // namespace forms::win32
