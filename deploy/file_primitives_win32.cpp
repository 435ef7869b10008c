#include <windows.h>

#include <cstring>
#include <string>

#include "base/win32/scoped_handle.h"
#include "base/win32/wide.h"
#include "deploy/failure.h"
#include "deploy/file_primitives_win32.h"

namespace deploy {
namespace {

// https://learn.microsoft.com/windows/win32/api/winbase/nf-winbase-setfileinformationbyhandle
bool DeleteThroughHandle(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof(disposition)) != FALSE;
}

bool StartsWith(HANDLE file, std::span<const std::byte> bytes) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return false;
    }
    const unsigned long long size = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > bytes.size())
        return false;
    std::string contents(static_cast<size_t>(size), '\0');
    DWORD read = 0;
    if (!contents.empty() && (!ReadFile(file, contents.data(), static_cast<DWORD>(contents.size()), &read, nullptr) ||
                              read != contents.size())) {
        return false;
    }
    return contents.empty() || std::memcmp(contents.data(), bytes.data(), contents.size()) == 0;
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
    held_.reset();
    held_path_.clear();
    // CREATE_NEW never opens what is there already, a file or a folder of the user's. Another
    // copy's look for leftovers asks for the file unshared, and so is refused from now on.
    base::FileHandle file(CreateFileW(wide.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        // The name is taken, and stays not ours even when it is free again by now: another copy
        // writing the same template moves its file of this name into place a moment later.
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return false;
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
    // Held from here by a second handle, so that the close of the written one, where a full disk
    // may show at last, is checked before the file replaces anything. It shares everything, for
    // the replace by name.
    base::FileHandle hold;
    if (ok) {
        hold.reset(CreateFileW(wide.c_str(), GENERIC_READ | DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    if (!hold) {
        DeleteThroughHandle(file.get());  // ours: it was just created new
        Fail(ok ? "cannot hold" : "cannot write", path);
    }
    if (!file.Close()) {
        DeleteThroughHandle(hold.get());
        Fail("cannot close", path);
    }
    held_path_ = path;
    held_ = std::move(hold);
    return true;
}

// Opened unshared, so that a file another copy holds is refused, and removed through the same
// handle, so that the name cannot meanwhile have passed to a file someone has just made.
bool Win32FilePrimitives::RemoveLeftover(const std::string& path, std::span<const std::byte> bytes) {
    base::FileHandle file(CreateFileW(base::Wide(path).c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return file && StartsWith(file.get(), bytes) && DeleteThroughHandle(file.get()) && file.Close();
}

// https://learn.microsoft.com/windows/win32/api/winbase/nf-winbase-movefileexw
void Win32FilePrimitives::Replace(const std::string& source, const std::string& target) {
    const std::wstring from = base::Wide(source);
    const std::wstring to = base::Wide(target);
    // Another copy that has just put the same template in place holds the target for a moment
    // more, until it closes it: that is worth a few short waits, a program of the user's holding
    // it is not worth more.
    constexpr int kAttempts = 6;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING))
            break;
        const DWORD error = GetLastError();
        if (attempt == kAttempts || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION))
            Fail("cannot replace", target);
        Sleep(10 * attempt);
    }
    if (source == held_path_) {
        held_path_.clear();
        held_.reset();
    }
}

void Win32FilePrimitives::Remove(const std::string& path) noexcept {
    if (path == held_path_ && held_) {
        DeleteThroughHandle(held_.get());
        held_.reset();
        held_path_.clear();
        return;
    }
    try {
        DeleteFileW(base::Wide(path).c_str());
    } catch (...) {
    }
}

}  // namespace deploy
