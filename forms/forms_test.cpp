#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/page_control.h"
#include "test_support/fakes.h"
#include "test_support/recording_peer.h"
#include "test_support/shown_texts.h"

namespace {

using forms::Design;

struct ThreePageForm : forms::Form {
    explicit ThreePageForm(forms::Application& app)
        : forms::Form(app, Design{.name = "Form"}),
          pages(this, {.name = "Pages"}),
          one(&pages, {.name = "One"}),
          two(&pages, {.name = "Two"}),
          three(&pages, {.name = "Three"}) {}
    forms::PageControl pages;
    forms::TabSheet one, two, three;
};

struct PageControlTest : testing::Test {
    test_support::RecordingErrorBox box;
    forms::Application app{box};
    ThreePageForm& form = app.CreateForm<ThreePageForm>();
    std::vector<std::string> log;

    void Record(forms::TabSheet& page) {
        page.OnShow = [this, &page] {
            log.push_back(page.Name() + " shown, active " + std::to_string(form.pages.ActivePageIndex()));
        };
        page.OnHide = [this, &page] {
            log.push_back(page.Name() + " hidden, active " + std::to_string(form.pages.ActivePageIndex()));
        };
    }
};

TEST_F(PageControlTest, OnlyTheActivePageIsVisibleFromTheStart) {
    EXPECT_TRUE(form.one.Visible());
    EXPECT_FALSE(form.two.Visible());
    EXPECT_FALSE(form.three.Visible());
    EXPECT_EQ(form.pages.PageCount(), 3);
}

// The form hears of the new page last, once it is the active one: input begun before then was
// meant for the page that was there.
struct PageShownLog : test_support::RecordingFormPeer {
    PageShownLog(ThreePageForm& form, std::vector<std::string>& log) : form(form), log(log) {
        form.AttachFormPeer(this);
    }
    ~PageShownLog() override { form.AttachFormPeer(nullptr); }
    void PageShown() override { log.push_back("page shown, active " + std::to_string(form.pages.ActivePageIndex())); }
    ThreePageForm& form;
    std::vector<std::string>& log;
};

TEST_F(PageControlTest, NewPageShowsFirstThenOldPageHidesThenIndexChanges) {
    for (auto* p : {&form.one, &form.two, &form.three})
        Record(*p);
    PageShownLog peer(form, log);
    form.MarkShown();
    form.pages.SetActivePageIndex(1);
    form.pages.SetActivePageIndex(1);
    form.pages.SetActivePageIndex(0);
    EXPECT_EQ(log, (std::vector<std::string>{"Two shown, active 0", "One hidden, active 0", "page shown, active 1",
                                             "One shown, active 1", "Two hidden, active 1", "page shown, active 0"}));
    EXPECT_EQ(form.pages.ActivePageIndex(), 0);
    EXPECT_TRUE(form.one.Visible());
    EXPECT_FALSE(form.two.Visible());
}

TEST_F(PageControlTest, NoPageEventsBeforeTheFormIsOnScreen) {
    Record(form.two);
    PageShownLog peer(form, log);
    form.pages.SetActivePageIndex(1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(form.two.Visible());
    EXPECT_EQ(form.pages.ActivePageIndex(), 1);
}

TEST_F(PageControlTest, AnErrorInAPageEventGoesToTheErrorBoxAndTheChangeCompletes) {
    app.SetTitle("Instalator");
    form.MarkShown();
    form.two.OnShow = [] { throw std::runtime_error("Invalid data type for 'Lokalizacja'"); };
    form.one.OnHide = [] { throw std::runtime_error("second"); };
    form.pages.SetActivePageIndex(1);
    EXPECT_EQ(form.pages.ActivePageIndex(), 1);
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0], (std::pair<std::string, std::string>{"Instalator", "Invalid data type for 'Lokalizacja'"}))
        << "a closing quote is below the full stop, so none is added";
    EXPECT_EQ(box.shown[1].second, "second.");
}

TEST(ErrorBoxMessage, AddsAFullStopOnlyAfterCharactersAboveIt) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Failed", "Failed."}, {"Done.", "Done."}, {"Why?", "Why?."}, {"list,", "list,"},
        {"end!", "end!"},      {"(x)", "(x)"},     {"a/", "a/."},     {"błąd", "błąd."},
        {"zażółć", "zażółć."}, {"", ""},           {"100%", "100%"},  {"x-", "x-"},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(forms::ErrorBoxMessage(message), shown) << message;
}

