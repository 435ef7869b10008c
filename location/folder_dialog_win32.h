#pragma once
// The shell's folder-browse dialog.

#include <windows.h>

#include <memory>

#include "location/host_services.h"

namespace location {

class ShellLibrary;

// The thread must have COM initialised, apartment-threaded, before the first Choose.
class Win32FolderDialog : public FolderDialog {
public:
    Win32FolderDialog();
    ~Win32FolderDialog() override;
    Win32FolderDialog(const Win32FolderDialog&) = delete;
    Win32FolderDialog& operator=(const Win32FolderDialog&) = delete;

    // The window that owns the dialog; set once it exists. While the dialog is open every
    // window of the program is disabled.
    void SetOwner(HWND owner) { owner_ = owner; }

    // A confirmed folder whose path the shell cannot give (longer than MAX_PATH, say) comes back
    // as an empty path.
    std::optional<std::string> Choose(std::string_view prompt, std::string_view start_folder) override;

private:
    HWND owner_ = nullptr;
    std::unique_ptr<ShellLibrary> shell_;
};

}  // namespace location
