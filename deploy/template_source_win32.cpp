#include "deploy/template_source_win32.h"

#include <windows.h>

#include <string>

#include "base/win32/wide.h"
#include "deploy/failure.h"

namespace deploy {
namespace {

// A view of the resource's bytes in the loaded image: nothing is copied, and a module's
// resources need no freeing, so releasing the stream only drops the view.
class ResourceStream : public TemplateStream {
public:
    ResourceStream(const void* data, DWORD size) : bytes_(static_cast<const std::byte*>(data), size) {}
    std::span<const std::byte> Bytes() const override { return bytes_; }

private:
    std::span<const std::byte> bytes_;
};

}  // namespace

// https://learn.microsoft.com/windows/win32/api/winbase/nf-winbase-findresourcew
std::unique_ptr<TemplateStream> Win32ResourceTemplates::Open(std::string_view resource_name) {
    const std::wstring name = base::Wide(resource_name);
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC info = FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!info)
        Fail("resource not found:", resource_name);
    // No template is empty: a size of 0 is SizeofResource's failure, and writing it would put an
    // empty template in place of a good one and report success.
    const DWORD size = SizeofResource(module, info);
    HGLOBAL loaded = size ? LoadResource(module, info) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        Fail("resource cannot be loaded:", resource_name);
    return std::make_unique<ResourceStream>(data, size);
}

}  // namespace deploy
