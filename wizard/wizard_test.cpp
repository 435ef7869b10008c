#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "deploy/template_manifest.h"
#include "test_support/recording_peer.h"
#include "test_support/shown_texts.h"
#include "test_support/wizard_fixture.h"
#include "wizard/window_ids.h"

namespace {

namespace shown = test_support::shown;

struct WizardState : test_support::WizardHarness {
    struct State {
        int page;
        bool back, next, cancel;
        friend bool operator==(const State&, const State&) = default;
    };
    State Now() const {
        return {form->PageControl1.ActivePageIndex(), form->BitBtn1.Enabled(), form->BitBtn2.Enabled(),
                form->BitBtn3.Enabled()};
    }
};
struct Wizard : ::testing::Test, WizardState {};

void PrintTo(const WizardState::State& s, std::ostream* os) {
    *os << "page " << s.page + 1 << " back " << s.back << " next " << s.next << " cancel " << s.cancel;
}

TEST_F(Wizard, StartsOnPage1WithTheIntroductionAndNothingElseRun) {
    Start();
    EXPECT_EQ(Now(), (State{0, false, true, true}));
    EXPECT_EQ(form->StaticText2.Caption(), shown::kIntro);
    EXPECT_EQ(form->HostDir(), "");
    EXPECT_EQ(form->ActiveControl(), &form->BitBtn2);
    EXPECT_EQ(form->StaticText4.Caption(), " ");
    EXPECT_EQ(form->StaticText6.Caption(), "");
    EXPECT_FALSE(form->Edit1.Visible());
    EXPECT_FALSE(form->BitBtn5.Visible());
    EXPECT_TRUE(registry.access_masks.empty()) << "no page event fires while the form is built";
    EXPECT_EQ(app.Title(), shown::kAppTitle);
    EXPECT_EQ(&app.MainForm(), form);
}

// Every caption the window shows at start, the drawn labels of the side panel included.
TEST_F(Wizard, EveryControlShowsItsTextAtStart) {
    Start();
    const std::pair<const forms::Control*, std::string_view> cases[] = {
        {form, shown::kFormCaption},
        {&form->Label1, shown::kProductName},
        {&form->Label2, shown::kProductName},
        {&form->Label3, shown::kPanelHeading},
        {&form->Label4, shown::kMakerLine1},
        {&form->Label5, shown::kMakerLine2},
        {&form->Label6, shown::kMakerLine3},
        {&form->Label7, shown::kMakerLine4},
        {&form->Label8, shown::kPanelEditable},
        {&form->StaticText1, shown::kSearching},
        {&form->StaticText3, shown::kFoundHeading},
        {&form->BitBtn5, shown::kBrowse},
        {&form->BitBtn4, shown::kClose},
        {&form->BitBtn3, shown::kCancel},
        {&form->BitBtn1, shown::kBack},
        {&form->BitBtn2, shown::kNext},
    };
    for (const auto& [control, text] : cases)
        EXPECT_EQ(control->Caption(), text) << control->Name();
}

TEST_F(Wizard, StateTable) {
    using Action = std::function<void(WizardState&)>;
    const Action next = [](WizardState& w) { w.form->BitBtn2.Click(); };
    const Action back = [](WizardState& w) { w.form->BitBtn1.Click(); };
    const Action cancel = [](WizardState& w) { w.form->BitBtn3.Click(); };
    struct Case {
        const char* what;
        std::function<void(WizardState&)> setup;
        std::vector<Action> actions;
        State expected;
    };
    const auto found = [](WizardState& w) { w.SetLocation("C:\\S"); };
    const auto failing_run = [](WizardState& w) {
        w.SetLocation("C:\\S");
        w.targets.failing_path = "C:\\S\\SZABLONY\\AAA.rtf";
    };
    const auto nothing = [](WizardState&) {};
    const Case cases[] = {
        {"Next to page 2 with a location", found, {next}, {1, true, true, true}},
        {"Next to page 2 without a location", nothing, {next}, {1, true, false, true}},
        {"Next, Back", found, {next, back}, {0, false, true, true}},
        {"no location, Back", nothing, {next, back}, {0, false, true, true}},
        {"successful run", found, {next, next}, {2, false, false, false}},
        {"failed run", failing_run, {next, next}, {2, true, false, false}},
        {"failed run, Back", failing_run, {next, next, back}, {1, true, true, true}},
        {"failed run, Back, Next runs again", failing_run, {next, next, back, next}, {2, true, false, false}},
        // Clicks that reach disabled buttons, as messages posted to them do.
        {"successful run, then every disabled button",
         found,
         {next, next, next, next, back, cancel},
         {2, false, false, false}},
        {"no location, then Next", nothing, {next, next}, {1, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WizardState w;
        c.setup(w);
        w.Start();
        for (const auto& action : c.actions)
            action(w);
        EXPECT_EQ(w.Now(), c.expected);
        EXPECT_TRUE(w.error_box.shown.empty());
        EXPECT_FALSE(w.app.Terminated());
    }
}

TEST_F(Wizard, NextOnPage2RunsTheDeploymentBeforeThePageIsHiddenAndTheButtonsChange) {
    SetLocation("C:\\S");
    Start();
    form->BitBtn2.Click();
    std::vector<std::string> seen;
    auto deploy = form->TabSheet3.OnShow;
    form->TabSheet3.OnShow = [&] {
        seen.push_back("page 3 shown while active index is " + std::to_string(form->PageControl1.ActivePageIndex()));
        deploy();
    };
    test_support::ChangeLog log(*form);
    form->BitBtn2.Click();
    EXPECT_EQ(seen, std::vector<std::string>{"page 3 shown while active index is 1"});
    EXPECT_EQ(form->PageControl1.ActivePageIndex(), 2);
    EXPECT_EQ(targets.written.size(), deploy::TemplateManifest().size());
    // Page 3 shown and the whole run done (Back off first), then page 2 hidden, then Next and
    // Cancel off. (Back was already on, so enabling it again changes nothing.)
    ASSERT_GE(log.entries.size(), 5u);
    EXPECT_EQ(log.entries[0], "TabSheet3.Visible=1");
    EXPECT_EQ(log.entries[1], "BitBtn1.Enabled=0");
    const std::vector<std::string> tail(log.entries.end() - 3, log.entries.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"TabSheet2.Visible=0", "BitBtn2.Enabled=0", "BitBtn3.Enabled=0"}));
    EXPECT_EQ(form->StaticText6.Caption(), std::string(shown::kOpening) + "\r" + std::string(shown::kSuccess) + "\r\r" +
                                               std::string(shown::kNetworkReminder));
}

TEST_F(Wizard, CancelAndCloseEndTheProgramWithoutWriting) {
    for (int presses_of_next : {0, 1}) {
        WizardState w;
        w.SetLocation("C:\\S");
        w.Start();
        for (int i = 0; i < presses_of_next; ++i)
            w.form->BitBtn2.Click();
        w.form->BitBtn3.Click();
        EXPECT_TRUE(w.app.Terminated());
        EXPECT_TRUE(w.targets.order.empty());
    }
    WizardState w;
    w.SetLocation("C:\\S");
    w.Start();
    w.form->BitBtn2.Click();
    w.form->BitBtn2.Click();
    w.form->BitBtn4.Click();
    EXPECT_TRUE(w.app.Terminated());
}

TEST_F(Wizard, AnErrorInAPageEventIsShownAndTheNavigationGoesOn) {
    Start();
    form->TabSheet2.OnShow = [] { throw std::runtime_error("Access violation"); };
    form->BitBtn2.Click();
    ASSERT_EQ(error_box.shown.size(), 1u);
    EXPECT_EQ(error_box.shown[0], (std::pair<std::string, std::string>{"Instalator", "Access violation."}));
    EXPECT_EQ(Now(), (State{1, true, true, true}));
}

// Where the keyboard is after each step, as the window is told: the button the page leads on
// with, wherever the pressed one has been disabled; no request where the pressed one is still usable.
TEST(WizardFocus, EachPageFocusesTheButtonItLeadsOnWith) {
    struct FocusLog : test_support::RecordingFormPeer {
        void FocusRequested(forms::Control& control) override { calls.push_back(control.Name()); }
        void ResultShown() override {}
        void PageShown() override {}
    };
    enum Action { kNext, kBack };
    struct Case {
        const char* what;
        bool registered;
        const char* failing_path;
        std::vector<Action> actions;
        std::vector<std::string> focus;  // the focus requests of the last action
    };
    const Case cases[] = {
        {"page 2 with the registry's folder: Next keeps it", true, nullptr, {kNext}, {}},
        {"page 2 with a folder still to choose", false, nullptr, {kNext}, {"BitBtn5"}},
        {"after a successful run", true, nullptr, {kNext, kNext}, {"BitBtn4"}},
        {"after a failed run", true, "C:\\S\\SZABLONY\\AAA.rtf", {kNext, kNext}, {"BitBtn4"}},
        {"Back from a failed run: Back keeps it", true, "C:\\S\\SZABLONY\\AAA.rtf", {kNext, kNext, kBack}, {}},
        {"Back to page 1, where Back is disabled", true, nullptr, {kNext, kBack}, {"BitBtn2"}},
        {"Back to page 1 from a page with no folder", false, nullptr, {kNext, kBack}, {"BitBtn2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WizardState w;
        if (c.registered)
            w.SetLocation("C:\\S");
        if (c.failing_path)
            w.targets.failing_path = c.failing_path;
        w.Start();
        FocusLog peer;
        w.form->AttachFormPeer(&peer);
        for (Action action : c.actions) {
            peer.calls.clear();
            (action == kNext ? w.form->BitBtn2 : w.form->BitBtn1).Click();
        }
        EXPECT_EQ(peer.calls, c.focus);
        w.form->AttachFormPeer(nullptr);
    }
}

// Keys typed blind during the run are dropped only if they came before this mark, so it must
// come once per run, after the run has put its result on the page, and at no other time.
TEST_F(Wizard, TheResultIsMarkedShownOnceEachRunHasPutItOnThePage) {
    struct Peer : test_support::RecordingFormPeer {
        wizard::TForm1** form = nullptr;
        void ResultShown() override {
            RecordingFormPeer::ResultShown();
            texts.push_back((*form)->StaticText6.Caption());
        }
        std::vector<std::string> texts;
    };
    const std::string success = std::string(shown::kOpening) + "\r" + std::string(shown::kSuccess);
    const std::string failure = std::string(shown::kOpening) + "\r" + std::string(shown::kFailure);
    struct Case {
        const char* what;
        const char* failing_path;
        int runs;
        const std::string& text;
    };
    const Case cases[] = {
        {"successful run", nullptr, 1, success},
        {"failed run, Back, Next runs again", "C:\\S\\SZABLONY\\AAA.rtf", 2, failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WizardState w;
        w.SetLocation("C:\\S");
        if (c.failing_path)
            w.targets.failing_path = c.failing_path;
        w.Start();
        Peer peer;
        peer.form = &w.form;
        w.form->AttachFormPeer(&peer);
        w.form->BitBtn2.Click();
        EXPECT_TRUE(peer.texts.empty()) << "page 2 shows no result";
        w.form->BitBtn2.Click();
        for (int run = 1; run < c.runs; ++run) {
            w.form->BitBtn1.Click();
            w.form->BitBtn2.Click();
        }
        ASSERT_EQ(peer.texts.size(), static_cast<size_t>(c.runs));
        for (const std::string& text : peer.texts)
            EXPECT_EQ(text.substr(0, c.text.size()), c.text);
        w.form->AttachFormPeer(nullptr);
    }
}

// Tools outside the program find each window by its ID: every windowed control has one of its
// own, and the dialog manager's IDOK and IDCANCEL are no control's.
TEST_F(Wizard, EveryWindowedControlHasItsOwnWindowId) {
    Start();
    std::set<std::string> windowed;
    std::function<void(const forms::Control&)> collect = [&](const forms::Control& control) {
        for (const forms::Control* child : control.Children()) {
            if (forms::HasWindow(child->Kind()))
                windowed.insert(child->Name());
            collect(*child);
        }
    };
    collect(*form);
    std::set<std::string> named;
    std::set<int> ids;
    for (const forms::WindowId& entry : wizard::kWindowIds) {
        SCOPED_TRACE(std::string(entry.control));
        EXPECT_TRUE(windowed.count(std::string(entry.control))) << "names a windowed control of the form";
        EXPECT_TRUE(named.insert(std::string(entry.control)).second) << "once";
        EXPECT_TRUE(ids.insert(entry.id).second) << "an ID of its own";
        EXPECT_GT(entry.id, 2);
    }
    EXPECT_EQ(named, windowed);
}

}  // namespace
