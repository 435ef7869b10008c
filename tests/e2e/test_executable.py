"""The built executables as Windows reads them before any code runs: the manifest (execution level
and DPI awareness), the version resource, and the language and names of the embedded resources.

Read back with Debian's PE reader (python3-pefile); no Wine needed."""

import unittest
import xml.etree.ElementTree as ET

import pefile

import winenv

POLISH = 1045
RT_ICON, RT_RCDATA, RT_MANIFEST = 3, 10, 24
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
WINDOWS_SETTINGS = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"

EXECUTABLES = {"32-bit": winenv.INSTALATOR_EXE_32, "64-bit": winenv.INSTALATOR_EXE_64}


def build_folder(exe):
    return exe.parents[1]


def configured(build, name):
    """A value the build was configured with, as CMake keeps it in the build's cache."""
    for line in (build / "CMakeCache.txt").read_text(encoding="utf-8").splitlines():
        key, _, value = line.partition("=")
        if key.split(":")[0] == name:
            return value
    raise KeyError(f"{name} is not in {build}/CMakeCache.txt")


def version_texts(build):
    """The version resource's text fields: the maker's name in CompanyName, the rest exactly these."""
    version = configured(build, "INSTALATOR_VERSION")
    return {
        "FileDescription": "",
        "FileVersion": version,
        "InternalName": "",
        "LegalCopyright": "",
        "LegalTrademarks": "",
        "OriginalFilename": "",
        "ProductName": configured(build, "INSTALATOR_NAME"),
        "ProductVersion": version,
        "Comments": "",
    }


# The oldest Windows the program runs on (the README says so), as the PE header states versions.
OLDEST_WINDOWS = (6, 1)  # Windows 7

