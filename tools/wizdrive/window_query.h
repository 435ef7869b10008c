#pragma once
// Reading the state of another process's windows: the facts the tests compare with the design.

#include <windows.h>

#include <string>

namespace wizdrive {

// Text through WM_GETTEXT with a time limit, so a busy program cannot hang the driver.
std::wstring WindowText(HWND hwnd);
std::wstring ClassName(HWND hwnd);

// One JSON object with class, id, text, enabled and visible flags, styles, owner, parent,
// process id, the window rectangle on screen and the client size.
std::string DescribeWindow(HWND hwnd);

// Every descendant of root, in enumeration order, each with its rectangle in root's client
// coordinates ("x", "y", "w", "h").
std::string DescribeChildren(HWND root);

// Top-level windows, of one process when pid is not 0.
std::string DescribeTopLevel(DWORD pid);

// The first top-level window with this class and title (either may be empty for any), only a
// visible one when must_be_visible.
HWND FindTopLevel(const std::wstring& cls, const std::wstring& title, bool must_be_visible);

HWND HwndFromString(const std::string& text);

}  // namespace wizdrive
