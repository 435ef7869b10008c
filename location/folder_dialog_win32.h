#pragma once
// The shell's folder-browse dialog.

#include <functional>

#include "location/host_services.h"

namespace location {

class Win32FolderDialog : public FolderDialog {
public:
    // owner: returns the window that owns the dialog when it opens; the dialog disables it.
    explicit Win32FolderDialog(std::function<void*()> owner) : owner_(std::move(owner)) {}
    std::optional<std::string> Choose(std::string_view prompt, std::string_view start_folder) override;

private:
    std::function<void*()> owner_;
};

}  // namespace location
