#pragma once
// The shell's folder-browse dialog.

#include <functional>
#include <memory>

#include "location/host_services.h"

namespace location {

class ShellLibrary;

// The thread must have COM initialised, apartment-threaded, before the first Choose.
class Win32FolderDialog : public FolderDialog {
public:
    // owner: returns the window that owns the dialog when it opens. While the dialog is open
    // every window of the program is disabled.
    explicit Win32FolderDialog(std::function<void*()> owner);
    ~Win32FolderDialog() override;
    Win32FolderDialog(const Win32FolderDialog&) = delete;
    Win32FolderDialog& operator=(const Win32FolderDialog&) = delete;

    // A confirmed folder whose path the shell cannot give (longer than MAX_PATH, say) comes back
    // as an empty path.
    std::optional<std::string> Choose(std::string_view prompt, std::string_view start_folder) override;

private:
    std::function<void*()> owner_;
    std::unique_ptr<ShellLibrary> shell_;
};

}  // namespace location
