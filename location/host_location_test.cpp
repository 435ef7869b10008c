#include "location/host_location.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "base/cp1250.h"
#include "base/utf.h"
#include "deploy/template_manifest.h"
#include "host/layout.h"
#include "location/host_folder.h"
#include "test_support/recording_peer.h"
#include "test_support/shown_texts.h"
#include "test_support/wizard_fixture.h"

namespace {

using location::RegistryRoot;
using test_support::MemoryRegistry;
namespace shown = test_support::shown;

const std::string kNotFound(shown::kNotFound);
const std::string kPressNext(shown::kPressNext);
const std::string kUnreadable(shown::kUnreadable);
const std::string kNoPath(shown::kNoPath);
const std::string kNoTemplatesFolder(shown::kNoTemplatesFolder);
std::string FoundText(const std::string& folder) {
    return std::string(shown::kLocationPrefix) + folder + "\r" + kPressNext;
}
// The part of a caption that a box too small for it may shorten.
std::string Shortenable(const forms::Control& control) {
    const forms::CaptionPart part = control.Shortenable();
    return control.Caption().substr(part.begin, part.length);
}

struct HostLocation : test_support::WizardFixture {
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
        std::string error;
    };
    auto value = [](std::uint32_t type, std::vector<std::uint8_t> data) {
        return [=](MemoryRegistry& r) {
            r.SetValue(RegistryRoot::kCurrentUser, "ArSorvanik", "Lokalizacja", {type, data});
        };
    };
    const std::string invalid(shown::kInvalidDataType);
    const Case cases[] = {
        {"REG_SZ", value(location::kRegSz, MemoryRegistry::Utf16("C:\\Sorvanik")), "C:\\Sorvanik",
         FoundText("C:\\Sorvanik"), true, ""},
        {"Polish letters", value(location::kRegSz, MemoryRegistry::Utf16("D:\\Programy\\Łódź Ćma")),
         "D:\\Programy\\Łódź Ćma", FoundText("D:\\Programy\\Łódź Ćma"), true, ""},
        {"trailing backslash kept", value(location::kRegSz, MemoryRegistry::Utf16("C:\\Sorvanik\\")), "C:\\Sorvanik\\",
         FoundText("C:\\Sorvanik\\"), true, ""},
        {"REG_EXPAND_SZ not expanded", value(location::kRegExpandSz, MemoryRegistry::Utf16("C:\\%Dir%\\S")),
         "C:\\%Dir%\\S", FoundText("C:\\%Dir%\\S"), true, ""},
        {"network path", value(location::kRegSz, MemoryRegistry::Utf16("\\\\serwer\\udział\\Sorvanik")),
         "\\\\serwer\\udział\\Sorvanik", FoundText("\\\\serwer\\udział\\Sorvanik"), true, ""},
        {"cut at a NUL", value(location::kRegSz, MemoryRegistry::Utf16(std::string("C:\\A\0C:\\B", 9))), "C:\\A",
         FoundText("C:\\A"), true, ""},
        // The static text would take "&D" as a mnemonic and show "C:\RD\Sorvanik".
        {"an ampersand is shown as it is", value(location::kRegSz, MemoryRegistry::Utf16("C:\\R&D\\Sorvanik")),
         "C:\\R&D\\Sorvanik", FoundText("C:\\R&&D\\Sorvanik"), true, ""},
        {"REG_SZ without data", value(location::kRegSz, {}), "", kNotFound, false, ""},
        {"REG_DWORD without data", value(location::kRegDword, {}), "", kNotFound, false, ""},
        {"REG_BINARY without data", value(location::kRegBinary, {}), "", kNotFound, false, ""},
        {"REG_DWORD", value(location::kRegDword, {1, 0, 0, 0}), "", kUnreadable, false, invalid},
        {"REG_MULTI_SZ", value(location::kRegMultiSz, MemoryRegistry::Utf16("C:\\A")), "", kUnreadable, false, invalid},
        {"REG_BINARY", value(location::kRegBinary, {0x43, 0}), "", kUnreadable, false, invalid},
        {"key without the value", [](MemoryRegistry& r) { r.AddKey(RegistryRoot::kCurrentUser, "ArSorvanik"); }, "",
         kNotFound, false, ""},
        {"no key", [](MemoryRegistry&) {}, "", kNotFound, false, ""},
        {"only under the machine hive",
         [](MemoryRegistry& r) {
             r.SetValue(RegistryRoot::kLocalMachine, "ArSorvanik", "Lokalizacja",
                        {location::kRegSz, MemoryRegistry::Utf16("C:\\M")});
         },
         "", kNotFound, false, ""},
        {"under Software",
         [](MemoryRegistry& r) {
             r.SetValue(RegistryRoot::kCurrentUser, "Software\\ArSorvanik", "Lokalizacja",
                        {location::kRegSz, MemoryRegistry::Utf16("C:\\S")});
         },
         "", kNotFound, false, ""},
        // An administrator's access list lets users read the key but not write it.
        {"key that can be read but not written",
         [](MemoryRegistry& r) {
             r.SetValue(RegistryRoot::kCurrentUser, "ArSorvanik", "Lokalizacja",
                        {location::kRegSz, MemoryRegistry::Utf16("C:\\S")});
             r.MakeReadOnly("ArSorvanik");
         },
         "C:\\S", FoundText("C:\\S"), true, ""},
        {"key that cannot be opened at all",
         [](MemoryRegistry& r) {
             r.SetValue(RegistryRoot::kCurrentUser, "ArSorvanik", "Lokalizacja",
                        {location::kRegSz, MemoryRegistry::Utf16("C:\\S")});
             r.DenyAccess("ArSorvanik");
         },
         "", kNotFound, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WizardHarness fixture;
        // Each folder a value above names is a host installation.
        for (const char* host : {"C:\\Sorvanik", "D:\\Programy\\Łódź Ćma", "C:\\Sorvanik\\", "C:\\%Dir%\\S",
                                 "\\\\serwer\\udział\\Sorvanik", "C:\\A", "C:\\R&D\\Sorvanik", "C:\\M", "C:\\S"})
            fixture.files.directories.insert(host::TemplatesFolderOf(host));
        c.setup(fixture.registry);
        fixture.Start();
        auto& form = *fixture.form;
        form.BitBtn2.Click();
        EXPECT_EQ(form.PageControl1.ActivePageIndex(), 1);
        EXPECT_EQ(form.HostDir(), c.host_dir);
        EXPECT_EQ(form.StaticText3.Caption(), c.text);
        // Only the folder may be shortened, as shown (ampersands doubled); a text without one keeps every character.
        EXPECT_EQ(Shortenable(form.StaticText3), forms::ShownAsIs(c.host_dir));
        EXPECT_EQ(form.BitBtn2.Enabled(), c.next);
        // Whenever no folder is known, the user is offered the browse button.
        EXPECT_EQ(form.Edit1.Visible(), c.host_dir.empty());
        EXPECT_EQ(form.BitBtn5.Visible(), c.host_dir.empty());
        EXPECT_FALSE(form.Edit1.Enabled());
        EXPECT_EQ(fixture.registry.open_keys, 0) << "the key is closed";
        if (c.error.empty()) {
            EXPECT_TRUE(fixture.error_box.shown.empty());
        } else {
            ASSERT_EQ(fixture.error_box.shown.size(), 1u);
            EXPECT_EQ(fixture.error_box.shown[0].first, shown::kAppTitle);
            EXPECT_EQ(fixture.error_box.shown[0].second, c.error);
        }
        // Whatever the search found, it is done: showing the page again neither reads the
        // registry nor reports its error again.
        const auto reads = fixture.registry.access_masks.size();
        const auto errors = fixture.error_box.shown.size();
        form.BitBtn1.Click();
        form.BitBtn2.Click();
        EXPECT_EQ(form.PageControl1.ActivePageIndex(), 1);
        EXPECT_EQ(fixture.registry.access_masks.size(), reads);
        EXPECT_EQ(fixture.error_box.shown.size(), errors);
    }
}

TEST(HostFolder, OnlyAFullPathNamesTheSameFolderWhereverTheProgramStarts) {
    struct Case {
        const char* path;
        bool full;
    };
    const Case cases[] = {
        {"C:\\Sorvanik", true},
        {"c:/Sorvanik", true},
        {"C:\\", true},
        {"\\\\serwer\\udział", true},
        {"\\\\?\\C:\\Sorvanik", true},
        {"Sorvanik", false},
        {"\\Sorvanik", false},
        {"C:Sorvanik", false},
        {"C:", false},
        {"%ProgramFiles%\\S", false},
        {"\\\\\\serwer", false},
        {"1:\\Sorvanik", false},
        {"..\\Sorvanik", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(location::IsFullPath(c.path), c.full) << c.path;
}

// The page-2 text for a registry folder that cannot be used, as the user must read it.
std::string RegistryFolderUnusable(const std::string& folder) {
    return std::string(test_support::shown::kRegistryFolderUnusableBefore) + folder +
           std::string(test_support::shown::kRegistryFolderUnusableAfter);
}

// The host moved or reinstalled elsewhere, a network drive not connected, a value that is no
// full path: the page names the registry's folder, offers the browse button and keeps Next off.
TEST_F(HostLocation, ARegistryFolderWithoutATemplatesFolderIsNotUsed) {
    struct Case {
        const char* what;
        std::string value;
        std::string shown;
    };
    const Case cases[] = {
        {"missing folder", "C:\\Przeniesiony", "C:\\Przeniesiony"},
        {"folder without SZABLONY, or SZABLONY a file", "C:\\Sorvanik\\Stary", "C:\\Sorvanik\\Stary"},
        {"relative, though the current folder holds SZABLONY", "Sorvanik", "Sorvanik"},
        {"rooted on the current drive", "\\Sorvanik", "\\Sorvanik"},
        {"relative to a drive's current folder", "C:Sorvanik", "C:Sorvanik"},
        {"unexpanded reference", "%ProgramFiles%\\Sorvanik", "%ProgramFiles%\\Sorvanik"},
        {"unreachable network share", "\\\\serwer\\udział\\Sorvanik", "\\\\serwer\\udział\\Sorvanik"},
        {"trailing space", "C:\\Sorvanik ", "C:\\Sorvanik "},
        {"ampersand", "C:\\R&D", "C:\\R&&D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WizardHarness w;
        w.files.directories = {"C:\\Sorvanik\\SZABLONY", "Sorvanik\\SZABLONY", "\\Sorvanik\\SZABLONY",
                               "C:Sorvanik\\SZABLONY", "%ProgramFiles%\\Sorvanik\\SZABLONY"};
        w.SetRegistryValue(c.value);
        w.Start();
        w.form->BitBtn2.Click();
        const auto& f = *w.form;
        EXPECT_EQ(f.PageControl1.ActivePageIndex(), 1);
        EXPECT_EQ(f.HostDir(), "");
        EXPECT_EQ(f.StaticText3.Caption(), RegistryFolderUnusable(c.shown));
        EXPECT_EQ(Shortenable(f.StaticText3), c.shown);
        EXPECT_FALSE(f.BitBtn2.Enabled());
        EXPECT_TRUE(f.BitBtn1.Enabled());
        EXPECT_TRUE(f.Edit1.Visible());
        EXPECT_TRUE(f.BitBtn5.Visible());
        EXPECT_EQ(f.Edit1.Text(), "");
        EXPECT_TRUE(w.error_box.shown.empty());
        EXPECT_EQ(f.TabSheet2.Tag(), 1);
    }
}

TEST_F(HostLocation, TheUnusableTextNamesTheFolderAndFitsCodePage1250) {
    const std::string text = RegistryFolderUnusable("C:\\Przeniesiony");
    EXPECT_NE(text.find("\"C:\\Przeniesiony\""), std::string::npos);
    EXPECT_NE(text.find("SZABLONY"), std::string::npos);
    EXPECT_NE(text.find("\"...\""), std::string::npos) << "names the button to use";
    for (const char32_t c : base::ToUtf32(text))
        EXPECT_TRUE(base::ToCp1250(c).has_value()) << static_cast<std::uint32_t>(c);
}

// What every later showing makes of the registry's folder, and of a folder chosen instead.
TEST_F(HostLocation, EachShowingChecksTheFolderAgainWithoutReadingTheRegistry) {
    const std::string moved = RegistryFolderUnusable("C:\\Sorvanik");
    const std::string no_templates(test_support::shown::kNoTemplatesFolder);
    const auto connect = [](test_support::WizardHarness& w) { w.files.directories.insert("C:\\Sorvanik\\SZABLONY"); };
    const auto remove = [](test_support::WizardHarness& w) { w.files.directories.erase("C:\\Sorvanik\\SZABLONY"); };
    const auto remove_chosen = [](test_support::WizardHarness& w) {
        w.files.directories.erase("D:\\Sorvanik\\SZABLONY");
    };
    const auto fail_run = [](test_support::WizardHarness& w) {
        w.targets.failing_path = "C:\\Sorvanik\\SZABLONY\\AAA.rtf";
    };
    const auto back = [](test_support::WizardHarness& w) { w.form->BitBtn1.Click(); };
    const auto next = [](test_support::WizardHarness& w) { w.form->BitBtn2.Click(); };
    const auto browse = [](test_support::WizardHarness& w) { w.form->BitBtn5.Click(); };
    using Step = std::function<void(test_support::WizardHarness&)>;
    struct Case {
        const char* what;
        bool installed;  // the registry's folder holds SZABLONY at the first showing
        std::vector<std::optional<std::string>> answers;
        std::vector<Step> steps;
        int page;
        std::string host_dir, text;
        bool next, browse_shown;
    };
    const Case cases[] = {
        {"page 1 and back: still not there", false, {}, {back, next}, 1, "", moved, false, true},
        {"page 1 and back after the drive was connected",
         false,
         {},
         {connect, back, next},
         1,
         "C:\\Sorvanik",
         FoundText("C:\\Sorvanik"),
         true,
         false},
        {"cancelled dialog, then connected",
         false,
         {std::nullopt},
         {browse, connect, back, next},
         1,
         "C:\\Sorvanik",
         FoundText("C:\\Sorvanik"),
         true,
         false},
        {"a folder chosen is kept though the registry's is connected",
         false,
         {"D:\\Sorvanik"},
         {browse, connect, back, next},
         1,
         "D:\\Sorvanik",
         kPressNext,
         true,
         true},
        {"chosen, then the run", false, {"D:\\Sorvanik"}, {browse, next}, 2, "D:\\Sorvanik", kPressNext, false, true},
        {"usable, the run fails, Back",
         true,
         {},
         {fail_run, next, back},
         1,
         "C:\\Sorvanik",
         FoundText("C:\\Sorvanik"),
         true,
         false},
        {"usable, the run fails, the folder goes, Back",
         true,
         {},
         {fail_run, next, remove, back},
         1,
         "",
         moved,
         false,
         true},
        {"chosen, the run fails, the folder goes, Back",
         false,
         {"D:\\Sorvanik"},
         {[](test_support::WizardHarness& w) { w.targets.failing_path = "D:\\Sorvanik\\SZABLONY\\AAA.rtf"; }, browse,
          next, remove_chosen, back},
         1,
         "",
         no_templates,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WizardHarness w;
        w.files.directories = {"D:\\Sorvanik\\SZABLONY"};
        if (c.installed)
            connect(w);
        w.SetRegistryValue("C:\\Sorvanik");
        w.dialog.answers = c.answers;
        w.Start();
        w.form->BitBtn2.Click();
        for (const auto& step : c.steps)
            step(w);
        const auto& f = *w.form;
        EXPECT_EQ(f.PageControl1.ActivePageIndex(), c.page);
        EXPECT_EQ(f.HostDir(), c.host_dir);
        EXPECT_EQ(f.StaticText3.Caption(), c.text);
        EXPECT_EQ(f.BitBtn2.Enabled(), c.next);
        EXPECT_EQ(f.BitBtn5.Visible(), c.browse_shown);
        EXPECT_EQ(f.Edit1.Visible(), c.browse_shown);
        EXPECT_EQ(w.registry.reads, 1);
        if (c.page == 2) {
            EXPECT_EQ(w.targets.written.size(), deploy::TemplateManifest().size());
        }
    }
}

TEST_F(HostLocation, NotFoundChangesTheControlsInOrder) {
    Start();
    test_support::ChangeLog log(*form);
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

TEST_F(HostLocation, AfterAnUnreadableValueEveryPathLeavesThePageConsistentAndTheErrorBoxComesOnce) {
    const auto next = [](wizard::TForm1& f) { f.BitBtn2.Click(); };
    const auto back = [](wizard::TForm1& f) { f.BitBtn1.Click(); };
    const auto browse = [](wizard::TForm1& f) { f.BitBtn5.Click(); };
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> answers;
        std::vector<std::function<void(wizard::TForm1&)>> actions;
        int page;
        std::string host_dir, text;
        bool next;
    };
    const Case cases[] = {
        {"as the error box leaves it", {}, {}, 1, "", kUnreadable, false},
        {"Back and Next again", {}, {back, next}, 1, "", kUnreadable, false},
        {"dialog cancelled", {std::nullopt}, {browse}, 1, "", kUnreadable, false},
        {"folder chosen", {"D:\\Sorvanik"}, {browse}, 1, "D:\\Sorvanik", kPressNext, true},
        {"folder chosen, Back and Next again",
         {"D:\\Sorvanik"},
         {browse, back, next},
         1,
         "D:\\Sorvanik",
         kPressNext,
         true},
        {"folder chosen, then the run", {"D:\\Sorvanik"}, {browse, next}, 2, "D:\\Sorvanik", kPressNext, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WizardHarness w;
        w.registry.SetValue(RegistryRoot::kCurrentUser, "ArSorvanik", "Lokalizacja",
                            {location::kRegDword, {7, 0, 0, 0}});
        w.files.directories = {"D:\\Sorvanik\\SZABLONY"};
        w.dialog.answers = c.answers;
        w.Start();
        w.form->BitBtn2.Click();
        // A value fixed in the meantime is not read: the search ran once.
        w.SetLocation("C:\\Fixed");
        for (const auto& action : c.actions)
            action(*w.form);
        const auto& f = *w.form;
        EXPECT_EQ(f.PageControl1.ActivePageIndex(), c.page);
        EXPECT_EQ(f.HostDir(), c.host_dir);
        EXPECT_EQ(f.StaticText3.Caption(), c.text);
        EXPECT_EQ(f.BitBtn2.Enabled(), c.next);
        EXPECT_TRUE(f.BitBtn5.Visible()) << "browsing stays possible";
        EXPECT_TRUE(f.Edit1.Visible());
        EXPECT_EQ(f.Edit1.Text(), c.host_dir);
        EXPECT_EQ(w.error_box.shown.size(), 1u);
        EXPECT_EQ(w.registry.access_masks.size(), 1u);
        if (c.page == 2) {
            EXPECT_EQ(w.targets.written.size(), deploy::TemplateManifest().size());
        }
    }
}

TEST_F(HostLocation, AnswersOfTheModalBoxesAreKeptWhateverArrivesWhileTheyAreOpen) {
    // While a box is open its own loop dispatches what reaches the program: a close from the
    // taskbar or the close box, clicks posted to the buttons behind it.
    const auto everything = [this] {
        form->Close();
        form->BitBtn3.Click();
        form->BitBtn1.Click();
        form->BitBtn2.Click();
        form->BitBtn5.Click();
    };
    registry.SetValue(RegistryRoot::kCurrentUser, "ArSorvanik", "Lokalizacja", {location::kRegDword, {7, 0, 0, 0}});
    error_box.while_open = everything;
    ShowPage2();
    files.directories = {"D:\\Sorvanik\\SZABLONY"};
    dialog.answers = {"D:\\Sorvanik"};
    dialog.while_open = everything;
    form->BitBtn5.Click();
    EXPECT_FALSE(app.Terminated()) << "the main form is not closed";
    EXPECT_EQ(form->PageControl1.ActivePageIndex(), 1);
    EXPECT_EQ(form->HostDir(), "D:\\Sorvanik") << "the folder just chosen is not thrown away";
    EXPECT_EQ(form->StaticText3.Caption(), kPressNext);
    EXPECT_TRUE(form->BitBtn2.Enabled());
    EXPECT_EQ(dialog.prompts.size(), 1u) << "no second dialog from inside the first";
    EXPECT_EQ(error_box.shown.size(), 1u);
    EXPECT_TRUE(targets.order.empty());
    // Once the boxes are gone, a close is a close.
    form->Close();
    EXPECT_TRUE(app.Terminated());
}

TEST_F(HostLocation, BrowseSequence) {
    files.exe_folder = "C:\\Pobrane";
    files.directories = {"C:\\Pobrane",       "D:\\Sorvanik\\SZABLONY",       "E:\\Inny\\SZABLONY", "R:\\SZABLONY",
                         "D:\\R&D\\SZABLONY", "F:\\Host\\SZABLONY\\SZABLONY", "F:\\Host\\SZABLONY"};
    const std::string taken_above = std::string(shown::kTemplatesFolderChosen) + "\r" + kPressNext;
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
        {"a folder whose path the shell cannot give", std::string(), "", "", kNoPath, false},
        {"cancel then", std::nullopt, "", "", kNoPath, false},
        {"choose", "D:\\Sorvanik", "D:\\Sorvanik", "D:\\Sorvanik", kPressNext, true},
        {"cancel after a choice keeps it", std::nullopt, "D:\\Sorvanik", "D:\\Sorvanik", kPressNext, true},
        {"choose again", "E:\\Inny", "E:\\Inny", "E:\\Inny", kPressNext, true},
        {"no path after a choice replaces it", std::string(), "", "", kNoPath, false},
        {"drive root", "R:\\", "R:", "R:", kPressNext, true},
        // An edit box shows an ampersand as it is: nothing to double there.
        {"ampersand", "D:\\R&D", "D:\\R&D", "D:\\R&D", kPressNext, true},
        {"folder without templates", "C:\\Windows", "", "C:\\Windows", kNoTemplatesFolder, false},
        {"cancel then", std::nullopt, "", "", kNoTemplatesFolder, false},
        // The host's own templates folder chosen: the folder above it is the host's.
        {"the host's SZABLONY", "D:\\Sorvanik\\SZABLONY", "D:\\Sorvanik", "D:\\Sorvanik", taken_above, true},
        {"cancel after it keeps it", std::nullopt, "D:\\Sorvanik", "D:\\Sorvanik", kPressNext, true},
        {"in other letters", "E:\\Inny\\Szablony", "E:\\Inny", "E:\\Inny", taken_above, true},
        {"at a drive's root", "R:\\SZABLONY", "R:", "R:", taken_above, true},
        {"a name that only begins so", "E:\\Inny\\SZABLONYstare", "", "E:\\Inny\\SZABLONYstare", kNoTemplatesFolder,
         false},
        {"a SZABLONY that holds its own is a host", "F:\\Host\\SZABLONY", "F:\\Host\\SZABLONY", "F:\\Host\\SZABLONY",
         kPressNext, true},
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
        EXPECT_EQ(prompt, shown::kBrowsePrompt);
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
