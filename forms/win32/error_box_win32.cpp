#include "forms/win32/error_box_win32.h"

#include "base/win32/wide.h"

namespace forms::win32 {

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-messageboxw
void MessageErrorBox::Show(const std::string& caption, const std::string& message) {
    const std::wstring text = base::Wide(message);
    const std::wstring title = base::Wide(caption);
    const auto show = [&] { MessageBoxW(owner_, text.c_str(), title.c_str(), MB_ICONERROR | MB_OK); };
    if (app_) {
        app_->ShowModalBox(owner_, show);
    } else {
        show();
    }
}

}  // namespace forms::win32
