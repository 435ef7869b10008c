#pragma once
// The shell's folder-browse dialog.

#include "location/host_services.h"

namespace location {

class Win32FolderDialog : public FolderDialog {
public:
    // owner: returns the window that owns the dialog when it opens (the application's window).
    explicit Win32FolderDialog(void* (*owner)()) : owner_(owner) {}
    std::optional<std::string> Choose(std::string_view prompt, std::string_view start_folder) override;

private:
    void* (*owner_)();
};

}  // namespace location
