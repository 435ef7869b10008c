#pragma once
// The registry functions of Windows, through their W forms so a folder name in any letters
// comes through intact.

#include "location/registry.h"

namespace location {

class Win32RegistryApi : public RegistryApi {
public:
    std::optional<Key> OpenKey(RegistryRoot root, std::string_view path, std::uint32_t access) override;
    void CloseKey(Key key) override;
    std::optional<ValueInfo> QueryValue(Key key, std::string_view name) override;
    bool ReadValueData(Key key, std::string_view name, std::vector<std::uint8_t>& data) override;
};

}  // namespace location
