#include "forms/win32/error_box_win32.h"

#include "base/win32/wide.h"
#include "forms/win32/modal_win32.h"

namespace forms::win32 {

// https://learn.microsoft.com/windows/win32/api/winuser/nf-winuser-messageboxw
void MessageErrorBox::Show(const std::string& caption, const std::string& message) {
    ProgramWindowsDisabled disabled(owner_);
    MessageBoxW(owner_, base::Wide(message).c_str(), base::Wide(caption).c_str(), MB_ICONERROR | MB_OK);
}

}  // namespace forms::win32
