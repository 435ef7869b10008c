#pragma once
// The command language of wizdrive: one command per line, its words separated by tabs, one JSON
// object per line in answer, always with "ok" and, when ok is false, "error". Windows are given by
// their handle in decimal; rectangles come in pixels of the screen's real DPI.
//
//   find CLASS TITLE TIMEOUT_MS [any]   wait for a visible (or any) top-level window -> "window"
//   wait_gone HWND TIMEOUT_MS           wait until the window no longer exists
//   info HWND                           class, id, text, flags, styles, owner, pid, rectangles
//   state HWND                          enabled and visible only: answers also while the program is busy
//   children HWND                       every descendant, rectangles in HWND's client coordinates
//   toplevel PID                        the process's top-level windows (0: all)
//   modules PID                         base names of the modules loaded in the process, lower case
//   focus HWND                          focus and active window of HWND's thread, the foreground
//   text HWND                           the window text (UTF-8)
//   click HWND / close HWND / sysclose HWND   posted BM_CLICK / WM_CLOSE / WM_SYSCOMMAND SC_CLOSE
//   post HWND MESSAGE WPARAM LPARAM     a posted message, numbers only
//   key HWND KEYS                       typed keys, e.g. TAB, CTRL+SHIFT+TAB, ALT+F4 (see input.h)
//   type HWND TEXT                      the text typed a character after the other, in one go
//   click_at X Y                        a left mouse click at a point of the screen
//   double_click_at X Y [HWND]          two clicks there at the system's double-click speed; with
//                                       HWND, the second comes once that window is hidden
//                                       -> "between_ms", "double_click_ms", "saw_hidden"
//   key_twice HWND KEYS [HIDDEN]        the same with a key pressed twice quickly
//   key_hold HWND KEYS MS [DELAY_MS]    a key held down MS milliseconds, auto-repeating after the
//                                       keyboard's delay or DELAY_MS -> "repeats"
//   tree_parent HWND                    select the parent of a tree view's selected item
//   grab HWND FILE.bmp                  what the screen shows of the window
//   redraw HWND                         invalidate the window whole, for its program to paint it again
//   attrib PATH / setattrib PATH N      DOS attributes of a file
//   hold PATH / release PATH            keep a file open with no sharing, and let it go
//   dpi, ping, quit

#include <string>
#include <vector>

namespace wizdrive {

// Runs one command; sets quit when the command asks the driver to end.
std::string RunCommand(const std::vector<std::string>& words, bool& quit);

}  // namespace wizdrive
