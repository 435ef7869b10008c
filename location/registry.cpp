#include "location/registry.h"

#include "base/utf.h"

namespace location {

std::unique_ptr<RegistryKey> OpenHostKey(RegistryApi& api, RegistryRoot root, std::string_view path) {
    RegistryApi::Opened opened = api.OpenKey(root, path, kKeyAllAccess);
    if (!opened.key && opened.error == kErrorAccessDenied)
        opened = api.OpenKey(root, path, kKeyRead);
    return std::move(opened.key);
}

std::optional<std::string> ReadString(RegistryKey& key, std::string_view name) {
    const std::optional<RegistryKey::Value> value = key.Read(name);
    if (!value)
        return std::nullopt;
    if (value->fetched && value->data.empty())
        return std::string();
    if (value->type != kRegSz && value->type != kRegExpandSz)
        throw RegistryError("Invalid data type for '" + std::string(name) + "'");
    if (!value->fetched)
        throw RegistryError("Failed to get data for '" + std::string(name) + "'");
    return DecodeRegistryString(value->data);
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
