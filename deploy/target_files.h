#pragma once
// How the templates reach the disk.

#include <cstddef>
#include <span>
#include <string>

namespace deploy {

class TargetFiles {
public:
    virtual ~TargetFiles() = default;
    // Leaves only the archive attribute, so read-only, hidden and system files are overwritten
    // like any other. Best effort: the file may not exist yet.
    virtual void ResetAttributes(const std::string& path) noexcept = 0;
    // Creates or replaces the file with exactly these bytes; throws on any failure.
    virtual void Write(const std::string& path, std::span<const std::byte> bytes) = 0;
};

}  // namespace deploy
