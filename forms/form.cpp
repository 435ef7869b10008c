#include "forms/form.h"

#include "forms/application.h"

namespace forms {

Form::Form(Application& application, Design design)
    : Control(ControlKind::Form, nullptr, std::move(design)), application_(application) {}

void Form::RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        application_.ShowException(e);
    } catch (...) {
        application_.ShowUnknownException();
    }
}

void Form::MarkShown() {
    showing_ = true;
}

void Form::SetActiveControl(Control* control) {
    active_control_ = control;
    if (form_peer_ && control)
        form_peer_->FocusRequested(*control);
}

void Form::Close() {
    if (closed_)
        return;
    if (application_.InModal()) {
        if (form_peer_)
            form_peer_->ModalBoxToFront();
        return;
    }
    closed_ = true;
    showing_ = false;
    if (&application_.MainForm() == this)
        application_.Terminate();
    if (form_peer_)
        form_peer_->CloseRequested();
}

void Form::AttachFormPeer(FormPeer* peer) {
    form_peer_ = peer;
    AttachPeer(peer);
}

void Form::RunCreate() {
    if (OnCreate)
        RunGuarded(OnCreate);
}

}  // namespace forms