TEST(ErrorBoxMessage, AMessageThatWindowsCannotTakeBecomesTheUnknownError) {
    // Each of these would make the conversion to UTF-16 throw inside the box.
    const std::vector<std::string> malformed = {
        "\xff",                       // no UTF-8 at all
        "Brak pliku C:\\Dane\\\xc5",  // cut inside a character
        "\xc0\xaf",                   // an overlong "/"
        "\xed\xa0\xbd\xed\xb8\x80",   // a surrogate pair written as two characters
    };
    for (const auto& message : malformed)
        EXPECT_EQ(forms::ErrorBoxMessage(message), "Nieznany błąd.") << testing::PrintToString(message);
    // A lone surrogate is a name Windows can hold, so it is shown.
    EXPECT_EQ(forms::ErrorBoxMessage("C:\\\xed\xa0\xbd"), "C:\\\xed\xa0\xbd.");
}

TEST(ClickHandlers, ShowingAnEscapingErrorNeverThrowsItself) {
    test_support::RecordingErrorBox box;
    forms::Application app(box);
    app.SetTitle("Instalator");
    auto& form = app.CreateForm<ThreePageForm>();
    forms::Button button(&form, {.name = "B"});
    button.OnClick = [] { throw std::runtime_error("Nie ma \xff"); };
    EXPECT_NO_THROW(button.Click());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0], (std::pair<std::string, std::string>{"Instalator", "Nieznany błąd."}));

    // The box itself failing goes no further than the guard either, for both kinds of error.
    box.while_open = [] { throw std::runtime_error("the box failed"); };
    EXPECT_NO_THROW(button.Click());
    button.OnClick = [] { throw 42; };
    EXPECT_NO_THROW(button.Click());
    EXPECT_EQ(box.shown.size(), 3u);
    EXPECT_FALSE(app.Terminated());
}

TEST(ClickHandlers, AnEscapingErrorIsShownAndTheProgramGoesOn) {
    test_support::RecordingErrorBox box;
    forms::Application app(box);
    app.SetTitle("Instalator");
    auto& form = app.CreateForm<ThreePageForm>();
    forms::Button button(&form, {.name = "B"});
    button.OnClick = [] { throw 42; };
    button.Click();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].first, "Instalator");
    EXPECT_EQ(box.shown[0].second, std::string(test_support::shown::kUnknownError) + ".");
    EXPECT_FALSE(app.Terminated());
}

TEST_F(PageControlTest, AClickReachesItsHandlerOnlyWhenTheUserCouldReachTheControl) {
    form.MarkShown();
    forms::Panel panel(&form.three, {.name = "Panel"});
    struct Case {
        const char* what;
        forms::Control* parent;
        bool enabled, visible;
        int page;
        bool disabled_panel;
        bool runs;
    };
    const Case cases[] = {
        {"enabled and visible on the active page", &form.one, true, true, 0, false, true},
        {"disabled", &form.one, false, true, 0, false, false},
        {"hidden", &form.one, true, false, 0, false, false},
        {"on a page that is not shown", &form.two, true, true, 0, false, false},
        {"on a disabled panel", &panel, true, true, 2, true, false},
        {"on an enabled panel of the shown page", &panel, true, true, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.pages.SetActivePageIndex(c.page);
        panel.SetEnabled(!c.disabled_panel);
        forms::Button button(c.parent, {.name = "B", .enabled = c.enabled, .visible = c.visible});
        int runs = 0;
        button.OnClick = [&] { ++runs; };
        button.Click();
        EXPECT_EQ(runs, c.runs ? 1 : 0);
    }
}

TEST_F(PageControlTest, WhileAModalBoxIsOpenNoClickRunsAndACloseOnlyBringsTheBoxToTheFront) {
    test_support::RecordingFormPeer peer;
    form.AttachFormPeer(&peer);
    form.MarkShown();
    forms::Button button(&form.one, {.name = "B"});
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    // What the box's own message loop may dispatch while it is open: a click posted to a
    // button, the close box, a close from the taskbar.
    box.while_open = [&] {
        EXPECT_TRUE(app.InModal());
        button.Click();
        form.Close();
        form.Close();
    };
    form.pages.Page(1).OnShow = [] { throw std::runtime_error("Invalid data type for 'Lokalizacja'"); };
    form.pages.SetActivePageIndex(1);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(app.Terminated()) << "the main form is not closed";
    EXPECT_EQ(peer.calls, (std::vector<std::string>{"box to front", "box to front", "page shown"}));
    EXPECT_EQ(form.pages.ActivePageIndex(), 1) << "the page change completes";

    // Once the box has returned, the program acts again.
    EXPECT_FALSE(app.InModal());
    button.SetVisible(false);
    form.pages.SetActivePageIndex(0);
    button.SetVisible(true);
    button.Click();
    EXPECT_EQ(clicks, 1);
    form.Close();
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(peer.calls.back(), "close");
    form.AttachFormPeer(nullptr);
}

}  // namespace
