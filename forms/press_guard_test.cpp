#include "forms/press_guard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Kind = forms::InputEvent::Kind;

constexpr int kMouse = 1;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kSpace = 32;
const forms::GestureLimits kLimits{.double_click_ms = 500, .double_click_width = 4, .double_click_height = 4};

// One step of a case: the window shows something new, or an event with what the guard must say.
struct Step {
    std::optional<std::uint32_t> change;
    forms::InputEvent event;
    bool may_act = true;
};
Step Change(std::uint32_t at) {
    return {.change = at};
}
Step Down(int source, std::uint32_t at, bool may_act, int x = 0, int y = 0) {
    return {.event = {.kind = Kind::kDown, .source = source, .time = at, .x = x, .y = y}, .may_act = may_act};
}
Step Repeat(int source, std::uint32_t at, bool may_act) {
    return {.event = {.kind = Kind::kRepeat, .source = source, .time = at}, .may_act = may_act};
}
Step Up(int source, std::uint32_t at, int x = 0, int y = 0) {
    return {.event = {.kind = Kind::kUp, .source = source, .time = at, .x = x, .y = y}};
}

TEST(PressGuard, APressActsOnlyIfItsGestureBeganAfterTheWindowChanged) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"nothing shown since the start: every press acts", {Down(kMouse, 10, true), Up(kMouse, 60)}},
        {"double-click: its second click began with the first, before the new page",
         {Down(kMouse, 1000, true), Up(kMouse, 1080), Change(1090), Down(kMouse, 1250, false), Up(kMouse, 1320)}},
        {"triple-click: the third click too",
         {Down(kMouse, 1000, true), Up(kMouse, 1080), Change(1090), Down(kMouse, 1250, false), Up(kMouse, 1320),
          Down(kMouse, 1700, false)}},
        {"a click once the double-click time has passed acts at once",
         {Down(kMouse, 1000, true), Up(kMouse, 1080), Change(1090), Down(kMouse, 1581, true)}},
        {"a second click elsewhere on the screen is a gesture of its own",
         {Down(kMouse, 1000, true, 100, 100), Up(kMouse, 1080, 100, 100), Change(1090),
          Down(kMouse, 1250, true, 103, 100)}},
        {"a second click within the double-click area is not",
         {Down(kMouse, 1000, true, 100, 100), Up(kMouse, 1080, 100, 100), Change(1090),
          Down(kMouse, 1250, false, 102, 98)}},
        {"a click begun before the change, read after it",
         {Change(2000), Down(kMouse, 1990, false), Up(kMouse, 2050), Down(kMouse, 2600, true)}},
        {"a press made in the same millisecond as the change acts", {Change(2000), Down(kMouse, 2000, true)}},
        {"Enter twice quickly", {Down(kEnter, 1000, true), Change(1005), Up(kEnter, 1100), Down(kEnter, 1300, false)}},
        {"a Tab between two quick Enters makes the second one deliberate",
         {Down(kEnter, 1000, true), Change(1005), Up(kEnter, 1100), Down(kTab, 1200, true), Up(kTab, 1250),
          Down(kEnter, 1300, true)}},
        {"a click between two quick Enters too",
         {Down(kEnter, 1000, true), Change(1005), Up(kEnter, 1100), Down(kMouse, 1200, true), Up(kMouse, 1250),
          Down(kEnter, 1300, true)}},
        {"Enter held: its auto-repeats belong to the first press, however long",
         {Down(kEnter, 1000, true), Change(1005), Repeat(kEnter, 1500, false), Repeat(kEnter, 1533, false),
          Repeat(kEnter, 9000, false), Up(kEnter, 9010), Down(kEnter, 9600, true)}},
        {"a key that goes down again without coming up is held, repeat mark or not",
         {Down(kEnter, 1000, true), Change(1005), Down(kEnter, 1600, false), Down(kEnter, 1633, false),
          Down(kEnter, 5000, false), Up(kEnter, 5010), Down(kEnter, 5300, false), Up(kEnter, 5350),
          Down(kEnter, 5900, true)}},
        {"a held key's repeats before any change act, as they always have",
         {Down(kSpace, 1000, true), Repeat(kSpace, 1500, true)}},
        {"an auto-repeat of a press made before the window saw it, just after the clock wrapped",
         {Change(0xFFFFFF00u), Repeat(kEnter, 0x100, false), Repeat(kEnter, 0x121, false), Up(kEnter, 0x128),
          Down(kEnter, 0x600, true)}},
        {"each key is a gesture of its own: Space after Enter",
         {Down(kEnter, 1000, true), Change(1005), Up(kEnter, 1100), Down(kSpace, 1200, true)}},
        {"the clock wraps",
         {Down(kMouse, 0xFFFFFF00u, true), Up(kMouse, 0xFFFFFF80u), Change(0xFFFFFFF0u), Down(kMouse, 0x50, false),
          Up(kMouse, 0x90), Down(kMouse, 0x90 + 501, true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::PressGuard guard;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            if (step.change) {
                guard.Changed(*step.change);
                continue;
            }
            EXPECT_EQ(guard.MayAct(step.event, kLimits), step.may_act) << "step " << i;
        }
    }
}

}  // namespace
