#include "location/registry_win32.h"

#include <windows.h>

#include "base/win32/scoped_handle.h"
#include "base/win32/wide.h"

namespace location {
namespace {

static_assert(kKeyAllAccess == KEY_ALL_ACCESS);
static_assert(kKeyRead == KEY_READ);
static_assert(kErrorSuccess == ERROR_SUCCESS);
static_assert(kErrorFileNotFound == ERROR_FILE_NOT_FOUND);
static_assert(kErrorAccessDenied == ERROR_ACCESS_DENIED);
static_assert(kRegNone == REG_NONE);
static_assert(kRegSz == REG_SZ);
static_assert(kRegExpandSz == REG_EXPAND_SZ);
static_assert(kRegBinary == REG_BINARY);
static_assert(kRegDword == REG_DWORD);
static_assert(kRegMultiSz == REG_MULTI_SZ);

class Win32Key : public RegistryKey {
public:
    explicit Win32Key(HKEY key) : key_(key) {}

    // https://learn.microsoft.com/windows/win32/api/winreg/nf-winreg-regqueryvalueexw
    std::optional<Value> Read(std::string_view name) override {
        const std::wstring wide = base::Wide(name);
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key_.get(), wide.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        Value value{.type = type, .data = std::vector<std::uint8_t>(size)};
        if (size == 0)
            return value;
        // Someone may write the value between the two questions: when it has grown, it is asked
        // for once more at its new size.
        for (int attempt = 0; attempt < 2; ++attempt) {
            size = static_cast<DWORD>(value.data.size());
            const LONG result = RegQueryValueExW(key_.get(), wide.c_str(), nullptr, &type, value.data.data(), &size);
            if (result == ERROR_SUCCESS) {
                value.type = type;
                value.data.resize(size);
                return value;
            }
            if (result != ERROR_MORE_DATA)
                break;
            value.data.resize(size);
        }
        value.fetched = false;
        return value;
    }

private:
    base::RegistryKey key_;
};

}  // namespace

// https://learn.microsoft.com/windows/win32/api/winreg/nf-winreg-regopenkeyexw
RegistryApi::Opened Win32RegistryApi::OpenKey(RegistryRoot root, std::string_view path, std::uint32_t access) {
    const HKEY base = root == RegistryRoot::kCurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    HKEY key = nullptr;
    const LONG error = RegOpenKeyExW(base, base::Wide(path).c_str(), 0, access, &key);
    if (error != ERROR_SUCCESS)
        return {.key = nullptr, .error = error};
    return {.key = std::make_unique<Win32Key>(key)};
}

}  // namespace location
