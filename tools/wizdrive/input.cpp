#include "tools/wizdrive/input.h"

#include <map>
#include <sstream>
#include <vector>

namespace wizdrive {
namespace {

const std::map<std::string, WORD> kKeys = {
    {"TAB", VK_TAB},   {"ENTER", VK_RETURN}, {"SPACE", VK_SPACE}, {"ESC", VK_ESCAPE}, {"F4", VK_F4},
    {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT},  {"UP", VK_UP},       {"DOWN", VK_DOWN},  {"PGUP", VK_PRIOR},
    {"PGDN", VK_NEXT}, {"CTRL", VK_CONTROL}, {"SHIFT", VK_SHIFT}, {"ALT", VK_MENU},   {"BACK", VK_BACK},
};

INPUT Key(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

}  // namespace

bool SendKeys(HWND target, const std::string& spec) {
    std::vector<WORD> keys;
    std::stringstream parts(spec);
    for (std::string name; std::getline(parts, name, '+');) {
        WORD vk = 0;
        if (auto it = kKeys.find(name); it != kKeys.end()) {
            vk = it->second;
        } else if (name.size() == 1) {
            vk = static_cast<WORD>(VkKeyScanW(static_cast<wchar_t>(name[0])) & 0xff);
        } else {
            return false;
        }
        keys.push_back(vk);
    }
    if (target)
        SetForegroundWindow(target);
    // Press in order, release in reverse, as fingers do: modifiers wrap the last key.
    std::vector<INPUT> inputs;
    for (WORD vk : keys)
        inputs.push_back(Key(vk, false));
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        inputs.push_back(Key(*it, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return true;
}

void ClickAt(int x, int y) {
    SetCursorPos(x, y);
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
}

}  // namespace wizdrive
