#include "tools/wizdrive/input.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace wizdrive {
namespace {

const std::map<std::string, WORD> kKeys = {
    {"TAB", VK_TAB},   {"ENTER", VK_RETURN}, {"SPACE", VK_SPACE}, {"ESC", VK_ESCAPE}, {"F4", VK_F4},
    {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT},  {"UP", VK_UP},       {"DOWN", VK_DOWN},  {"PGUP", VK_PRIOR},
    {"PGDN", VK_NEXT}, {"CTRL", VK_CONTROL}, {"SHIFT", VK_SHIFT}, {"ALT", VK_MENU},   {"BACK", VK_BACK},
    {"HOME", VK_HOME}, {"END", VK_END},
};

INPUT Key(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

std::optional<std::vector<WORD>> ParseKeys(const std::string& spec) {
    std::vector<WORD> keys;
    std::stringstream parts(spec);
    for (std::string name; std::getline(parts, name, '+');) {
        if (auto it = kKeys.find(name); it != kKeys.end()) {
            keys.push_back(it->second);
        } else if (name.size() == 1) {
            keys.push_back(static_cast<WORD>(VkKeyScanW(static_cast<wchar_t>(name[0])) & 0xff));
        } else {
            return std::nullopt;
        }
    }
    return keys;
}

void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Press in order, release in reverse, as fingers do: modifiers wrap the last key.
void Type(const std::vector<WORD>& keys) {
    std::vector<INPUT> inputs;
    for (WORD vk : keys)
        inputs.push_back(Key(vk, false));
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        inputs.push_back(Key(*it, true));
    Send(inputs);
}

void Click() {
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
}

// Makes the first press, then the second one as TwoPresses says.
TwoPresses Twice(const std::function<void()>& press, HWND hidden) {
    TwoPresses done;
    done.double_click_ms = GetDoubleClickTime();
    const ULONGLONG first = GetTickCount64();
    press();
    // Well inside the double-click time, whatever the wait for the window was.
    const ULONGLONG latest = first + done.double_click_ms * 3 / 4;
    if (hidden) {
        while (GetTickCount64() < latest && IsWindowVisible(hidden))
            Sleep(1);
        done.saw_hidden = !IsWindowVisible(hidden);
        // What the program does right after hiding the page is done by now.
        Sleep(20);
    } else {
        Sleep(done.double_click_ms / 2);
    }
    done.between_ms = static_cast<DWORD>(GetTickCount64() - first);
    press();
    return done;
}

}  // namespace

bool SendKeys(HWND target, const std::string& spec) {
    const auto keys = ParseKeys(spec);
    if (!keys)
        return false;
    if (target)
        SetForegroundWindow(target);
    Type(*keys);
    return true;
}

bool TypeText(HWND target, const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        const SHORT scan = VkKeyScanW(c);
        if (scan == -1)
            return false;
        const bool shift = (scan & 0x100) != 0;
        if (shift)
            inputs.push_back(Key(VK_SHIFT, false));
        inputs.push_back(Key(static_cast<WORD>(scan & 0xff), false));
        inputs.push_back(Key(static_cast<WORD>(scan & 0xff), true));
        if (shift)
            inputs.push_back(Key(VK_SHIFT, true));
    }
    if (target)
        SetForegroundWindow(target);
    Send(inputs);
    return true;
}

void ClickAt(int x, int y) {
    SetCursorPos(x, y);
    Click();
}

TwoPresses DoubleClickAt(int x, int y, HWND hidden) {
    SetCursorPos(x, y);
    return Twice(Click, hidden);
}

bool KeyTwice(HWND target, const std::string& spec, HWND hidden, TwoPresses& done) {
    const auto keys = ParseKeys(spec);
    if (!keys)
        return false;
    if (target)
        SetForegroundWindow(target);
    done = Twice([&] { Type(*keys); }, hidden);
    return true;
}

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-systemparametersinfow
// (SPI_GETKEYBOARDDELAY: 0 to 3, a quarter second more each; SPI_GETKEYBOARDSPEED: 0 to 31, about
// 2.5 to 30 repeats a second).
int HoldKey(HWND target, const std::string& spec, DWORD ms, DWORD delay_ms) {
    const auto keys = ParseKeys(spec);
    if (!keys || keys->empty())
        return -1;
    UINT delay = 1;
    DWORD speed = 31;
    SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0);
    SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
    const DWORD first_repeat_ms = delay_ms ? delay_ms : 250 * (delay + 1);
    const DWORD repeat_ms = static_cast<DWORD>(1000.0 / (2.5 + speed * 27.5 / 31));

    if (target)
        SetForegroundWindow(target);
    std::vector<INPUT> down;
    for (WORD vk : *keys)
        down.push_back(Key(vk, false));
    Send(down);
    const ULONGLONG start = GetTickCount64();
    int repeats = 0;
    Sleep(std::min(first_repeat_ms, ms));
    while (GetTickCount64() - start < ms) {
        Send({Key(keys->back(), false)});
        ++repeats;
        Sleep(repeat_ms);
    }
    std::vector<INPUT> up;
    for (auto it = keys->rbegin(); it != keys->rend(); ++it)
        up.push_back(Key(*it, true));
    Send(up);
    return repeats;
}

}  // namespace wizdrive
