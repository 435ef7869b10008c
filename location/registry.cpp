#include "location/registry.h"

#include "base/utf.h"

namespace location {

RegistryAccessor::RegistryAccessor(RegistryApi& api, RegistryRoot root, std::uint32_t access)
    : api_(api), root_(root), access_(access) {}

RegistryAccessor::~RegistryAccessor() {
    CloseCurrentKey();
}

void RegistryAccessor::CloseCurrentKey() {
    if (key_)
        api_.CloseKey(*key_);
    key_.reset();
}

bool RegistryAccessor::OpenExistingKey(std::string_view path) {
    CloseCurrentKey();
    key_ = api_.OpenKey(root_, path, access_);
    return key_.has_value();
}

bool RegistryAccessor::ValueExists(std::string_view name) {
    return key_ && api_.QueryValue(*key_, name).has_value();
}

std::string RegistryAccessor::ReadString(std::string_view name) {
    if (!key_)
        return {};
    const auto info = api_.QueryValue(*key_, name);
    if (!info || info->size == 0)
        return {};
    if (info->type != kRegSz && info->type != kRegExpandSz) {
        throw RegistryError("Invalid data type for '" + std::string(name) + "'");
    }
    std::vector<std::uint8_t> data(info->size);
    if (!api_.ReadValueData(*key_, name, data)) {
        throw RegistryError("Failed to get data for '" + std::string(name) + "'");
    }
    return DecodeRegistryString(data);
}

std::string DecodeRegistryString(const std::vector<std::uint8_t>& utf16le) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < utf16le.size(); i += 2) {
        const auto unit = static_cast<char16_t>(utf16le[i] | (utf16le[i + 1] << 8));
        if (unit == 0)
            break;
        text += unit;
    }
    return base::FromUtf16(text);
}

}  // namespace location
