#include "forms/application.h"

#include "forms/utf8.h"

namespace forms {

std::string ErrorBoxMessage(const std::string& message) {
    if (message.empty())
        return message;
    if (LastCodePoint(message) > U'.')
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
