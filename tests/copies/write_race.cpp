// The race two copies of the program meet when they write one template at the same moment, made to
// come round thousands of times a second instead of once in a hundred runs: the first temporary
// name the writer tries is taken by the other copy's file, which is gone again a moment later
// (moved into place or removed). Here a thread makes and removes that file without pause while the
// program's own file operations write the template over and over. Takes a folder; prints how many
// writes failed and ends with 0 when none did.

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "base/win32/wide.h"
#include "deploy/file_primitives_win32.h"
#include "deploy/safe_target_files.h"

namespace {

constexpr int kWrites = 3000;

// The other copy's temporary file: made new, held for a moment, and removed as it is let go.
void ComeAndGo(const std::wstring& name, const std::atomic<bool>& done) {
    while (!done.load()) {
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_race <folder>\n");
        return 2;
    }
    const std::string folder = base::Narrow(argv[1]);
    const std::string target = folder + "\\AAA.rtf";
    const std::string text = "{\\rtf1 szablon}\r\n";
    std::vector<std::byte> bytes;
    for (char c : text)
        bytes.push_back(static_cast<std::byte>(c));

    std::atomic<bool> done{false};
    std::thread other(ComeAndGo, base::Wide(deploy::TempNameFor(target, 0)), std::cref(done));
    deploy::Win32FilePrimitives files;
    deploy::SafeTargetFiles targets(files);
    int failures = 0;
    for (int i = 0; i < kWrites; ++i) {
        try {
            targets.Write(target, bytes);
        } catch (const std::exception&) {
            ++failures;
        }
    }
    done = true;
    other.join();
    std::printf("%d of %d writes failed\n", failures, kWrites);
    return failures == 0 ? 0 : 1;
}
