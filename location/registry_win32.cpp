#include "location/registry_win32.h"

#include <windows.h>

#include "base/win32/wide.h"

namespace location {
namespace {

HKEY ToHkey(RegistryApi::Key key) {
    return reinterpret_cast<HKEY>(key);
}

}  // namespace

// https://learn.microsoft.com/windows/win32/api/winreg/nf-winreg-regopenkeyexw
std::optional<RegistryApi::Key> Win32RegistryApi::OpenKey(RegistryRoot root,
                                                          std::string_view path,
                                                          std::uint32_t access) {
    const HKEY base = root == RegistryRoot::kCurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    HKEY key = nullptr;
    if (RegOpenKeyExW(base, base::Wide(path).c_str(), 0, access, &key) != ERROR_SUCCESS)
        return std::nullopt;
    return reinterpret_cast<Key>(key);
}

void Win32RegistryApi::CloseKey(Key key) {
    RegCloseKey(ToHkey(key));
}

// https://learn.microsoft.com/windows/win32/api/winreg/nf-winreg-regqueryvalueexw
std::optional<RegistryApi::ValueInfo> Win32RegistryApi::QueryValue(Key key, std::string_view name) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(ToHkey(key), base::Wide(name).c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return ValueInfo{type, size};
}

bool Win32RegistryApi::ReadValueData(Key key, std::string_view name, std::vector<std::uint8_t>& data) {
    DWORD type = 0;
    auto size = static_cast<DWORD>(data.size());
    const LONG result = RegQueryValueExW(ToHkey(key), base::Wide(name).c_str(), nullptr, &type, data.data(), &size);
    if (result != ERROR_SUCCESS)
        return false;
    data.resize(size);
    return true;
}

}  // namespace location
