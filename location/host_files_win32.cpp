#include "location/host_files_win32.h"

#include <windows.h>

#include <vector>

#include "base/win32/wide.h"

namespace location {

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

bool Win32HostFiles::DirectoryExists(std::string_view path) {
    const DWORD attributes = GetFileAttributesW(base::Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace location
