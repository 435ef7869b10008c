#include "tools/wizdrive/window_query.h"

#include <vector>

#include "base/win32/wide.h"
#include "tools/wizdrive/json.h"

namespace wizdrive {
namespace {

constexpr UINT kTextTimeoutMs = 5000;

std::string Rect(const RECT& r) {
    return JsonObject()
        .Add("x", static_cast<int>(r.left))
        .Add("y", static_cast<int>(r.top))
        .Add("w", static_cast<int>(r.right - r.left))
        .Add("h", static_cast<int>(r.bottom - r.top))
        .Str();
}

long long HandleValue(HWND hwnd) {
    return static_cast<long long>(reinterpret_cast<INT_PTR>(hwnd));
}

struct ChildWalk {
    HWND root;
    JsonArray items;
};
struct TopLevelWalk {
    DWORD pid;
    JsonArray items;
};
struct Search {
    const std::wstring& cls;
    const std::wstring& title;
    bool visible;
    HWND found;
};

JsonObject Basics(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    LONG exstyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    JsonObject o;
    o.Add("hwnd", HandleValue(hwnd))
        .Add("class", base::Narrow(ClassName(hwnd)))
        .Add("id", static_cast<long long>(GetDlgCtrlID(hwnd)))
        .Add("text", base::Narrow(WindowText(hwnd)))
        .AddBool("enabled", IsWindowEnabled(hwnd) != FALSE)
        .AddBool("visible", IsWindowVisible(hwnd) != FALSE)
        .AddBool("own_visible", (style & WS_VISIBLE) != 0)
        .Add("style", static_cast<long long>(static_cast<DWORD>(style)))
        .Add("exstyle", static_cast<long long>(static_cast<DWORD>(exstyle)))
        .Add("parent", HandleValue(GetAncestor(hwnd, GA_PARENT)))
        .Add("owner", HandleValue(GetWindow(hwnd, GW_OWNER)))
        .Add("pid", static_cast<long long>(pid));
    return o;
}

BOOL CALLBACK AddChild(HWND child, LPARAM param) {
    auto* w = reinterpret_cast<ChildWalk*>(param);
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, w->root, reinterpret_cast<POINT*>(&r), 2);
    w->items.AddRaw(Basics(child).AddRaw("rect", Rect(r)).Str());
    return TRUE;
}

BOOL CALLBACK AddTopLevel(HWND hwnd, LPARAM param) {
    auto* w = reinterpret_cast<TopLevelWalk*>(param);
    DWORD owner_pid = 0;
    GetWindowThreadProcessId(hwnd, &owner_pid);
    if (w->pid == 0 || owner_pid == w->pid)
        w->items.AddRaw(DescribeWindow(hwnd));
    return TRUE;
}

BOOL CALLBACK Match(HWND hwnd, LPARAM param) {
    auto* s = reinterpret_cast<Search*>(param);
    if (!s->cls.empty() && ClassName(hwnd) != s->cls)
        return TRUE;
    if (!s->title.empty() && WindowText(hwnd) != s->title)
        return TRUE;
    if (s->visible && !IsWindowVisible(hwnd))
        return TRUE;
    s->found = hwnd;
    return FALSE;
}

}  // namespace

std::wstring WindowText(HWND hwnd) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs, &length))
        return {};
    std::vector<wchar_t> buffer(length + 2, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG,
                        kTextTimeoutMs, &copied);
    return std::wstring(buffer.data(), copied);
}

std::wstring ClassName(HWND hwnd) {
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return name;
}

std::string DescribeWindow(HWND hwnd) {
    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return Basics(hwnd)
        .AddRaw("window_rect", Rect(window))
        .AddRaw("client_rect", Rect(RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}))
        .Str();
}

std::string DescribeChildren(HWND root) {
    ChildWalk walk{root, {}};
    EnumChildWindows(root, AddChild, reinterpret_cast<LPARAM>(&walk));
    return walk.items.Str();
}

std::string DescribeTopLevel(DWORD pid) {
    TopLevelWalk walk{pid, {}};
    EnumWindows(AddTopLevel, reinterpret_cast<LPARAM>(&walk));
    return walk.items.Str();
}

HWND FindTopLevel(const std::wstring& cls, const std::wstring& title, bool must_be_visible) {
    Search search{cls, title, must_be_visible, nullptr};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND HwndFromString(const std::string& text) {
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(std::stoll(text, nullptr, 0)));
}

}  // namespace wizdrive
