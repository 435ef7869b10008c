#pragma once
// Where the templates come from: the program's own resources.

#include <cstddef>
#include <memory>
#include <span>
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

}  // namespace deploy
