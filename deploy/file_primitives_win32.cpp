#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "base/win32/scoped_handle.h"
#include "base/win32/wide.h"
#include "deploy/file_primitives_win32.h"

namespace deploy {
namespace {

// The run shows its one failure text whatever went wrong, so the failure carries no Windows error: only what failed
// and where, for whoever reads the exception in a debugger.
[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw std::runtime_error(std::string(what) + " " + path);
}

}  // namespace

// https://learn.microsoft.com/windows/win32/api/fileapi/nf-fileapi-setfileattributesw
// The strict conversion throws on text that is not UTF-8; such a path names no file, so there is
// nothing to reset or remove, and nothing may escape these two.
void Win32FilePrimitives::ResetAttributes(const std::string& path) noexcept {
    try {
        SetFileAttributesW(base::Wide(path).c_str(), FILE_ATTRIBUTE_ARCHIVE);
    } catch (...) {
    }
}

// https://learn.microsoft.com/windows/win32/api/fileapi/nf-fileapi-createfilew
bool Win32FilePrimitives::WriteNew(const std::string& path, std::span<const std::byte> bytes) {
    const std::wstring wide = base::Wide(path);
    // CREATE_NEW never opens what is there already, a file or a folder of the user's.
    base::FileHandle file(
        CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        // A folder under the name may fail as "access denied" rather than "exists": ask.
        if (GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES)
            return false;
        Fail("cannot create", path);
    }
    // Not flushed: the one-step replace already keeps a good template from being cut short by a
    // failed write, and a flush per file costs seconds on a hard disk. Every byte count and the
    // close are still checked.
    DWORD written = 0;
    // One write straight from the resource; a full disk may report success with fewer bytes.
    const bool ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    if (!file.Close() || !ok) {
        DeleteFileW(wide.c_str());  // ours: it was just created new
        Fail(ok ? "cannot close" : "cannot write", path);
    }
    return true;
}

bool Win32FilePrimitives::HoldsStartOf(const std::string& path, std::span<const std::byte> bytes) {
    const std::wstring wide = base::Wide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return false;
    }
    base::FileHandle file(CreateFileW(wide.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) > bytes.size()) {
        return false;
    }
    std::string contents(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!contents.empty() &&
        (!ReadFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &read, nullptr) ||
         read != contents.size())) {
        return false;
    }
    return contents.empty() || std::memcmp(contents.data(), bytes.data(), contents.size()) == 0;
}

// https://learn.microsoft.com/windows/win32/api/winbase/nf-winbase-movefileexw
void Win32FilePrimitives::Replace(const std::string& source, const std::string& target) {
    if (!MoveFileExW(base::Wide(source).c_str(), base::Wide(target).c_str(), MOVEFILE_REPLACE_EXISTING)) {
        Fail("cannot replace", target);
    }
}

void Win32FilePrimitives::Remove(const std::string& path) noexcept {
    try {
        DeleteFileW(base::Wide(path).c_str());
    } catch (...) {
    }
}

}  // namespace deploy
