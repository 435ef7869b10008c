// Sets the access list of a key under HKEY_CURRENT_USER as an administrator would, and says what
// an open with all access then gets: `key_access KEY read` lets everyone only read it, `key_access
// KEY all` gives everyone all access again. Prints the result of RegOpenKeyExW with KEY_ALL_ACCESS
// (0 granted, 5 denied); ends with 0 when the list was set.

#include <windows.h>

#include <sddl.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 || (std::wcscmp(argv[2], L"read") != 0 && std::wcscmp(argv[2], L"all") != 0)) {
        std::fprintf(stderr, "usage: key_access <key> read|all\n");
        return 2;
    }
    // A protected list (nothing inherited) with one entry for everyone: read, or all access.
    const wchar_t* sddl = std::wcscmp(argv[2], L"read") == 0 ? L"D:P(A;;KR;;;WD)" : L"D:P(A;;KA;;;WD)";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr))
        return 1;
    HKEY key = nullptr;
    LONG result = RegOpenKeyExW(HKEY_CURRENT_USER, argv[1], 0, WRITE_DAC, &key);
    if (result == ERROR_SUCCESS) {
        result = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
        RegCloseKey(key);
    }
    LocalFree(descriptor);
    if (result != ERROR_SUCCESS)
        return 1;
    const LONG all = RegOpenKeyExW(HKEY_CURRENT_USER, argv[1], 0, KEY_ALL_ACCESS, &key);
    if (all == ERROR_SUCCESS)
        RegCloseKey(key);
    std::printf("%ld\n", all);
    return 0;
}
