// The yardstick for the deployment benchmark: the same file operations the wizard makes for each
// of the 432 templates, from the same embedded resources, with no window at all: reset the
// target's attributes, write the template to a new temporary file beside it, hold it by a second
// handle while the first is closed, put it in place of the target and let it go. Takes the host folder as its one
// argument and prints the time the loop took in milliseconds.

#include <windows.h>

#include <cstdio>
#include <string>

#include "deploy/template_manifest.h"
#include "host/layout.h"
#include "tests/bench/clocks.h"

namespace {

std::wstring Wide(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size()));
    wide.resize(static_cast<size_t>(n));
    return wide;
}

bool WriteOne(HMODULE module, const deploy::ManifestEntry& entry, const std::wstring& host) {
    HRSRC info = FindResourceW(module, Wide(entry.resource_name).c_str(), MAKEINTRESOURCEW(10));
    const DWORD size = info ? SizeofResource(module, info) : 0;
    HGLOBAL loaded = size ? LoadResource(module, info) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return false;
    const std::wstring target = host + Wide(host::TemplatePath(entry.name));
    const std::wstring temp = target.substr(0, target.size() - 3) + L"~00";
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_ARCHIVE);
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, data, size, &written, nullptr) && written == size;
    HANDLE hold =
        CreateFileW(temp.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool replaced = CloseHandle(file) && ok && hold != INVALID_HANDLE_VALUE &&
                          MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (hold != INVALID_HANDLE_VALUE)
        CloseHandle(hold);
    return replaced;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_deploy_loop <host folder>\n");
        return 2;
    }
    const std::wstring host = argv[1];
    HMODULE module = GetModuleHandleW(nullptr);
    bench::LapClock clock;
    for (const deploy::ManifestEntry& entry : deploy::TemplateManifest()) {
        if (!WriteOne(module, entry, host)) {
            std::fprintf(stderr, "failed at %.*s (error %lu)\n", static_cast<int>(entry.name.size()), entry.name.data(),
                         GetLastError());
            return 1;
        }
    }
    std::printf("%.3f\n", clock.Lap());
    return 0;
}
