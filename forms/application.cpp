#include "forms/application.h"

#include "base/utf.h"

namespace forms {

std::string ErrorBoxMessage(const std::string& message) {
    if (message.empty())
        return message;
    if (base::LastCodePoint(message) > U'.')
        return message + ".";
    return message;
}

void Application::ShowException(const std::exception& e) {
    error_box_.Show(title_, ErrorBoxMessage(e.what()));
}

void Application::ShowUnknownException() {
    error_box_.Show(title_, ErrorBoxMessage("Nieznany błąd"));
}

}  // namespace forms
