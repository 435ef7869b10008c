#include "location/host_location.h"

#include <gtest/gtest.h>

#include <functional>

#include "location/page2_texts.h"
#include "testing/recording_peer.h"
#include "testing/wizard_fixture.h"

namespace {

using location::RegistryRoot;
using testing_fakes::MemoryRegistry;
namespace texts = location::texts;

const std::string kNotFound(texts::kNotFound);
const std::string kPressNext(texts::kPressNext);
std::string FoundText(const std::string& folder) {
    return "Lokalizacja: " + folder + "\r" + kPressNext;
}

struct HostLocation : testing_fakes::WizardFixture {
    // Start-up, then Next to page 2.
    wizard::TForm1& ShowPage2() {
        Start();
        form->BitBtn2.Click();
        return *form;
    }
};

TEST_F(HostLocation, RegistryCases) {
    struct Case {
        const char* what;
        std::function<void(MemoryRegistry&)> setup;
        std::string host_dir;
        std::string text;
        bool next;
        int tag;
        std::string error;
    };
    auto value = [](std::uint32_t type, std::vector<std::uint8_t> data) {
        return [=](MemoryRegistry& r) {
            r.SetValue(RegistryRoot::CurrentUser, "ArSorvanik", "Lokalizacja", {type, data});
        };
    };
    const std::string invalid = "Invalid data type for 'Lokalizacja'";
    const Case cases[] = {
        {"REG_SZ", value(location::kRegSz, MemoryRegistry::Utf16("C:\\Sorvanik")), "C:\\Sorvanik",
         FoundText("C:\\Sorvanik"), true, 1, ""},
        {"Polish letters", value(location::kRegSz, MemoryRegistry::Utf16("D:\\Programy\\Łódź Ćma")),
         "D:\\Programy\\Łódź Ćma", FoundText("D:\\Programy\\Łódź Ćma"), true, 1, ""},
        {"trailing backslash kept", value(location::kRegSz, MemoryRegistry::Utf16("C:\\Sorvanik\\")), "C:\\Sorvanik\\",
         FoundText("C:\\Sorvanik\\"), true, 1, ""},
        {"REG_EXPAND_SZ not expanded", value(location::kRegExpandSz, MemoryRegistry::Utf16("%ProgramFiles%\\S")),
         "%ProgramFiles%\\S", FoundText("%ProgramFiles%\\S"), true, 1, ""},
        {"cut at a NUL", value(location::kRegSz, MemoryRegistry::Utf16(std::string("C:\\A\0C:\\B", 9))), "C:\\A",
         FoundText("C:\\A"), true, 1, ""},
        {"REG_SZ without data", value(location::kRegSz, {}), "", kNotFound, false, 1, ""},
        {"REG_DWORD without data", value(location::kRegDword, {}), "", kNotFound, false, 1, ""},
        {"REG_BINARY without data", value(location::kRegBinary, {}), "", kNotFound, false, 1, ""},
        {"REG_DWORD", value(location::kRegDword, {1, 0, 0, 0}), "", "Odnaleziono:", false, 0, invalid},
        {"REG_MULTI_SZ", value(location::kRegMultiSz, MemoryRegistry::Utf16("C:\\A")), "", "Odnaleziono:", false, 0,
         invalid},
        {"REG_BINARY", value(location::kRegBinary, {0x43, 0}), "", "Odnaleziono:", false, 0, invalid},
        {"key without the value", [](MemoryRegistry& r) { r.AddKey(RegistryRoot::CurrentUser, "ArSorvanik"); }, "",
         kNotFound, false, 1, ""},
        {"no key", [](MemoryRegistry&) {}, "", kNotFound, false, 1, ""},
        {"only under the machine hive",
         [](MemoryRegistry& r) {
             r.SetValue(RegistryRoot::LocalMachine, "ArSorvanik", "Lokalizacja",
                        {location::kRegSz, MemoryRegistry::Utf16("C:\\M")});
         },
         "", kNotFound, false, 1, ""},
        {"under Software",
         [](MemoryRegistry& r) {
             r.SetValue(RegistryRoot::CurrentUser, "Software\\ArSorvanik", "Lokalizacja",
                        {location::kRegSz, MemoryRegistry::Utf16("C:\\S")});
         },
         "", kNotFound, false, 1, ""},
        {"key that cannot be opened with all access",
         [](MemoryRegistry& r) {
             r.SetValue(RegistryRoot::CurrentUser, "ArSorvanik", "Lokalizacja",
                        {location::kRegSz, MemoryRegistry::Utf16("C:\\S")});
             r.DenyAllAccess("ArSorvanik");
         },
         "", kNotFound, false, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_fakes::WizardHarness fixture;
        c.setup(fixture.registry);
        fixture.Start();
        auto& form = *fixture.form;
        form.BitBtn2.Click();
        EXPECT_EQ(form.PageControl1.ActivePageIndex(), 1);
        EXPECT_EQ(form.HostDir(), c.host_dir);
        EXPECT_EQ(form.StaticText3.Caption(), c.text);
        EXPECT_EQ(form.BitBtn2.Enabled(), c.next);
        // Whenever no folder is known, the user is offered the browse button.
        EXPECT_EQ(form.Edit1.Visible(), c.host_dir.empty());
        EXPECT_EQ(form.BitBtn5.Visible(), c.host_dir.empty());
        EXPECT_FALSE(form.Edit1.Enabled());
        EXPECT_EQ(form.TabSheet2.Tag(), c.tag);
        EXPECT_EQ(fixture.registry.open_keys, 0) << "the key is closed";
        if (c.error.empty()) {
            EXPECT_TRUE(fixture.error_box.shown.empty());
        } else {
            ASSERT_EQ(fixture.error_box.shown.size(), 1u);
            EXPECT_EQ(fixture.error_box.shown[0].first, "Instalator");
            EXPECT_EQ(fixture.error_box.shown[0].second, c.error);
        }
    }
}

TEST_F(HostLocation, NotFoundChangesTheControlsInOrder) {
    Start();
    testing_fakes::ChangeLog log(*form);
    form->BitBtn2.Click();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"BitBtn1.Enabled=1", "TabSheet2.Visible=1",
                                                     "StaticText3.Caption=" + kNotFound, "BitBtn2.Enabled=0",
                                                     "Edit1.Visible=1", "BitBtn5.Visible=1", "TabSheet1.Visible=0"}));
}

