#include "tools/wizdrive/commands.h"

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <tlhelp32.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "base/win32/scoped_handle.h"
#include "base/win32/wide.h"
#include "tools/wizdrive/capture.h"
#include "tools/wizdrive/files.h"
#include "tools/wizdrive/input.h"
#include "tools/wizdrive/json.h"
#include "tools/wizdrive/window_query.h"

namespace wizdrive {
namespace {

constexpr DWORD kPollMs = 10;

using Args = std::vector<std::string>;

std::string Ok() {
    return JsonObject().AddBool("ok", true).Str();
}
std::string Fail(std::string_view why) {
    return JsonObject().AddBool("ok", false).Add("error", why).Str();
}
JsonObject OkObject() {
    JsonObject o;
    o.AddBool("ok", true);
    return o;
}

const std::string& Arg(const Args& a, size_t i) {
    if (i >= a.size())
        throw std::invalid_argument("missing argument " + std::to_string(i));
    return a[i];
}
HWND HwndArg(const Args& a, size_t i) {
    return HwndFromString(Arg(a, i));
}
long long NumberArg(const Args& a, size_t i) {
    return std::stoll(Arg(a, i), nullptr, 0);
}

// find CLASS TITLE TIMEOUT_MS [any]: waits for a top-level window; visible unless "any".
std::string Find(const Args& a) {
    const std::wstring cls = base::Wide(Arg(a, 1));
    const std::wstring title = base::Wide(Arg(a, 2));
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(NumberArg(a, 3));
    const bool visible = a.size() <= 4 || a[4] != "any";
    for (;;) {
        if (HWND hwnd = FindTopLevel(cls, title, visible))
            return OkObject().AddRaw("window", DescribeWindow(hwnd)).Str();
        if (GetTickCount64() >= deadline)
            return Fail("timeout");
        Sleep(kPollMs);
    }
}

// wait_gone HWND TIMEOUT_MS: waits until the window no longer exists.
std::string WaitGone(const Args& a) {
    HWND hwnd = HwndArg(a, 1);
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(NumberArg(a, 2));
    while (IsWindow(hwnd)) {
        if (GetTickCount64() >= deadline)
            return Fail("timeout");
        Sleep(kPollMs);
    }
    return Ok();
}

std::string Info(const Args& a) {
    HWND hwnd = HwndArg(a, 1);
    if (!IsWindow(hwnd))
        return Fail("no such window");
    return OkObject().AddRaw("window", DescribeWindow(hwnd)).Str();
}

// Unlike info, sends the window no message, so it answers at once also while the program is busy.
std::string State(const Args& a) {
    HWND hwnd = HwndArg(a, 1);
    if (!IsWindow(hwnd))
        return Fail("no such window");
    return OkObject()
        .AddBool("enabled", IsWindowEnabled(hwnd) != FALSE)
        .AddBool("visible", IsWindowVisible(hwnd) != FALSE)
        .Str();
}

std::string Children(const Args& a) {
    HWND hwnd = HwndArg(a, 1);
    if (!IsWindow(hwnd))
        return Fail("no such window");
    return OkObject().AddRaw("children", DescribeChildren(hwnd)).Str();
}

std::string TopLevel(const Args& a) {
    return OkObject().AddRaw("windows", DescribeTopLevel(static_cast<DWORD>(NumberArg(a, 1)))).Str();
}

// Posted, not sent: a click that opens a modal dialog would otherwise not return until it closed.
std::string Post(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (!IsWindow(hwnd))
        return Fail("no such window");
    return PostMessageW(hwnd, message, w, l) ? Ok() : Fail("PostMessage failed");
}

std::string Focus(const Args& a) {
    HWND hwnd = HwndArg(a, 1);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, nullptr), &info))
        return Fail("GetGUIThreadInfo failed");
    auto value = [](HWND h) { return static_cast<long long>(reinterpret_cast<INT_PTR>(h)); };
    return OkObject()
        .Add("focus", value(info.hwndFocus))
        .Add("active", value(info.hwndActive))
        .Add("foreground", value(GetForegroundWindow()))
        .Str();
}

// tree_parent HWND: selects the parent of a tree view's selected item, as a click on it would. The
// item handles are the other process's, but these three messages carry nothing else.
std::string TreeParent(const Args& a) {
    HWND tree = HwndArg(a, 1);
    auto send = [tree](UINT message, WPARAM w, LPARAM l) {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(tree, message, w, l, SMTO_ABORTIFHUNG, 5000, &result);
        return static_cast<LPARAM>(result);
    };
    const LPARAM selected = send(TVM_GETNEXTITEM, TVGN_CARET, 0);
    const LPARAM parent = selected ? send(TVM_GETNEXTITEM, TVGN_PARENT, selected) : 0;
    if (!parent)
        return Fail("no selected item with a parent");
    return send(TVM_SELECTITEM, TVGN_CARET, parent) ? Ok() : Fail("TVM_SELECTITEM failed");
}

// modules PID: the base names of the modules loaded in a process, in lower case.
std::string Modules(const Args& a) {
    const DWORD pid = static_cast<DWORD>(NumberArg(a, 1));
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, pid);
    if (snapshot == INVALID_HANDLE_VALUE)
        return Fail("CreateToolhelp32Snapshot error " + std::to_string(GetLastError()));
    JsonArray names;
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry)) {
        CharLowerW(entry.szModule);
        names.AddRaw(JsonString(base::Narrow(entry.szModule)));
    }
    CloseHandle(snapshot);
    return OkObject().AddRaw("modules", names.Str()).Str();
}

