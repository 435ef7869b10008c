#include "forms/win32/message_loop.h"

#include <windows.h>

namespace forms::win32 {

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-isdialogmessagew
void RunMessageLoop(Application& app, FormWindow& main_form) {
    MSG msg;
    while (!app.Terminated()) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1)
            break;  // WM_QUIT, or no queue left to read
        // The press guard goes first, as it must see every press to tell the gestures apart.
        if (main_form.Gate().PressBegunEarlier(msg) || main_form.Gate().TypedBeforeResult(msg))
            continue;
        if (main_form.PressFocusedButtonOnEnter(msg))
            continue;
        if (IsDialogMessageW(main_form.Handle(), &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace forms::win32