# Every function the 32- and 64-bit files import, each of which Windows 7 has (its documented minimum is
# Windows 7 or older). A function not listed fails the test until its minimum has been looked up: a
# new import is how a build comes to need a newer Windows without anyone deciding so. SetSystemTime
# is in only because the C++ runtime's clock brings it along (README, "What it is").
WINDOWS_7_IMPORTS = {
    "advapi32.dll": set("""
        RegCloseKey RegOpenKeyExW RegQueryValueExW
    """.split()),
    "gdi32.dll": set("""
        BitBlt CreateCompatibleDC CreateDIBSection CreateFontIndirectW CreateSolidBrush DeleteDC DeleteObject
        EnumFontFamiliesExW GdiTransparentBlt GetClipBox GetDeviceCaps GetObjectW GetPixel GetTextFaceW
        GetTextMetricsW IntersectClipRect RestoreDC SaveDC SelectObject SetBkColor SetBkMode SetStretchBltMode
        SetTextColor StretchBlt
    """.split()),
    "kernel32.dll": set("""
        AddVectoredExceptionHandler CloseHandle CreateEventA CreateFileW CreateMutexW CreateSemaphoreA
        DeleteCriticalSection DeleteFileW DuplicateHandle EnterCriticalSection FileTimeToSystemTime
        FindResourceW FormatMessageA FreeLibrary GetCurrentProcess GetCurrentProcessId GetCurrentThread
        GetCurrentThreadId GetDriveTypeW GetFileAttributesW GetFileInformationByHandle GetHandleInformation
        GetLastError GetModuleFileNameW GetModuleHandleA GetModuleHandleW GetProcAddress GetProcessAffinityMask
        GetProcessTimes GetStartupInfoA GetSystemTimeAdjustment GetSystemTimeAsFileTime GetThreadContext
        GetThreadPriority GetThreadTimes GetTickCount GetTickCount64 InitializeCriticalSection IsDBCSLeadByteEx
        IsDebuggerPresent LeaveCriticalSection LoadLibraryA LoadLibraryW LoadResource LocalFree LockResource
        MoveFileExW MulDiv MultiByteToWideChar OpenProcess OutputDebugStringA QueryPerformanceCounter
        QueryPerformanceFrequency RaiseException ReadFile ReleaseSemaphore RemoveVectoredExceptionHandler
        ResetEvent ResumeThread RtlCaptureContext RtlLookupFunctionEntry RtlUnwindEx RtlVirtualUnwind
        SetErrorMode SetEvent SetFileAttributesW SetFileInformationByHandle SetLastError SetProcessAffinityMask
        SetSystemTime SetThreadContext SetThreadPriority SetUnhandledExceptionFilter SizeofResource Sleep
        SuspendThread TlsAlloc TlsGetValue TlsSetValue TryEnterCriticalSection VirtualProtect VirtualQuery
        WaitForMultipleObjects WaitForSingleObject WideCharToMultiByte WriteFile __C_specific_handler lstrcmpW
        lstrcpynW
    """.split()),
    "msvcrt.dll": set("""
        ___lc_codepage_func ___mb_cur_max_func __getmainargs __initenv __iob_func __mb_cur_max __p__acmdln
        __p__commode __p__fmode __set_app_type __setusermatherr _acmdln _amsg_exit _beginthreadex _cexit _close
        _commode _endthreadex _errno _fmode _initterm _iob _onexit _read _setjmp _setjmp3 _strdup _ultoa abort
        atoi calloc exit fprintf fputc fputs free fwrite localeconv longjmp malloc memchr memcmp memcpy memmove
        memset printf realloc setlocale signal strchr strcmp strerror strlen strncmp vfprintf wcslen
    """.split()),
    "ole32.dll": set("""
        CoInitializeEx CoUninitialize
    """.split()),
    "user32.dll": set("""
        AdjustWindowRectEx BeginPaint CallWindowProcW CreateWindowExW DefWindowProcW DeleteMenu DestroyWindow DispatchMessageW
        DrawEdge DrawTextW EnableWindow EndPaint EnumThreadWindows EnumWindows FillRect FindWindowExW
        GetActiveWindow GetAncestor GetClassLongPtrW GetClassLongW GetClassNameW GetClientRect GetDC GetDlgCtrlID GetDoubleClickTime GetFocus
        GetLastActivePopup GetMessageW GetNextDlgTabItem GetPropW GetSysColor GetSystemMenu GetSystemMetrics
        GetWindow GetWindowLongPtrW GetWindowLongW GetWindowRect GetWindowThreadProcessId IntersectRect
        InvalidateRect IsChild IsDialogMessageW
        IsIconic IsWindow IsWindowEnabled IsWindowVisible LoadCursorW LoadIconW LoadImageW MessageBoxW
        PostMessageW RedrawWindow RegisterClassExW ReleaseDC SendMessageW SetActiveWindow SetFocus
        SetForegroundWindow SetPropW SetWindowLongPtrW SetWindowLongW SetWindowPos SetWindowTextW ShowWindow
        SystemParametersInfoW TranslateMessage UpdateWindow
    """.split()),
}


def resources(pe):
    """Every resource as (type, name, language); ids as numbers, names as upper-case text."""
    found = []
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        kind_id = str(kind.name) if kind.name is not None else kind.id
        for item in kind.directory.entries:
            name = str(item.name).upper() if item.name is not None else item.id
            for language in item.directory.entries:
                found.append((kind_id, name, language.id))
    return found


def resource_bytes(pe, kind, name):
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == kind:
            for item in entry.directory.entries:
                if (item.name is None and item.id == name) or str(item.name) == name:
                    data = item.directory.entries[0].data.struct
                    return pe.get_data(data.OffsetToData, data.Size)
    raise KeyError((kind, name))


class ExecutableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.built = {bits: pefile.PE(str(path)) for bits, path in EXECUTABLES.items() if path.exists()}
        cls.builds = {bits: build_folder(path) for bits, path in EXECUTABLES.items() if path.exists()}
        if not cls.built:
            raise unittest.SkipTest("no Instalator.exe is built")

    def test_manifest_asks_for_the_highest_available_level_and_keeps_dpi_awareness(self):
        for bits, pe in self.built.items():
            with self.subTest(bits):
                manifest = ET.fromstring(resource_bytes(pe, RT_MANIFEST, 1))
                levels = manifest.findall(f".//{ASM_V3}requestedExecutionLevel")
                self.assertEqual([(e.get("level"), e.get("uiAccess")) for e in levels],
                                 [("highestAvailable", "false")])
                dpi = manifest.findall(f".//{ASM_V3}windowsSettings/{WINDOWS_SETTINGS}dpiAware")
                self.assertEqual([e.text for e in dpi], ["true"])
                # The manifest in the program is the one the build made, whole, with the build's version.
                on_disk = (self.builds[bits] / "app" / "Instalator.exe.manifest").read_bytes()
                self.assertEqual(resource_bytes(pe, RT_MANIFEST, 1), on_disk)
                identity = manifest.find("{urn:schemas-microsoft-com:asm.v1}assemblyIdentity")
                self.assertEqual(identity.get("version"), configured(self.builds[bits], "INSTALATOR_VERSION"))

    def test_version_resource(self):
        for bits, pe in self.built.items():
            with self.subTest(bits):
                fixed = pe.VS_FIXEDFILEINFO[0]
                major, minor, patch, tweak = map(int, configured(self.builds[bits], "INSTALATOR_VERSION").split("."))
                version = (major << 16 | minor, patch << 16 | tweak)
                self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), version)
                self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), version)
                self.assertEqual(fixed.FileType, 1, "VFT_APP")

                tables, translations = [], []
                for info in (i for group in pe.FileInfo for i in group):
                    if info.Key == b"StringFileInfo":
                        tables += info.StringTable
                    elif info.Key == b"VarFileInfo":
                        translations += [v.entry.get(b"Translation") for v in info.Var]
                self.assertEqual(translations, ["0x0415 0x04e2"], "Polish, code page 1250")
                self.assertEqual([t.LangID.upper() for t in tables], [b"041504E2"])
                texts = {k.decode(): v.decode() for k, v in tables[0].entries.items()}
                self.assertTrue(texts.pop("CompanyName").strip(), "the maker's name")
                self.assertEqual(texts, version_texts(self.builds[bits]))

    def test_runs_on_windows_7(self):
        for bits, pe in self.built.items():
            with self.subTest(bits):
                header = pe.OPTIONAL_HEADER
                # The loader refuses a file whose header asks for a newer system than it is.
                self.assertLessEqual((header.MajorOperatingSystemVersion, header.MinorOperatingSystemVersion),
                                     OLDEST_WINDOWS)
                self.assertLessEqual((header.MajorSubsystemVersion, header.MinorSubsystemVersion), OLDEST_WINDOWS)
                unknown = []
                for entry in pe.DIRECTORY_ENTRY_IMPORT:
                    dll = entry.dll.decode().lower()
                    known = WINDOWS_7_IMPORTS.get(dll, set())
                    for function in entry.imports:
                        name = function.name.decode() if function.name else f"#{function.ordinal}"
                        if name not in known:
                            unknown.append(f"{dll}!{name}")
                self.assertEqual(unknown, [], "imports not known to be on Windows 7")

    def test_icon_and_every_template_are_polish_and_no_template_beyond_the_manifest(self):
        expected = {f"PLIK{n}T" for n in range(1, 433)}
        for bits, pe in self.built.items():
            with self.subTest(bits):
                found = resources(pe)
                self.assertEqual({lang for kind, name, lang in found if name == "MAINICON"}, {POLISH})
                icons = [lang for kind, name, lang in found if kind == RT_ICON]
                self.assertTrue(icons and set(icons) == {POLISH}, "the icon's images")
                templates = [(kind, name, lang) for kind, name, lang in found
                             if isinstance(name, str) and name.startswith("PLIK")]
                self.assertEqual(sorted(name for _, name, _ in templates), sorted(expected), "PLIK1T to PLIK432T only")
                self.assertEqual({(kind, lang) for kind, _, lang in templates}, {(RT_RCDATA, POLISH)})


if __name__ == "__main__":
    unittest.main()
