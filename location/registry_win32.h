#pragma once
// The registry functions of Windows, through their W forms so a folder name in any letters
// comes through intact.

#include "location/registry.h"

namespace location {

class Win32RegistryApi : public RegistryApi {
public:
    Opened OpenKey(RegistryRoot root, std::string_view path, std::uint32_t access) override;
};

}  // namespace location
