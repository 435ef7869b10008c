#include "forms/press_guard.h"

#include <cstdlib>

namespace forms {
namespace {

// The clock wraps (after 49 days for a millisecond tick); the difference of two readings does not.
std::int32_t Since(std::uint32_t earlier, std::uint32_t later) {
    return static_cast<std::int32_t>(later - earlier);
}

}  // namespace

bool PressGuard::MayAct(const InputEvent& event, const GestureLimits& limits) {
    const bool same = gesture_ && gesture_->source == event.source;
    switch (event.kind) {
        case InputEvent::Kind::kUp:
            if (same) {
                gesture_->held = false;
                gesture_->last = event.time;
            }
            return true;
        case InputEvent::Kind::kRepeat:
            // Without a gesture of its own, the key has been held since before we saw it go down:
            // in another window, before this one opened, or while another key was pressed.
            if (!same)
                gesture_ = Gesture{.source = event.source, .began_unseen = true};
            break;
        case InputEvent::Kind::kDown: {
            // A key that goes down again without having come up is held: its repeat, whether or
            // not the system marks it as one.
            const bool continues =
                same && (gesture_->held ||
                         (Since(gesture_->last, event.time) <= static_cast<std::int32_t>(limits.double_click_ms) &&
                          std::abs(event.x - gesture_->x) <= limits.double_click_width / 2 &&
                          std::abs(event.y - gesture_->y) <= limits.double_click_height / 2));
            if (!continues) {
                gesture_ = Gesture{.source = event.source, .began = event.time, .x = event.x, .y = event.y};
            }
            break;
        }
    }
    gesture_->held = true;
    gesture_->last = event.time;
    return !BeganBeforeChange();
}

bool PressGuard::BeganBeforeChange() const {
    if (!changed_at_)
        return false;
    return gesture_->began_unseen || Since(*changed_at_, gesture_->began) < 0;
}

}  // namespace forms