TEST_F(HostLocation, ASecondShowingDoesNotReadTheRegistryAgain) {
    SetLocation("C:\\First");
    ShowPage2();
    SetLocation("C:\\Changed");
    form->BitBtn1.Click();
    form->BitBtn2.Click();
    EXPECT_EQ(form->HostDir(), "C:\\First");
    EXPECT_EQ(form->StaticText3.Caption(), FoundText("C:\\First"));
    EXPECT_EQ(registry.reads, 1);
}

TEST_F(HostLocation, ASearchErrorResetsThePageWhenLeftAndTheNextShowingSearchesAgain) {
    SetLocation("", location::kRegDword);
    registry.SetValue(RegistryRoot::CurrentUser, "ArSorvanik", "Lokalizacja", {location::kRegDword, {7, 0, 0, 0}});
    ShowPage2();
    ASSERT_EQ(error_box.shown.size(), 1u);
    form->BitBtn1.Click();  // back to page 1: the hide event resets the page
    EXPECT_FALSE(form->Edit1.Visible());
    EXPECT_FALSE(form->BitBtn5.Visible());
    EXPECT_EQ(form->StaticText3.Caption(), "");
    SetLocation("C:\\Fixed");
    form->BitBtn2.Click();
    EXPECT_EQ(form->HostDir(), "C:\\Fixed");
    EXPECT_EQ(form->TabSheet2.Tag(), 1);
    EXPECT_TRUE(form->BitBtn2.Enabled());
}

TEST_F(HostLocation, BrowseSequence) {
    files.exe_folder = "C:\\Pobrane";
    files.directories = {"C:\\Pobrane", "D:\\Sorvanik\\SZABLONY", "E:\\Inny\\SZABLONY", "R:\\SZABLONY"};
    ShowPage2();
    struct Step {
        const char* what;
        std::optional<std::string> answer;
        std::string host_dir;
        std::string edit;
        std::string text;
        bool next;
    };
    const Step steps[] = {
        {"cancel with nothing chosen", std::nullopt, "", "", kNotFound, false},
        {"confirmed empty path counts as cancel", std::string(), "", "", kNotFound, false},
        {"choose", "D:\\Sorvanik", "D:\\Sorvanik", "D:\\Sorvanik", kPressNext, true},
        {"cancel after a choice keeps it", std::nullopt, "D:\\Sorvanik", "D:\\Sorvanik", kPressNext, true},
        {"choose again", "E:\\Inny", "E:\\Inny", "E:\\Inny", kPressNext, true},
        {"drive root", "R:\\", "R:", "R:", kPressNext, true},
        {"folder without templates", "C:\\Windows", "", "C:\\Windows", std::string(texts::kNoTemplatesFolder), false},
        {"cancel then", std::nullopt, "", "", std::string(texts::kNoTemplatesFolder), false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        dialog.answers = {s.answer};
        form->BitBtn5.Click();
        EXPECT_EQ(form->HostDir(), s.host_dir);
        EXPECT_EQ(form->Edit1.Text(), s.edit);
        EXPECT_EQ(form->StaticText3.Caption(), s.text);
        EXPECT_EQ(form->BitBtn2.Enabled(), s.next);
        EXPECT_TRUE(form->BitBtn5.Visible());
        EXPECT_FALSE(form->Edit1.Enabled());
    }
    // The dialog always starts at the program's own folder, never at the chosen one.
    for (const auto& start : dialog.start_folders)
        EXPECT_EQ(start, "C:\\Pobrane");
    for (const auto& prompt : dialog.prompts)
        EXPECT_EQ(prompt, "Wybierz folder:");
    EXPECT_TRUE(error_box.shown.empty());
}

TEST_F(HostLocation, NoStartingSelectionWhenTheProgramsFolderIsGone) {
    files.exe_folder = "C:\\Gone";
    ShowPage2();
    dialog.answers = {std::nullopt};
    form->BitBtn5.Click();
    EXPECT_EQ(dialog.start_folders, std::vector<std::string>{""});
}

TEST_F(HostLocation, BackBeforeAnyChoiceThenNextKeepsNextDisabled) {
    ShowPage2();
    form->BitBtn1.Click();
    EXPECT_TRUE(form->BitBtn2.Enabled());
    form->BitBtn2.Click();
    EXPECT_EQ(form->PageControl1.ActivePageIndex(), 1);
    EXPECT_FALSE(form->BitBtn2.Enabled()) << "page 3 must not be reachable without a folder";
    EXPECT_TRUE(form->BitBtn5.Visible());
    EXPECT_EQ(registry.access_masks.size(), 1u);
}

}  // namespace
