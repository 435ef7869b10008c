#pragma once
// A top-level form. It knows whether it is on screen (page events fire only then), which
// control has the focus when it is first shown, and how to close.

#include <functional>

#include "forms/control.h"

namespace forms {

class Application;

class FormPeer : public ControlPeer {
public:
    virtual void FocusRequested(Control& control) = 0;
    virtual void CloseRequested() = 0;
    // A close was asked for while a modal box is open: the box is what the user must answer.
    virtual void ModalBoxToFront() = 0;
    // The form's result is on screen now: keys typed before this moment may still move the
    // focus, but none may close the form or press a button.
    virtual void ResultShown() = 0;
    // Another page is on screen now: what the user began to press before was meant for the
    // page that was there.
    virtual void PageShown() = 0;
};

class Form;

// What a form needs of the application that made it. The application gives itself when it
// creates the form, so the form needs to know nothing more of it.
class FormHost {
public:
    // A modal box is open: no click runs, and a close only brings the box to the front.
    virtual bool InModal() const = 0;
    // Runs an event handler; an error that escapes it goes to the error box.
    virtual void RunGuarded(const std::function<void()>& work) = 0;
    // The form has closed; closing the main form ends the application.
    virtual void FormClosed(const Form& form) = 0;

protected:
    ~FormHost() = default;
};

class Form : public Control, private EventRunner {
public:
    Form(Application& application, Design design);

    Application& App() const { return application_; }

    // From now on the form is on screen, and its pages' events fire.
    void MarkShown();

    Control* ActiveControl() const { return active_control_; }
    void SetActiveControl(Control* control);

    // Closing asks no question: a form without a close-query handler always closes, and
    // closing the main form ends the application. While a modal box is open the form is
    // disabled, and like any window disabled by a modal box it does not close: the box comes
    // to the front and nothing else happens, so the box's answer is not thrown away.
    void Close();

    void AttachFormPeer(FormPeer* peer);

    // Called when a handler that ran long (the deployment) has put its result on the form. Keys
    // typed blind while it ran are still read afterwards, but none of them may close the form or
    // press a button: the user has not seen what they would be answering.
    void MarkResultShown();

    std::function<void()> OnCreate;

private:
    friend class Application;
    void RunCreate();

    void RunClick(const std::function<void()>& handler) override;
    void RunPageEvent(const std::function<void()>& handler) override;
    // Told by a page control once its new page is the active one, its events run.
    void PageChanged() override;

    Application& application_;
    FormHost* host_ = nullptr;  // the application, given when it creates the form
    FormPeer* form_peer_ = nullptr;
    Control* active_control_ = nullptr;
    bool showing_ = false;
    bool closed_ = false;
};

}  // namespace forms
