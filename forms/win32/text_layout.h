#pragma once
// How labels and static texts lay out their text: left-aligned from the top, tabs expanded,
// an ampersand marking a mnemonic, and a line break at every carriage return.

#include <windows.h>

#include <string>

#include "forms/shortened_caption.h"

namespace forms::win32 {

inline constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_EXPANDTABS;
// A static text's box (the system's SS_LEFT): the same, wrapped at word boundaries.
inline constexpr UINT kStaticTextFormat = kTextFormat | DT_WORDBREAK;

// The size of a text in the given font, without wrapping: what a box sized to its text takes.
SIZE MeasureText(HFONT font, const std::wstring& text);

// Draws a static text's box with the font, colours and background brush already chosen, as the
// system's static text draws it: from the top, wrapped, and nothing outside the box.
void DrawStaticText(HDC dc, const RECT& box, const std::wstring& text, HBRUSH background);

// Draws a static text's box with the font, colours and background brush already chosen. A
// text that fits is drawn as the system's static text draws it; a taller one shows its last
// lines, moved up by whole lines so that the top line is not cut, and nothing outside the box.
void DrawStaticTextShowingItsEnd(HDC dc, const RECT& box, const std::wstring& text, HBRUSH background);

// Draws a static text's box with the font, colours and background brush already chosen, as the
// system's static text draws it; but a caption too tall or too wide for the box has its marked
// part shortened in the middle until every line of it shows (ShortenedToFit).
void DrawStaticTextShortened(HDC dc, const RECT& box, const std::string& caption, CaptionPart part, HBRUSH background);

}  // namespace forms::win32
