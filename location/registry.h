#pragma once
// Reading the host's location from the registry: one open key, owned, that reads a value's type,
// size and data, and the rules by which the host's key is opened and its value read as a string.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace location {

enum class RegistryRoot { kCurrentUser, kLocalMachine };

// Windows' own values (registry_win32.cpp checks each against the SDK).
inline constexpr std::uint32_t kKeyAllAccess = 0xF003F;
inline constexpr std::uint32_t kKeyRead = 0x20019;
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorAccessDenied = 5;

// Value types as the registry stores them.
inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An open key, closed when its owner lets it go. One implementation is a Windows key, another a
// table in memory for tests. Names travel as UTF-8; string data comes back as raw UTF-16LE bytes.
class RegistryKey {
public:
    struct Value {
        std::uint32_t type = kRegNone;
        std::vector<std::uint8_t> data;
        // False when the value's type and size were given but its data then could not be.
        bool fetched = true;
    };

    virtual ~RegistryKey() = default;
    // Absent when the value does not exist.
    virtual std::optional<Value> Read(std::string_view name) = 0;
};

class RegistryApi {
public:
    struct Opened {
        std::unique_ptr<RegistryKey> key;  // null when the open failed
        long error = kErrorSuccess;        // why it failed, as Windows says
    };

    virtual ~RegistryApi() = default;
    // Opens path below root without creating it.
    virtual Opened OpenKey(RegistryRoot root, std::string_view path, std::uint32_t access) = 0;
};

// The host's key, opened with all access as the wizard has always opened it. Where
// an administrator has made the key read-only for users, that open is refused as access denied,
// though the key can be read: then, and only then, it is opened again for reading, since reading
// is all the wizard does. Null when there is no key or it cannot be opened at all.
std::unique_ptr<RegistryKey> OpenHostKey(RegistryApi& api, RegistryRoot root, std::string_view path);

// The value as a string: REG_SZ and REG_EXPAND_SZ data up to the first NUL, nothing expanded; an
// empty string for a value without data whatever its type; absent when there is no such value.
// Data of any other type throws RegistryError "Invalid data type for '<name>'", and data that
// cannot be fetched once its size is known "Failed to get data for '<name>'".
std::optional<std::string> ReadString(RegistryKey& key, std::string_view name);

// String data as UTF-8, cut at the first NUL character.
std::string DecodeRegistryString(const std::vector<std::uint8_t>& utf16le);

}  // namespace location
