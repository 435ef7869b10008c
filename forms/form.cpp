#include "forms/form.h"

namespace forms {

Form::Form(Application& application, Design design)
    : Control(ControlKind::kForm, std::move(design), *this), application_(application) {}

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
    if (host_->InModal()) {
        if (form_peer_)
            form_peer_->ModalBoxToFront();
        return;
    }
    closed_ = true;
    showing_ = false;
    host_->FormClosed(*this);
    if (form_peer_)
        form_peer_->CloseRequested();
}

void Form::AttachFormPeer(FormPeer* peer) {
    form_peer_ = peer;
    AttachPeer(peer);
}

void Form::MarkResultShown() {
    if (form_peer_)
        form_peer_->ResultShown();
}

void Form::RunClick(const std::function<void()>& handler) {
    if (host_->InModal())
        return;
    host_->RunGuarded(handler);
}

void Form::RunPageEvent(const std::function<void()>& handler) {
    if (showing_)
        host_->RunGuarded(handler);
}

void Form::PageChanged() {
    if (showing_ && form_peer_)
        form_peer_->PageShown();
}

void Form::RunCreate() {
    if (OnCreate)
        host_->RunGuarded(OnCreate);
}

}  // namespace forms
