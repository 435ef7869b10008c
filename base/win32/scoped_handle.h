#pragma once
// Owners for the Win32 handles we create, so that no path, error or not, leaks one. The rules of ownership
// are in base/scoped.h; each handle kind adds only its empty value and how it is given back. The
// device-context scopes at the end pair a call with its undo and are not handles one passes on.

#include <windows.h>

#include "base/scoped.h"

namespace base {

// A file opened with CreateFileW, which reports failure as INVALID_HANDLE_VALUE rather than null.
// https://learn.microsoft.com/windows/win32/api/handleapi/nf-handleapi-closehandle
struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static bool Close(Handle handle) { return CloseHandle(handle) != FALSE; }
};
using FileHandle = Scoped<FileHandleTraits>;

// A kernel object (a mutex, an event) that reports failure as null.
// https://learn.microsoft.com/windows/win32/api/handleapi/nf-handleapi-closehandle
struct KernelObjectTraits {
    using Handle = HANDLE;
    static Handle Empty() { return nullptr; }
    static bool Close(Handle handle) { return CloseHandle(handle) != FALSE; }
};
using KernelObject = Scoped<KernelObjectTraits>;

// A registry key opened with RegOpenKeyExW.
// https://learn.microsoft.com/windows/win32/api/winreg/nf-winreg-regclosekey
struct RegistryKeyTraits {
    using Handle = HKEY;
    static Handle Empty() { return nullptr; }
    static bool Close(Handle handle) { return RegCloseKey(handle) == ERROR_SUCCESS; }
};
using RegistryKey = Scoped<RegistryKeyTraits>;

// A library loaded with LoadLibraryW.
// https://learn.microsoft.com/windows/win32/api/libloaderapi/nf-libloaderapi-freelibrary
struct LoadedModuleTraits {
    using Handle = HMODULE;
    static Handle Empty() { return nullptr; }
    static bool Close(Handle handle) { return FreeLibrary(handle) != FALSE; }
};
using LoadedModule = Scoped<LoadedModuleTraits>;

// A font, brush or bitmap. It must not be selected into a device context when its owner goes.
// https://learn.microsoft.com/windows/win32/api/wingdi/nf-wingdi-deleteobject
template <typename GdiHandle>
struct GdiObjectTraits {
    using Handle = GdiHandle;
    static Handle Empty() { return nullptr; }
    static bool Close(Handle handle) { return DeleteObject(handle) != FALSE; }
};
template <typename GdiHandle>
using GdiObject = Scoped<GdiObjectTraits<GdiHandle>>;

// A device context borrowed from a window (or the screen, for null), for measuring or copying pixels.
class WindowDc {
public:
    explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~WindowDc() {
        if (dc_)
            ReleaseDC(hwnd_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// A memory device context for drawing bitmaps, made compatible with another one.
class MemoryDc {
public:
    explicit MemoryDc(HDC compatible_with) : dc_(CreateCompatibleDC(compatible_with)) {}
    ~MemoryDc() {
        if (dc_)
            DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// Selects an object into a device context for one scope and puts the previous one back.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selected() {
        if (previous_)
            SelectObject(dc_, previous_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A device context's state (its clipping region among it) saved for one scope and put back.
class SavedDc {
public:
    explicit SavedDc(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~SavedDc() {
        if (saved_)
            RestoreDC(dc_, saved_);
    }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;

private:
    HDC dc_;
    int saved_;
};

// BeginPaint and EndPaint as one scope.
class PaintScope {
public:
    explicit PaintScope(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd_, &paint_); }
    ~PaintScope() { EndPaint(hwnd_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND hwnd_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

}  // namespace base
