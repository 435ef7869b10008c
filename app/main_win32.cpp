// The program's entry. Takes nothing from the command line or the environment, and ends with 0.

#include <windows.h>

#include <exception>

#include "app/single_instance_win32.h"
#include "app/startup_win32.h"
#include "forms/application.h"
#include "forms/win32/error_box_win32.h"
#include "product.h"

namespace {

// Start-up itself failed (a window or a resource could not be made): say so and end. The
// message is shaped as the error box shapes it, so that saying so cannot fail in turn.
void ShowStartupFailure(const char* message) noexcept {
    try {
        forms::win32::MessageErrorBox().Show(INSTALATOR_NAME, forms::ErrorBoxMessage(message));
    } catch (...) {
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const app::SingleInstance copy;
    if (!copy.First()) {
        app::SingleInstance::BringFirstToFront();
        return 0;
    }
    try {
        app::RunProgram(instance);
    } catch (const std::exception& e) {
        ShowStartupFailure(e.what());
    } catch (...) {
        ShowStartupFailure(forms::kUnknownErrorMessage);
    }
    return 0;
}
