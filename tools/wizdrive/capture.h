#pragma once
// Screenshots: what the screen shows inside a window's rectangle, saved as a 24-bit BMP file.

#include <windows.h>

#include <string>

namespace wizdrive {

// Copies the screen area of hwnd's whole window (frame included). Returns false on failure.
bool SaveWindowBitmap(HWND hwnd, const std::wstring& path);

}  // namespace wizdrive
