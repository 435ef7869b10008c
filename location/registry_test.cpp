#include "location/registry.h"

#include <gtest/gtest.h>

#include "test_support/fakes.h"

namespace {

using location::RegistryRoot;
using test_support::MemoryRegistry;

TEST(RegistryAccessor, AFailedOpenLeavesNoKeyOpenAndTheValueAbsent) {
    MemoryRegistry api;
    api.AddKey(RegistryRoot::kCurrentUser, "Denied");
    api.DenyAllAccess("Denied");
    {
        location::RegistryAccessor accessor(api, RegistryRoot::kCurrentUser, location::kKeyAllAccess);
        EXPECT_FALSE(accessor.OpenExistingKey("Missing"));
        EXPECT_FALSE(accessor.ValueExists("Lokalizacja"));
        EXPECT_FALSE(accessor.OpenExistingKey("Denied"));
        EXPECT_EQ(api.open_keys, 0);
    }
    EXPECT_EQ(api.access_masks, (std::vector<std::uint32_t>{0xF003F, 0xF003F}));
}

TEST(RegistryAccessor, TheKeyIsClosedWhenTheAccessorGoesAwayAlsoAfterAnError) {
    MemoryRegistry api;
    api.SetValue(RegistryRoot::kCurrentUser, "K", "Lokalizacja", {location::kRegDword, {1, 0, 0, 0}});
    {
        location::RegistryAccessor accessor(api, RegistryRoot::kCurrentUser, location::kKeyAllAccess);
        ASSERT_TRUE(accessor.OpenExistingKey("K"));
        EXPECT_EQ(api.open_keys, 1);
        EXPECT_THROW(accessor.ReadString("Lokalizacja"), location::RegistryError);
    }
    EXPECT_EQ(api.open_keys, 0);
}

TEST(RegistryAccessor, DataThatCannotBeFetchedFailsWithItsOwnMessage) {
    MemoryRegistry api;
    api.SetValue(RegistryRoot::kCurrentUser, "K", "Lokalizacja", {location::kRegSz, MemoryRegistry::Utf16("C:\\x")});
    api.FailDataFetch();
    location::RegistryAccessor accessor(api, RegistryRoot::kCurrentUser, location::kKeyAllAccess);
    accessor.OpenExistingKey("K");
    try {
        accessor.ReadString("Lokalizacja");
        FAIL() << "no error";
    } catch (const location::RegistryError& e) {
        EXPECT_STREQ(e.what(), "Failed to get data for 'Lokalizacja'");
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
