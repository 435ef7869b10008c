#include "location/registry.h"

#include <gtest/gtest.h>

#include <functional>

#include "test_support/fakes.h"

namespace {

using location::RegistryRoot;
using test_support::MemoryRegistry;

// The key is asked for with all access; for reading only when, and only when, that is denied.
TEST(OpenHostKey, AsksForReadingOnlyWhenAllAccessIsDenied) {
    const struct {
        const char* what;
        std::function<void(MemoryRegistry&)> setup;
        bool opened;
        std::vector<std::uint32_t> masks;
    } cases[] = {
        {"a key users may write", [](MemoryRegistry&) {}, true, {0xF003F}},
        {"a key users may only read",
         [](MemoryRegistry& r) { r.MakeReadOnly("ArSorvanik"); },
         true,
         {0xF003F, 0x20019}},
        {"a key users may not open", [](MemoryRegistry& r) { r.DenyAccess("ArSorvanik"); }, false, {0xF003F, 0x20019}},
    };
    for (const auto& c : cases) {
        MemoryRegistry api;
        api.SetValue(RegistryRoot::kCurrentUser, "ArSorvanik", "Lokalizacja",
                     {location::kRegSz, MemoryRegistry::Utf16("C:\\S")});
        c.setup(api);
        {
            const auto key = location::OpenHostKey(api, RegistryRoot::kCurrentUser, "ArSorvanik");
            EXPECT_EQ(key != nullptr, c.opened) << c.what;
            if (key) {
                EXPECT_EQ(location::ReadString(*key, "Lokalizacja"), "C:\\S") << c.what;
            }
        }
        EXPECT_EQ(api.access_masks, c.masks) << c.what;
        EXPECT_EQ(api.open_keys, 0) << c.what << ": the key is closed";
    }
    MemoryRegistry none;
    EXPECT_EQ(location::OpenHostKey(none, RegistryRoot::kCurrentUser, "ArSorvanik"), nullptr);
    EXPECT_EQ(none.access_masks, std::vector<std::uint32_t>{0xF003F}) << "a missing key is not asked for again";
}

TEST(ReadString, ReadsStringTypesAndRejectsTheRestWithTheirOwnMessages) {
    const struct {
        const char* what;
        MemoryRegistry::Value value;
        bool fetch_fails;
        std::optional<std::string> text;
        std::string error;
    } cases[] = {
        {"REG_SZ", {location::kRegSz, MemoryRegistry::Utf16("C:\\Łódź")}, false, "C:\\Łódź", ""},
        {"REG_EXPAND_SZ", {location::kRegExpandSz, MemoryRegistry::Utf16("%X%\\S")}, false, "%X%\\S", ""},
        {"no data, whatever the type", {location::kRegDword, {}}, false, "", ""},
        {"REG_DWORD", {location::kRegDword, {1, 0, 0, 0}}, false, {}, "Invalid data type for 'Lokalizacja'"},
        {"data that cannot be fetched",
         {location::kRegSz, MemoryRegistry::Utf16("C:\\x")},
         true,
         {},
         "Failed to get data for 'Lokalizacja'"},
        {"a wrong type is named first", {location::kRegBinary, {1}}, true, {}, "Invalid data type for 'Lokalizacja'"},
    };
    for (const auto& c : cases) {
        MemoryRegistry api;
        api.SetValue(RegistryRoot::kCurrentUser, "K", "Lokalizacja", c.value);
        if (c.fetch_fails)
            api.FailDataFetch();
        const auto key = location::OpenHostKey(api, RegistryRoot::kCurrentUser, "K");
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(location::ReadString(*key, "Andere"), std::nullopt) << "a missing value is absent";
        if (c.error.empty()) {
            EXPECT_EQ(location::ReadString(*key, "Lokalizacja"), c.text) << c.what;
            continue;
        }
        try {
            location::ReadString(*key, "Lokalizacja");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const location::RegistryError& e) {
            EXPECT_EQ(e.what(), c.error) << c.what;
        }
    }
}

TEST(DecodeRegistryString, StopsAtTheFirstNulAndKeepsEveryLetter) {
    EXPECT_EQ(location::DecodeRegistryString(MemoryRegistry::Utf16("C:\\Łódź\\Żółw")), "C:\\Łódź\\Żółw");
    EXPECT_EQ(location::DecodeRegistryString(MemoryRegistry::Utf16(std::string("C:\\A\0C:\\B", 9))), "C:\\A");
    EXPECT_EQ(location::DecodeRegistryString(MemoryRegistry::Utf16("C:\\A", false)), "C:\\A");
    EXPECT_EQ(location::DecodeRegistryString({0x41, 0x00, 0x42}), "A") << "an odd last byte is not a character";
    // A name may hold a surrogate without its partner; replacing it would name another folder.
    EXPECT_EQ(location::DecodeRegistryString({0x43, 0x00, 0x3A, 0x00, 0x5C, 0x00, 0x00, 0xD8, 0x78, 0x00}),
              "C:\\\xED\xA0\x80x");
}

}  // namespace