std::string DescribeTwoPresses(const TwoPresses& done) {
    return OkObject()
        .Add("between_ms", static_cast<long long>(done.between_ms))
        .Add("double_click_ms", static_cast<long long>(done.double_click_ms))
        .AddBool("saw_hidden", done.saw_hidden)
        .Str();
}

// The window that the second press waits to see hidden, if one is given at position i.
HWND OptionalHwnd(const Args& a, size_t i) {
    return a.size() > i ? HwndArg(a, i) : nullptr;
}

std::string DoubleClick(const Args& a) {
    return DescribeTwoPresses(
        DoubleClickAt(static_cast<int>(NumberArg(a, 1)), static_cast<int>(NumberArg(a, 2)), OptionalHwnd(a, 3)));
}

std::string KeyTwiceCommand(const Args& a) {
    TwoPresses done;
    if (!KeyTwice(HwndArg(a, 1), Arg(a, 2), OptionalHwnd(a, 3), done))
        return Fail("unknown key in " + Arg(a, 2));
    return DescribeTwoPresses(done);
}

std::string KeyHold(const Args& a) {
    const auto delay_ms = static_cast<DWORD>(a.size() > 4 ? NumberArg(a, 4) : 0);
    const int repeats = HoldKey(HwndArg(a, 1), Arg(a, 2), static_cast<DWORD>(NumberArg(a, 3)), delay_ms);
    if (repeats < 0)
        return Fail("unknown key in " + Arg(a, 2));
    return OkObject().Add("repeats", repeats).Str();
}

std::string Dpi(const Args&) {
    const base::WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return OkObject().Add("dpi", dpi).Str();
}

const std::map<std::string, std::function<std::string(const Args&)>>& Table() {
    static const std::map<std::string, std::function<std::string(const Args&)>> table = {
        {"find", Find},
        {"wait_gone", WaitGone},
        {"info", Info},
        {"state", State},
        {"children", Children},
        {"toplevel", TopLevel},
        {"focus", Focus},
        {"dpi", Dpi},
        {"tree_parent", TreeParent},
        {"modules", Modules},
        {"text", [](const Args& a) { return OkObject().Add("text", base::Narrow(WindowText(HwndArg(a, 1)))).Str(); }},
        {"click", [](const Args& a) { return Post(HwndArg(a, 1), BM_CLICK, 0, 0); }},
        {"close", [](const Args& a) { return Post(HwndArg(a, 1), WM_CLOSE, 0, 0); }},
        {"sysclose", [](const Args& a) { return Post(HwndArg(a, 1), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"activate",
         [](const Args& a) { return SetForegroundWindow(HwndArg(a, 1)) ? Ok() : Fail("SetForegroundWindow failed"); }},
        {"post",
         [](const Args& a) {
             return Post(HwndArg(a, 1), static_cast<UINT>(NumberArg(a, 2)), static_cast<WPARAM>(NumberArg(a, 3)),
                         static_cast<LPARAM>(NumberArg(a, 4)));
         }},
        {"key",
         [](const Args& a) { return SendKeys(HwndArg(a, 1), Arg(a, 2)) ? Ok() : Fail("unknown key in " + Arg(a, 2)); }},
        {"click_at",
         [](const Args& a) {
             ClickAt(static_cast<int>(NumberArg(a, 1)), static_cast<int>(NumberArg(a, 2)));
             return Ok();
         }},
        {"type",
         [](const Args& a) {
             return TypeText(HwndArg(a, 1), base::Wide(Arg(a, 2))) ? Ok() : Fail("no key for a character of the text");
         }},
        {"double_click_at", DoubleClick},
        {"key_twice", KeyTwiceCommand},
        {"key_hold", KeyHold},
        // Invalidated whole: its program paints it again from what it holds now, once it reads its queue.
        {"redraw",
         [](const Args& a) {
             return RedrawWindow(HwndArg(a, 1), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME)
                        ? Ok()
                        : Fail("redraw failed");
         }},
        {"grab",
         [](const Args& a) {
             return SaveWindowBitmap(HwndArg(a, 1), base::Wide(Arg(a, 2))) ? Ok() : Fail("capture failed");
         }},
        {"attrib",
         [](const Args& a) { return OkObject().Add("attributes", FileAttributes(base::Wide(Arg(a, 1)))).Str(); }},
        {"setattrib",
         [](const Args& a) {
             return SetAttributes(base::Wide(Arg(a, 1)), static_cast<unsigned long>(NumberArg(a, 2)))
                        ? Ok()
                        : Fail("SetFileAttributes failed");
         }},
        {"hold",
         [](const Args& a) {
             unsigned long error = HoldExclusive(base::Wide(Arg(a, 1)));
             return error == 0 ? Ok() : Fail("CreateFile error " + std::to_string(error));
         }},
        {"release", [](const Args& a) { return Release(base::Wide(Arg(a, 1))) ? Ok() : Fail("not held"); }},
        {"ping", [](const Args&) { return Ok(); }},
    };
    return table;
}

}  // namespace

std::string RunCommand(const std::vector<std::string>& words, bool& quit) {
    if (words.empty())
        return Fail("empty command");
    if (words[0] == "quit") {
        quit = true;
        return Ok();
    }
    auto it = Table().find(words[0]);
    if (it == Table().end())
        return Fail("unknown command " + words[0]);
    try {
        return it->second(words);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

}  // namespace wizdrive
