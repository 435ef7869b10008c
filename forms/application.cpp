#include "forms/application.h"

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
        ShowException(e);
    } catch (...) {
        ShowUnknownException();
    }
}

void Application::ShowException(const std::exception& e) noexcept {
    try {
        const std::string message = ErrorBoxMessage(e.what());
        RunModal([&] { error_box_.Show(title_, message); });
    } catch (...) {
    }
}

void Application::ShowUnknownException() noexcept {
    try {
        RunModal([&] { error_box_.Show(title_, ErrorBoxMessage(kUnknownErrorMessage)); });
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

}  // namespace forms
