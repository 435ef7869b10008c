#pragma once
// How labels and static texts lay out their text: left-aligned from the top, tabs expanded,
// an ampersand marking a mnemonic, and a line break at every carriage return.

#include <windows.h>

#include <string>

namespace forms::win32 {

inline constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_EXPANDTABS;

// The size of a text in the given font, without wrapping: what a box sized to its text takes.
SIZE MeasureText(HFONT font, const std::wstring& text);

}  // namespace forms::win32
