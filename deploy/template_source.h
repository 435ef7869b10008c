#pragma once
// Where the templates come from (the program's own resources) and how they reach the disk.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace deploy {

// Read access to one template's bytes, without a copy of our own. Releasing the stream
// releases the template.
class TemplateStream {
public:
    virtual ~TemplateStream() = default;
    virtual std::span<const std::byte> Bytes() const = 0;
};

class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    // Throws when the template cannot be found or loaded.
    virtual std::unique_ptr<TemplateStream> Open(std::string_view resource_name) = 0;
};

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
