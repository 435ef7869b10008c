#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/page_control.h"
#include "testing/fakes.h"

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
    testing_fakes::RecordingErrorBox box;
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

TEST_F(PageControlTest, NewPageShowsFirstThenOldPageHidesThenIndexChanges) {
    for (auto* p : {&form.one, &form.two, &form.three})
        Record(*p);
    form.MarkShown();
    form.pages.SetActivePageIndex(1);
    form.pages.SetActivePageIndex(0);
    EXPECT_EQ(log, (std::vector<std::string>{"Two shown, active 0", "One hidden, active 0", "One shown, active 1",
                                             "Two hidden, active 1"}));
    EXPECT_EQ(form.pages.ActivePageIndex(), 0);
    EXPECT_TRUE(form.one.Visible());
    EXPECT_FALSE(form.two.Visible());
}

TEST_F(PageControlTest, NoPageEventsBeforeTheFormIsOnScreen) {
    Record(form.two);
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

TEST(ClickHandlers, AnEscapingErrorIsShownAndTheProgramGoesOn) {
    testing_fakes::RecordingErrorBox box;
    forms::Application app(box);
    app.SetTitle("Instalator");
    auto& form = app.CreateForm<ThreePageForm>();
    forms::Button button(&form, {.name = "B"});
    button.OnClick = [] { throw 42; };
    button.Click();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].first, "Instalator");
    EXPECT_FALSE(app.Terminated());
}

}  // namespace
