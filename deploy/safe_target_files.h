#pragma once
// Writes each template so that a failure part-way (disk full, an I/O error, a file held open)
// never leaves an empty or truncated template where a good one stood: the bytes go to a
// temporary file beside the target, which then replaces the target in one step.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "deploy/target_files.h"

namespace deploy {

// How many temporary names a target has: when something of the user's holds one name, the next
// is tried.
inline constexpr int kTempNameCount = 100;

// The n-th temporary name for a target, 0 <= n < kTempNameCount: the same folder (so replacing
// the target is one step) and the target's name with its last three characters replaced by
// "~NN". The name is then exactly as long as the target's, so any target a direct write could
// create, its temporary file can be created too; and since it ends in "~NN" it is never the name
// of a template. A file name of fewer than three characters gets "~NN" appended.
std::string TempNameFor(const std::string& target, int n);

// The file operations the safe write is built from; one set over Windows, one over the
// portable file system library for tests.
class FilePrimitives {
public:
    virtual ~FilePrimitives() = default;
    virtual void ResetAttributes(const std::string& path) noexcept = 0;
    // Creates a file under a name that nothing has yet, writes all bytes in one write and closes
    // it. Returns false, having touched nothing, when anything (file or folder) already has the
    // name. Throws on any other failure, after removing the file it created. Never creates a
    // folder.
    virtual bool WriteNew(const std::string& path, std::span<const std::byte> bytes) = 0;
    // Whether path is a plain file whose whole contents are the first bytes of `bytes` (all of
    // them, some of them, or none). Reads no more than bytes.size() + 1 bytes.
    virtual bool HoldsStartOf(const std::string& path, std::span<const std::byte> bytes) = 0;
    // Puts source in place of target in one step; throws when the target cannot be replaced.
    virtual void Replace(const std::string& source, const std::string& target) = 0;
    virtual void Remove(const std::string& path) noexcept = 0;
};

class SafeTargetFiles : public TargetFiles {
public:
    explicit SafeTargetFiles(FilePrimitives& files) : files_(files) {}
    void ResetAttributes(const std::string& path) noexcept override { files_.ResetAttributes(path); }
    void Write(const std::string& path, std::span<const std::byte> bytes) override;

private:
    // Writes the bytes under a free temporary name and returns it.
    std::string WriteTemporary(const std::string& target, std::span<const std::byte> bytes);

    FilePrimitives& files_;
};

}  // namespace deploy
