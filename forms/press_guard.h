#pragma once
// Presses begun for what the window showed before. A button press changes the window at once (a
// new page, a result), and what lies under the mouse or has the focus next may be a button the
// user has not seen: page 2's Next lies where page 1's did, and keeps the focus. The second click
// of a double-click, a second quick Enter or the auto-repeat of a held key would then press it.
//
// So the guard sees every press as part of a gesture: a key or mouse button going down begins
// one, unless it is the same key or button as the gesture's and comes while that is still held or
// within the system's double-click time after its last event (for the mouse, within the
// double-click area too). An auto-repeat always belongs to the press it repeats. A press of any
// other key or button in between ends the gesture: a Tab between two Enters makes the second one
// deliberate. A gesture begun before the window last changed may act on nothing now; a press begun
// afterwards acts at once, with nothing to wait for.
//
// Portable: the times are the input's own milliseconds (they wrap), given by the platform.

#include <cstdint>
#include <optional>

namespace forms {

// How close two presses must be to make one gesture, as the system's double-click settings say.
struct GestureLimits {
    std::uint32_t double_click_ms = 500;
    int double_click_width = 4;  // the area around the first click in which a second one counts
    int double_click_height = 4;
};

struct InputEvent {
    enum class Kind {
        kDown,    // a key or button goes down
        kRepeat,  // a held key's auto-repeat
        kUp,
    };
    Kind kind = Kind::kDown;
    int source = 0;          // which key or mouse button, in the platform's codes
    std::uint32_t time = 0;  // milliseconds
    int x = 0;               // where on the screen, for a mouse button
    int y = 0;
};

class PressGuard {
public:
    // The window has shown something new (a page, a result) at this time.
    void Changed(std::uint32_t now) { changed_at_ = now; }

    // Whether the event may act on what the window shows now. Every event counts towards the
    // gestures that follow, also one that may not act. A release always may: it ends a press.
    bool MayAct(const InputEvent& event, const GestureLimits& limits);

private:
    struct Gesture {
        int source = 0;
        bool held = false;          // down, and not up again yet
        bool began_unseen = false;  // an auto-repeat of a press made before we were watching
        std::uint32_t began = 0;
        std::uint32_t last = 0;  // the last event of its key or button
        int x = 0;
        int y = 0;
    };
    bool BeganBeforeChange() const;

    std::optional<Gesture> gesture_;  // of the latest press
    std::optional<std::uint32_t> changed_at_;
};

}  // namespace forms
