#pragma once
// The shell's folder-browse dialog.

#include <windows.h>

#include <memory>
#include <optional>

#include "base/win32/com_apartment.h"
#include "forms/application.h"
#include "location/host_services.h"

namespace location {

class ShellLibrary;

// Runs on the user-interface thread, the one that made it. COM, which the dialog needs, is
// started there just before the first dialog and ended when this object goes, at the program's
// end: most runs never open the dialog and need not pay for starting COM.
class Win32FolderDialog : public FolderDialog {
public:
    Win32FolderDialog();
    ~Win32FolderDialog() override;
    Win32FolderDialog(const Win32FolderDialog&) = delete;
    Win32FolderDialog& operator=(const Win32FolderDialog&) = delete;

    // The application, whose modal scope the dialog is shown in, and the window that owns the
    // dialog; set once it exists. While the dialog is open every window of the program is disabled.
    void SetOwner(forms::Application& app, HWND owner) {
        app_ = &app;
        owner_ = owner;
    }

    // A confirmed folder whose path the shell cannot give (longer than MAX_PATH, say) comes back
    // as an empty path.
    std::optional<std::string> Choose(std::string_view prompt, std::string_view start_folder) override;

private:
    forms::Application* app_ = nullptr;
    HWND owner_ = nullptr;
    // Declared first, so that COM outlives the shell's library and everything the shell keeps.
    std::optional<base::ComApartment> com_;
    std::unique_ptr<ShellLibrary> shell_;
};

}  // namespace location
