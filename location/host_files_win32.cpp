#include "location/host_files_win32.h"

#include <windows.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "base/win32/wide.h"

namespace location {

namespace {

// Long enough for a share that is there (a few hundred milliseconds, a second for a drive that
// reconnects), short of the five seconds after which Windows shows a window as not responding.
constexpr std::chrono::seconds kPatience{3};

}  // namespace

std::string Win32HostFiles::OwnExecutableFolder() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            std::wstring full(path.data(), length);
            const auto slash = full.find_last_of(L"\\/");
            std::wstring folder = slash == std::wstring::npos ? std::wstring() : full.substr(0, slash);
            // A drive's root keeps its backslash: "R:" alone would mean the current folder of R.
            if (folder.size() == 2 && folder[1] == L':')
                folder += L'\\';
            return base::Narrow(folder);
        }
        path.resize(path.size() * 2);
    }
}

namespace {

bool IsDirectory(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A folder on a disk of this computer answers at once. Any other (a share, a network drive, a
// drive whose medium may be out) may keep the question waiting. GetDriveTypeW reads only how the
// drive is attached, so it does not wait for the network itself.
// https://learn.microsoft.com/windows/win32/api/fileapi/nf-fileapi-getdrivetypew
bool OnLocalDisk(const std::wstring& path) {
    if (path.size() < 2 || path[1] != L':')
        return false;  // a share (\\server\share) or a relative path
    const wchar_t root[] = {path[0], L':', L'\\', L'\0'};
    const UINT type = GetDriveTypeW(root);
    return type == DRIVE_FIXED || type == DRIVE_RAMDISK;
}

}  // namespace

// A path on a share that does not answer, or on a network drive that is not connected, can keep
// GetFileAttributesW waiting for the network's time-out, half a minute or more, while the page
// (it runs inside a click) cannot repaint. So such a question goes to a thread of its own: without
// an answer in kPatience the folder counts as not there, and the thread, left to itself, ends
// when the system gives up. It holds nothing of ours but its own copy of the path. A folder on a
// local disk, the usual case, is asked directly: a thread would only add its start and end.
bool Win32HostFiles::DirectoryExists(std::string_view path) {
    std::wstring wide = base::Wide(path);
    if (OnLocalDisk(wide))
        return IsDirectory(GetFileAttributesW(wide.c_str()));
    std::packaged_task<DWORD(std::wstring)> ask([](std::wstring asked) { return GetFileAttributesW(asked.c_str()); });
    std::future<DWORD> answer = ask.get_future();
    std::thread asking(std::move(ask), std::move(wide));
    if (answer.wait_for(kPatience) != std::future_status::ready) {
        asking.detach();
        return false;
    }
    asking.join();
    return IsDirectory(answer.get());
}

}  // namespace location
