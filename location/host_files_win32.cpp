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

// A path on a share that does not answer, or on a network drive that is not connected, can keep
// GetFileAttributesW waiting for the network's time-out, half a minute or more, while the page
// (it runs inside a click) cannot repaint. So the question goes to a thread of its own: without
// an answer in kPatience the folder counts as not there, and the thread, left to itself, ends
// when the system gives up. It holds nothing of ours but its own copy of the path.
bool Win32HostFiles::DirectoryExists(std::string_view path) {
    std::packaged_task<DWORD(std::wstring)> ask([](std::wstring wide) { return GetFileAttributesW(wide.c_str()); });
    std::future<DWORD> answer = ask.get_future();
    std::thread asking(std::move(ask), base::Wide(path));
    if (answer.wait_for(kPatience) != std::future_status::ready) {
        asking.detach();
        return false;
    }
    asking.join();
    const DWORD attributes = answer.get();
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace location
