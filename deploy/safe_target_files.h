#pragma once
// Writes each template so that a failure part-way (disk full, an I/O error, a file held open)
// never leaves an empty or truncated template where a good one stood: the bytes go to a
// temporary file beside the target, which then replaces the target in one step.

#include <cstddef>
#include <span>
#include <string>

#include "deploy/template_source.h"

namespace deploy {

// The file operations the safe write is built from; one set over Windows, one over the
// portable file system library for tests.
class FilePrimitives {
public:
    virtual ~FilePrimitives() = default;
    virtual void ResetAttributes(const std::string& path) noexcept = 0;
    // Creates a new, empty, uniquely named file in the target's folder and returns its path.
    // Throws when that is impossible (no such folder, no rights). Never creates a folder.
    virtual std::string CreateTempBeside(const std::string& target) = 0;
    // Writes all bytes in one write and closes the file; throws unless every byte was written.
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
