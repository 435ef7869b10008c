#include "forms/application.h"

#include <exception>

#include "base/utf.h"

namespace forms {

std::string ErrorBoxMessage(const std::string& message) {
    try {
        base::ToUtf16(message);
    } catch (const base::EncodingError&) {
        return ErrorBoxMessage(kUnknownErrorMessage);
    }
    if (message.empty())
        return message;
    if (base::LastCodePoint(message) > U'.')
        return message + ".";
    return message;
}

void Application::RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        ShowError(e.what());
    } catch (...) {
        ShowError(kUnknownErrorMessage);
    }
}

void Application::FormClosed(const Form& form) {
    if (&MainForm() == &form)
        Terminate();
}

void Application::ShowError(const char* message) noexcept {
    try {
        const std::string shown = ErrorBoxMessage(message);
        RunModal([&] { error_box_.Show(title_, shown); });
    } catch (...) {
    }
}

void Application::RunModal(const std::function<void()>& box) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(modal_depth_);
    box();
}

void Application::ShowModalBox(const void* owner, const std::function<void()>& show) {
    if (modal_scope_) {
        modal_scope_->Run(owner, show);
    } else {
        show();
    }
}

}  // namespace forms
