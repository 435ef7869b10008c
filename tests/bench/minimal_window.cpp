// The yardstick for the start-up benchmark: a Windows program that does nothing but register a
// class, show one window and run a message loop until the window is closed. It prints the time
// to its entry and to its first paint, as the start-up probe does for the wizard. Given
// "--first-window-apart", it first makes and destroys a window of a system class and times that
// apart, as the probe does: the display driver's start, which the first window of any process pays;
// and times making its window apart from showing and painting it.

#include <windows.h>

#include <cwchar>

#include "tests/bench/clocks.h"

namespace {

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    bench::StepClock clock;
    const bool apart = std::wcsstr(GetCommandLineW(), L"--first-window-apart") != nullptr;
    if (apart) {
        DestroyWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr));
        clock.Step("first window of the process (the display driver's start)");
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"MinimalWindow";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowW(L"MinimalWindow", L"Minimal", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
                              CW_USEDEFAULT, 672, 235, nullptr, nullptr, instance, nullptr);
    if (apart)
        clock.Step("(minimal: its window made)");
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    GdiFlush();
    // Timed apart, the showing has the name of the wizard's step that does the same.
    clock.Step(apart ? "show and first paint" : "window made, shown and painted");
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
