// rtfread: loads RTF files into the Windows rich text control and writes the text the control holds, so that
// the tests can read the report templates with a reader that shares no code with LibreOffice.
//
// usage: rtfread.exe LIST
//
// LIST is a UTF-8 file with one line per document: the RTF file, a tab, the text file to write. Starting Wine
// is slow, so one run reads a whole batch. Each document goes into a fresh hidden control (nothing of one
// document can leak into the next) with EM_STREAMIN (SF_RTF); the text comes out with EM_STREAMOUT
// (SF_TEXT | SF_UNICODE), paragraphs ending in CR LF, and is written as UTF-8 without a byte order mark.
// stdout first names the control ("control<TAB>RICHEDIT50W"), then gives for each line "ok<TAB>file<TAB>bytes
// of text" or "fail<TAB>file<TAB>reason". The exit code is 0 when every document loaded, 1 when one did not, 2
// when the run itself could not start.

#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

namespace {

struct LibraryFreer {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Library = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

struct WindowDestroyer {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using Window = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

std::wstring Widen(const std::string& utf8) {
    if (utf8.empty())
        return {};
    int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

std::string Narrow(const std::wstring& wide) {
    if (wide.empty())
        return {};
    int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

bool ReadBytes(const std::wstring& path, std::string& bytes) {
    File file(_wfopen(path.c_str(), L"rb"));
    if (!file)
        return false;
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        bytes.append(buffer, got);
    return !std::ferror(file.get());
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
    File file(_wfopen(path.c_str(), L"wb"));
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0;
}

// The control pulls the document through this callback in pieces of at most `wanted` bytes.
struct Source {
    const std::string* bytes;
    size_t at = 0;
};

DWORD CALLBACK PullRtf(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
    auto* source = reinterpret_cast<Source*>(cookie);
    size_t count = std::min(static_cast<size_t>(wanted), source->bytes->size() - source->at);
    std::copy_n(source->bytes->data() + source->at, count, buffer);
    source->at += count;
    *given = static_cast<LONG>(count);
    return 0;
}

DWORD CALLBACK PushText(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* taken) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(count));
    *taken = count;
    return 0;
}

struct RichEdit {
    Library library;
    const wchar_t* window_class = nullptr;
};

// The newest control first; older Windows (and some Wine builds) have only the 2.0 one.
RichEdit LoadRichEdit() {
    if (Library library{LoadLibraryW(L"msftedit.dll")})
        return {std::move(library), MSFTEDIT_CLASS};
    if (Library library{LoadLibraryW(L"riched20.dll")})
        return {std::move(library), RICHEDIT_CLASSW};
    return {};
}

// Loads one document into a fresh control; on success `text` holds what the control shows, as UTF-8.
std::string ReadOne(const wchar_t* window_class, const std::wstring& rtf_path, std::string& text) {
    std::string rtf;
    if (!ReadBytes(rtf_path, rtf))
        return "cannot read the file";
    // Hidden: the control never needs to be drawn to hold and give back its text.
    Window control(CreateWindowExW(0, window_class, L"", WS_POPUP | ES_MULTILINE, 0, 0, 600, 400, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    if (!control)
        return "cannot create the control (error " + std::to_string(GetLastError()) + ")";
    // The default limit (64K characters) would cut the larger documents short without an error.
    SendMessageW(control.get(), EM_EXLIMITTEXT, 0, 0x7FFFFFFE);

    Source source{&rtf};
    EDITSTREAM in{reinterpret_cast<DWORD_PTR>(&source), 0, PullRtf};
    LRESULT read = SendMessageW(control.get(), EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&in));
    if (in.dwError != 0)
        return "the control stopped reading (error " + Hex(in.dwError) + ")";
    if (read <= 0)
        return "the control read nothing of it";

    std::string utf16;
    EDITSTREAM out{reinterpret_cast<DWORD_PTR>(&utf16), 0, PushText};
    SendMessageW(control.get(), EM_STREAMOUT, SF_TEXT | SF_UNICODE, reinterpret_cast<LPARAM>(&out));
    if (out.dwError != 0)
        return "the control could not give its text back (error " + Hex(out.dwError) + ")";
    std::wstring wide(utf16.size() / sizeof(wchar_t), L'\0');
    std::copy_n(utf16.data(), wide.size() * sizeof(wchar_t), reinterpret_cast<char*>(wide.data()));
    text = Narrow(wide);
    return {};
}

void Say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        Say("usage: rtfread.exe LIST (lines: RTF file, tab, text file to write)");
        return 2;
    }
    std::string list;
    if (!ReadBytes(argv[1], list)) {
        Say("fail\t" + Narrow(argv[1]) + "\tcannot read the list");
        return 2;
    }
    RichEdit rich_edit = LoadRichEdit();
    if (!rich_edit.library) {
        Say("fail\t-\tno rich text control (msftedit.dll, riched20.dll) could be loaded");
        return 2;
    }

    Say("control\t" + Narrow(rich_edit.window_class));
    bool all_read = true;
    size_t begin = 0;
    while (begin < list.size()) {
        size_t end = list.find('\n', begin);
        if (end == std::string::npos)
            end = list.size();
        std::string line = list.substr(begin, end - begin);
        begin = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            Say("fail\t" + line + "\tno tab between the RTF file and the text file");
            all_read = false;
            continue;
        }
        std::string rtf_path = line.substr(0, tab);
        std::string text;
        std::string problem = ReadOne(rich_edit.window_class, Widen(rtf_path), text);
        if (problem.empty() && !WriteBytes(Widen(line.substr(tab + 1)), text))
            problem = "cannot write the text file";
        if (problem.empty()) {
            Say("ok\t" + rtf_path + "\t" + std::to_string(text.size()));
        } else {
            Say("fail\t" + rtf_path + "\t" + problem);
            all_read = false;
        }
    }
    return all_read ? 0 : 1;
}
