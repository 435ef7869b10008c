#pragma once
// Writes each template so that a failure part-way (disk full, an I/O error, a file held open)
// never leaves an empty or truncated template where a good one stood: the bytes go to a
// temporary file beside the target, which then replaces the target in one step.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "deploy/template_source.h"

namespace deploy {

// Ends the temporary file's name: a template's name ends in ".rtf", so none can clash with it.
inline constexpr std::string_view kTempSuffix = ".tv~";

// The file operations the safe write is built from; one set over Windows, one over the
// portable file system library for tests.
class FilePrimitives {
public:
    virtual ~FilePrimitives() = default;
    virtual void ResetAttributes(const std::string& path) noexcept = 0;
    // The temporary file for a target: in the same folder, so replacing the target is one step,
    // under a name that no template has.
    virtual std::string TempPathBeside(const std::string& target) = 0;
    // Creates or truncates the file, writes all bytes in one write and closes it; throws unless
    // every byte was written. Never creates a folder.
    virtual void WriteAll(const std::string& path, std::span<const std::byte> bytes) = 0;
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
    FilePrimitives& files_;
};

}  // namespace deploy
