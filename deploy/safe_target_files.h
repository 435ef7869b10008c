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
//
// Another copy of the program may write into the same folder at the same time (two users of one
// PC, or of one network folder). So a temporary file is held open from its creation until it has
// replaced its target or been removed: a file that someone holds is never taken for a leftover.
class FilePrimitives {
public:
    virtual ~FilePrimitives() = default;
    virtual void ResetAttributes(const std::string& path) noexcept = 0;
    // Creates a file under a name that nothing has yet, writes all bytes in one write and keeps
    // it held until Replace or Remove of that path. Returns false, having touched nothing, when
    // anything (file or folder) already has the name. Throws on any other failure, after
    // removing the file it created. Never creates a folder.
    virtual bool WriteNew(const std::string& path, std::span<const std::byte> bytes) = 0;
    // Removes path and says so when it is a leftover of a run that ended while writing these
    // bytes: a plain file that nobody holds open, whose whole contents are the first bytes of
    // `bytes` (all of them, some of them, or none). Anything else is left alone. Reads no more
    // than bytes.size() + 1 bytes.
    virtual bool RemoveLeftover(const std::string& path, std::span<const std::byte> bytes) = 0;
    // Puts the held file source in place of target in one step and lets it go; throws when the
    // target cannot be replaced, and source is then still held.
    virtual void Replace(const std::string& source, const std::string& target) = 0;
    // Removes the held file path and lets it go.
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
