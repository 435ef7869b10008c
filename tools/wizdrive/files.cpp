#include "tools/wizdrive/files.h"

#include <windows.h>

#include <map>

#include "base/win32/scoped_handle.h"

namespace wizdrive {
namespace {

std::map<std::wstring, base::FileHandle>& Held() {
    static std::map<std::wstring, base::FileHandle> held;
    return held;
}

}  // namespace

unsigned long FileAttributes(const std::wstring& path) {
    return GetFileAttributesW(path.c_str());
}

bool SetAttributes(const std::wstring& path, unsigned long attributes) {
    return SetFileAttributesW(path.c_str(), attributes) != FALSE;
}

unsigned long HoldExclusive(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError();
    Held().erase(path);
    Held().try_emplace(path, h);
    return 0;
}

bool Release(const std::wstring& path) {
    return Held().erase(path) == 1;
}

}  // namespace wizdrive
