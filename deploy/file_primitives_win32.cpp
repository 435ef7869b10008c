#include <windows.h>

#include <stdexcept>
#include <string>

#include "base/win32/scoped_handle.h"
#include "base/win32/wide.h"
#include "deploy/win32_file_primitives.h"

namespace deploy {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw std::runtime_error(std::string(what) + " " + path + " (error " + std::to_string(GetLastError()) + ")");
}

}  // namespace

// https://learn.microsoft.com/windows/win32/api/fileapi/nf-fileapi-setfileattributesw
void Win32FilePrimitives::ResetAttributes(const std::string& path) noexcept {
    SetFileAttributesW(base::Wide(path).c_str(), FILE_ATTRIBUTE_ARCHIVE);
}

std::string Win32FilePrimitives::TempPathBeside(const std::string& target) {
    return target + std::string(kTempSuffix);
}

void Win32FilePrimitives::WriteAll(const std::string& path, std::span<const std::byte> bytes) {
    base::FileHandle file(CreateFileW(base::Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        Fail("cannot create", path);
    DWORD written = 0;
    // One write straight from the resource; a full disk may report success with fewer bytes.
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        Fail("cannot write", path);
    }
    if (!FlushFileBuffers(file.get()))
        Fail("cannot flush", path);
    if (!file.Close())
        Fail("cannot close", path);
}

// https://learn.microsoft.com/windows/win32/api/winbase/nf-winbase-movefileexw
void Win32FilePrimitives::Replace(const std::string& source, const std::string& target) {
    if (!MoveFileExW(base::Wide(source).c_str(), base::Wide(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Fail("cannot replace", target);
    }
}

void Win32FilePrimitives::Remove(const std::string& path) noexcept {
    DeleteFileW(base::Wide(path).c_str());
}

}  // namespace deploy
