#pragma once
// Reading the host's location from the registry, in the shape of a classic registry accessor:
// created for a root and an access mask, opens one key without creating it, tests whether a
// value exists and reads it as a string, and closes the key when it goes away.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace location {

enum class RegistryRoot { kCurrentUser, kLocalMachine };

inline constexpr std::uint32_t kKeyAllAccess = 0xF003F;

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

// The registry functions themselves: one implementation calls Windows, another is a table in
// memory for tests. Names travel as UTF-8; string data comes back as the raw UTF-16LE bytes.
class RegistryApi {
public:
    using Key = std::uintptr_t;
    struct ValueInfo {
        std::uint32_t type = kRegNone;
        std::uint32_t size = 0;  // in bytes
    };

    virtual ~RegistryApi() = default;
    virtual std::optional<Key> OpenKey(RegistryRoot root, std::string_view path, std::uint32_t access) = 0;
    virtual void CloseKey(Key key) = 0;
    // Absent when the value does not exist.
    virtual std::optional<ValueInfo> QueryValue(Key key, std::string_view name) = 0;
    // Fills data (already sized to the reported size); false when the data cannot be fetched.
    virtual bool ReadValueData(Key key, std::string_view name, std::vector<std::uint8_t>& data) = 0;
};

class RegistryAccessor {
public:
    RegistryAccessor(RegistryApi& api, RegistryRoot root, std::uint32_t access);
    ~RegistryAccessor();
    RegistryAccessor(const RegistryAccessor&) = delete;
    RegistryAccessor& operator=(const RegistryAccessor&) = delete;

    // Opens path below the root without creating it, with the access the accessor was made
    // for. A failed open leaves no key open.
    bool OpenExistingKey(std::string_view path);
    // False while no key is open.
    bool ValueExists(std::string_view name);
    // REG_SZ and REG_EXPAND_SZ data up to the first NUL, nothing expanded; an empty string for
    // a value without data whatever its type. Any other type throws RegistryError.
    std::string ReadString(std::string_view name);

private:
    void CloseCurrentKey();

    RegistryApi& api_;
    RegistryRoot root_;
    std::uint32_t access_;
    std::optional<RegistryApi::Key> key_;
};

// String data as UTF-8, cut at the first NUL character.
std::string DecodeRegistryString(const std::vector<std::uint8_t>& utf16le);

}  // namespace location
