#include "files.h"

#include <windows.h>

#include <map>

namespace wizdrive {
namespace {

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    explicit Handle(HANDLE handle) : h(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};

std::map<std::wstring, Handle>& Held() {
    static std::map<std::wstring, Handle> held;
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
