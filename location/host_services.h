#pragma once
// What page 2 needs from the system besides the registry.

#include <optional>
#include <string>
#include <string_view>

namespace location {

class FolderDialog {
public:
    virtual ~FolderDialog() = default;
    // The shell's modal folder-browse dialog. start_folder, when not empty, is selected when
    // the dialog opens. Returns the confirmed file-system path, or nothing when cancelled.
    virtual std::optional<std::string> Choose(std::string_view prompt, std::string_view start_folder) = 0;
};

class HostFiles {
public:
    virtual ~HostFiles() = default;
    // The folder that holds the running program's executable, without a trailing backslash.
    virtual std::string OwnExecutableFolder() = 0;
    // False also for a path that gives no answer within a few seconds (a share that is not there).
    virtual bool DirectoryExists(std::string_view path) = 0;
};

}  // namespace location
