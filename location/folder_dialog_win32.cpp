#include "location/folder_dialog_win32.h"

#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <stdexcept>
#include <string>

#include "base/win32/scoped_handle.h"
#include "base/win32/wide.h"

namespace location {

// The shell is loaded only when the dialog is first wanted: most runs find the folder in the
// registry, and loading the shell's library would otherwise slow every start. Once loaded it
// stays until the program ends: the shell keeps objects of its own alive after the dialog has
// returned, and freeing the library under them is not safe.
class ShellLibrary {
public:
    ShellLibrary() : module_(LoadLibraryW(L"shell32.dll")) {}
    ShellLibrary(const ShellLibrary&) = delete;
    ShellLibrary& operator=(const ShellLibrary&) = delete;

    template <typename F>
    F* Function(const char* name) const {
        FARPROC proc = module_ ? GetProcAddress(module_.get(), name) : nullptr;
        if (!proc)
            throw std::runtime_error(std::string("shell32.dll lacks ") + name);
        return reinterpret_cast<F*>(reinterpret_cast<void*>(proc));
    }

private:
    base::LoadedModule module_;
};

namespace {

// Suppresses the system's critical-error boxes (a drive without a medium, say) while the
// dialog lists drives, and restores the previous mode however the dialog ends.
class CriticalErrorsSuppressed {
public:
    CriticalErrorsSuppressed() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~CriticalErrorsSuppressed() { SetErrorMode(previous_); }
    CriticalErrorsSuppressed(const CriticalErrorsSuppressed&) = delete;
    CriticalErrorsSuppressed& operator=(const CriticalErrorsSuppressed&) = delete;

private:
    UINT previous_;
};

// The item list the dialog returns belongs to the shell's allocator.
class ShellItemList {
public:
    ShellItemList(const ShellLibrary& shell, PIDLIST_ABSOLUTE list)
        : get_malloc_(shell.Function<decltype(SHGetMalloc)>("SHGetMalloc")), list_(list) {}
    ~ShellItemList() {
        if (!list_)
            return;
        IMalloc* malloc = nullptr;
        if (SUCCEEDED(get_malloc_(&malloc)) && malloc) {
            malloc->Free(list_);
            malloc->Release();
        }
    }
    ShellItemList(const ShellItemList&) = delete;
    ShellItemList& operator=(const ShellItemList&) = delete;
    PIDLIST_ABSOLUTE get() const { return list_; }

private:
    decltype(SHGetMalloc)* get_malloc_;
    PIDLIST_ABSOLUTE list_;
};

// Selects the starting folder as soon as the dialog is ready. Wine's dialog, asked once for a
// folder some levels down whose folders were not made a moment ago (a host's, made long before),
// leaves nothing selected, and OK would then give the desktop's folder; asked again, it selects
// it. Where the first time works, as on Windows, it is asked once.
int CALLBACK SelectStartFolder(HWND dialog, UINT message, LPARAM, LPARAM data) {
    if (message != BFFM_INITIALIZED)
        return 0;
    constexpr int kAttempts = 3;
    const HWND tree = FindWindowExW(dialog, nullptr, WC_TREEVIEWW, nullptr);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, data);
        if (!tree || SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) != 0)
            break;
    }
    return 0;
}

}  // namespace

Win32FolderDialog::Win32FolderDialog() = default;

Win32FolderDialog::~Win32FolderDialog() = default;

// https://learn.microsoft.com/windows/win32/api/shlobj_core/nf-shlobj_core-shbrowseforfolderw
std::optional<std::string> Win32FolderDialog::Choose(std::string_view prompt, std::string_view start_folder) {
    const std::wstring title = base::Wide(prompt);
    const std::wstring start = base::Wide(start_folder);
    wchar_t display_name[MAX_PATH] = {};

    BROWSEINFOW info = {};
    info.hwndOwner = owner_;
    info.pidlRoot = nullptr;
    info.pszDisplayName = display_name;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    if (!start.empty()) {
        info.lpfn = SelectStartFolder;
        info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    }

    if (!com_)
        com_.emplace();
    if (!shell_)
        shell_ = std::make_unique<ShellLibrary>();
    const ShellLibrary& shell = *shell_;
    const auto browse = shell.Function<decltype(SHBrowseForFolderW)>("SHBrowseForFolderW");
    const auto path_of = shell.Function<decltype(SHGetPathFromIDListW)>("SHGetPathFromIDListW");
    CriticalErrorsSuppressed no_error_boxes;
    PIDLIST_ABSOLUTE browsed = nullptr;
    const auto show = [&] { browsed = browse(&info); };
    if (app_) {
        app_->ShowModalBox(owner_, show);
    } else {
        show();
    }
    ShellItemList chosen(shell, browsed);
    if (!chosen.get())
        return std::nullopt;
    wchar_t path[MAX_PATH] = {};
    if (!path_of(chosen.get(), path))
        return std::string();
    return base::Narrow(path);
}

}  // namespace location
