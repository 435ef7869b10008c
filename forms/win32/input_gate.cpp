#include "forms/win32/input_gate.h"

#include <cstdint>
#include <optional>

namespace forms::win32 {
namespace {

// Keys that close the form or press a button: Enter, Space and Escape, and whatever is typed
// with Alt or F10 (Alt+F4, the window menu, a button's accelerator).
bool ClosesOrPresses(const MSG& msg) {
    switch (msg.message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
            return msg.wParam == VK_RETURN || msg.wParam == VK_SPACE || msg.wParam == VK_ESCAPE;
        case WM_CHAR:
            return msg.wParam == L'\r' || msg.wParam == L' ' || msg.wParam == 0x1B;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
            return true;
        default:
            return false;
    }
}

// Every press and release of a key or mouse button, as the guard against presses begun for an
// earlier page sees them: any of them may end a gesture.
// https://learn.microsoft.com/windows/win32/inputdev/about-keyboard-input#keystroke-message-flags
std::optional<InputEvent> InputOf(const MSG& msg) {
    const auto time = static_cast<std::uint32_t>(msg.time);
    const auto mouse = [&](InputEvent::Kind kind, int button) {
        return InputEvent{.kind = kind, .source = button, .time = time, .x = msg.pt.x, .y = msg.pt.y};
    };
    const auto key = [&](InputEvent::Kind kind) {
        return InputEvent{.kind = kind, .source = static_cast<int>(msg.wParam), .time = time};
    };
    switch (msg.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return mouse(InputEvent::Kind::kDown, VK_LBUTTON);
        case WM_LBUTTONUP:
            return mouse(InputEvent::Kind::kUp, VK_LBUTTON);
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            return mouse(InputEvent::Kind::kDown, msg.message <= WM_RBUTTONDBLCLK ? VK_RBUTTON : VK_MBUTTON);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Bit 30: the key was already down, so this is its auto-repeat.
            return key((msg.lParam & (1 << 30)) ? InputEvent::Kind::kRepeat : InputEvent::Kind::kDown);
        case WM_KEYUP:
        case WM_SYSKEYUP:
            return key(InputEvent::Kind::kUp);
        default:
            return std::nullopt;
    }
}

// The input that presses a button: the left mouse button, and Enter and Space on the focused one.
bool Presses(const InputEvent& input) {
    return input.source == VK_LBUTTON || input.source == VK_RETURN || input.source == VK_SPACE;
}

// The user's own double-click settings decide which presses make one gesture.
GestureLimits SystemGestureLimits() {
    return {.double_click_ms = GetDoubleClickTime(),
            .double_click_width = GetSystemMetrics(SM_CXDOUBLECLK),
            .double_click_height = GetSystemMetrics(SM_CYDOUBLECLK)};
}

}  // namespace

void InputGate::PageShown() {
    press_guard_.Changed(GetTickCount());
}

void InputGate::ResultShown() {
    result_shown_ = true;
    result_shown_at_ = GetTickCount();
}

// https://learn.microsoft.com/windows/win32/api/winuser/ns-winuser-msg
bool InputGate::TypedBeforeResult(const MSG& msg) const {
    if (!result_shown_ || !ClosesOrPresses(msg))
        return false;
    // The tick count wraps after 49 days; the difference of two readings does not.
    return static_cast<LONG>(msg.time - result_shown_at_) < 0;
}

bool InputGate::PressBegunEarlier(const MSG& msg) {
    if (msg.hwnd != form_ && !IsChild(form_, msg.hwnd))
        return false;
    const std::optional<InputEvent> input = InputOf(msg);
    return input && !press_guard_.MayAct(*input, SystemGestureLimits()) && Presses(*input);
}

}  // namespace forms::win32
