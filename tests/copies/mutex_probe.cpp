// The mutex by which a copy of the wizard knows of another, seen from outside the program:
//   mutex_probe hold NAME   makes Local\NAME with an access list that lets no one open it, as a copy run
//                           as administrator leaves it to a user's copy; prints "held" and keeps it until
//                           its input ends
//   mutex_probe find NAME   prints "local L global G": 1 where the session's namespace (Local\) or the
//                           machine's (Global\) holds a mutex of that name, 0 where it holds none
// Ends with 0 when it could do what was asked.

#include <windows.h>

#include <sddl.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

int Found(const std::wstring& name) {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
    if (mutex) {
        CloseHandle(mutex);
        return 1;
    }
    // A mutex that exists but may not be opened is there all the same.
    return GetLastError() == ERROR_ACCESS_DENIED ? 1 : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 || (std::wcscmp(argv[1], L"hold") != 0 && std::wcscmp(argv[1], L"find") != 0)) {
        std::fprintf(stderr, "usage: mutex_probe hold|find <name>\n");
        return 2;
    }
    const std::wstring name = argv[2];
    if (std::wcscmp(argv[1], L"find") == 0) {
        std::printf("local %d global %d\n", Found(L"Local\\" + name), Found(L"Global\\" + name));
        return 0;
    }
    // A protected list without any entry: no one, the owner aside, may open the mutex.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P", SDDL_REVISION_1, &descriptor, nullptr))
        return 1;
    SECURITY_ATTRIBUTES attributes{
        .nLength = sizeof(attributes), .lpSecurityDescriptor = descriptor, .bInheritHandle = FALSE};
    HANDLE mutex = CreateMutexW(&attributes, FALSE, (L"Local\\" + name).c_str());
    const DWORD error = GetLastError();
    LocalFree(descriptor);
    if (!mutex || error == ERROR_ALREADY_EXISTS)
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    char buffer[64];
    while (std::fread(buffer, 1, sizeof(buffer), stdin) > 0) {
    }
    CloseHandle(mutex);
    return 0;
}
