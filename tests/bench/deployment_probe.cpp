// Where the deployment's time goes: the program's own window, page 3 shown, and each part of the
// run over the 432 embedded templates timed on its own, then the whole run as the page makes it.
// Takes two empty host folders, one for the file operations alone and one for the whole run, so
// that both create every file new as a first run does. Prints one line per step, "<milliseconds> <step>",
// and counts as "<count> count: <what>"; writes "@@ <step>" to the error stream as each step
// starts, so that a trace of the platform's calls can be cut into steps.

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "app/startup_win32.h"
#include "base/win32/wide.h"
#include "deploy/deployment.h"
#include "deploy/file_primitives_win32.h"
#include "deploy/page3_texts.h"
#include "deploy/safe_target_files.h"
#include "deploy/template_manifest.h"
#include "deploy/template_source_win32.h"
#include "host/layout.h"
#include "tests/bench/clocks.h"
#include "wizard/window_ids.h"

namespace {

void Starting(const char* step) {
    std::fprintf(stderr, "@@ %s\n", step);
    std::fflush(stderr);
}

void Count(long count, const char* what) {
    std::printf("%ld count: %s\n", count, what);
    std::fflush(stdout);
}

// The run's file operations, each kind timed and counted.
class TimedPrimitives : public deploy::FilePrimitives {
public:
    struct Part {
        double ms = 0;
        long calls = 0;
    };
    Part reset, write_new, leftover, replace, remove;

    void ResetAttributes(const std::string& path) noexcept override {
        Timed(reset, [&] { files_.ResetAttributes(path); });
    }
    bool WriteNew(const std::string& path, std::span<const std::byte> bytes) override {
        bool made = false;
        Timed(write_new, [&] { made = files_.WriteNew(path, bytes); });
        return made;
    }
    bool RemoveLeftover(const std::string& path, std::span<const std::byte> bytes) override {
        bool removed = false;
        Timed(leftover, [&] { removed = files_.RemoveLeftover(path, bytes); });
        return removed;
    }
    void Replace(const std::string& source, const std::string& target) override {
        Timed(replace, [&] { files_.Replace(source, target); });
    }
    void Remove(const std::string& path) noexcept override {
        Timed(remove, [&] { files_.Remove(path); });
    }

    void PrintParts(const char* run) const {
        const std::string prefix = std::string(run) + ": ";
        bench::PrintStep(reset.ms, (prefix + "resetting the attributes").c_str());
        bench::PrintStep(write_new.ms, (prefix + "writing the temporary file (create, write, hold, close)").c_str());
        bench::PrintStep(leftover.ms, (prefix + "leftover check").c_str());
        bench::PrintStep(replace.ms, (prefix + "replacing the target").c_str());
        Count(leftover.calls, (prefix + "leftover checks").c_str());
    }

private:
    template <typename F>
    void Timed(Part& part, F&& call) {
        bench::LapClock clock;
        call();
        part.ms += clock.Lap();
        ++part.calls;
    }

    deploy::Win32FilePrimitives files_;
};

class TimedTemplates : public deploy::TemplateSource {
public:
    double ms = 0;
    std::unique_ptr<deploy::TemplateStream> Open(std::string_view resource_name) override {
        bench::LapClock clock;
        auto stream = templates_.Open(resource_name);
        ms += clock.Lap();
        return stream;
    }

private:
    deploy::Win32ResourceTemplates templates_;
};

// Paints and texts set, seen by every window procedure of the thread.
HWND g_progress = nullptr;
long g_progress_paints = 0;
long g_paints = 0;
long g_texts_set = 0;

LRESULT CALLBACK SeeMessage(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION) {
        const auto* seen = reinterpret_cast<const CWPSTRUCT*>(lparam);
        if (seen->message == WM_PAINT) {
            ++g_paints;
            if (seen->hwnd == g_progress)
                ++g_progress_paints;
        } else if (seen->message == WM_SETTEXT) {
            ++g_texts_set;
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

void ResetCounts() {
    g_progress_paints = g_paints = g_texts_set = 0;
}

void PrintCounts(const char* run) {
    const std::string prefix = std::string(run) + ": ";
    Count(g_progress_paints, (prefix + "paints of the progress line").c_str());
    Count(g_paints, (prefix + "paints of any window").c_str());
    Count(g_texts_set, (prefix + "texts set through the window procedure").c_str());
}

// What waits in the queue (the page's paints) handled, as the event loop would between runs.
void Settle() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

int ProgressId() {
    for (const forms::WindowId& id : wizard::kWindowIds) {
        if (id.control == "StaticText4")
            return id.id;
    }
    return 0;
}

BOOL CALLBACK FindProgress(HWND hwnd, LPARAM) {
    if (GetDlgCtrlID(hwnd) == ProgressId()) {
        g_progress = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 3) {
        std::fprintf(stderr, "usage: deployment_probe <host folder> <another host folder>\n");
        return 2;
    }
    const std::string files_host = base::Narrow(argv[1]);
    const std::string run_host = base::Narrow(argv[2]);
    LocalFree(argv);
    const std::span<const deploy::ManifestEntry> manifest = deploy::TemplateManifest();

    app::Startup startup(instance);
    startup.ShowWizard();
    wizard::TForm1& form = startup.Form();
    // Page 3 shown: its run finds no host folder and ends at once, leaving the page as a run does.
    form.PageControl1.SetActivePageIndex(2);
    EnumChildWindows(startup.Window().Handle(), FindProgress, 0);
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, SeeMessage, nullptr, GetCurrentThreadId());
    Settle();

    bench::LapClock clock;
    Starting("reading the resource");
    deploy::Win32ResourceTemplates templates;
    std::vector<std::span<const std::byte>> bytes;
    for (const deploy::ManifestEntry& entry : manifest)
        bytes.push_back(templates.Open(entry.resource_name)->Bytes());
    bench::PrintStep(clock.Lap(), "reading the resource");

    Starting("showing each file's path");
    ResetCounts();
    clock.Lap();
    for (const deploy::ManifestEntry& entry : manifest)
        form.StaticText4.SetCaption(host::TemplatePath(entry.name));
    form.StaticText4.SetCaption("");
    bench::PrintStep(clock.Lap(), "showing each file's path");
    PrintCounts("showing each file's path");
    Settle();

    Starting("the file operations");
    {
        TimedPrimitives files;
        deploy::SafeTargetFiles targets(files);
        clock.Lap();
        for (size_t i = 0; i < manifest.size(); ++i) {
            const std::string target = files_host + host::TemplatePath(manifest[i].name);
            targets.ResetAttributes(target);
            targets.Write(target, bytes[i]);
        }
        bench::PrintStep(clock.Lap(), "the file operations");
        files.PrintParts("the file operations");
    }

    Starting("the whole run, as the page makes it");
    {
        TimedPrimitives files;
        deploy::SafeTargetFiles targets(files);
        TimedTemplates timed_templates;
        ResetCounts();
        clock.Lap();
        deploy::RunDeployment({form.StaticText6, form.StaticText4, form.BitBtn1}, run_host, manifest, timed_templates,
                              targets);
        const double whole = clock.Lap();
        bench::PrintStep(whole, "the whole run, as the page makes it");
        PrintCounts("the whole run");
        files.PrintParts("the whole run");
        bench::PrintStep(timed_templates.ms, "the whole run: reading the resource");
        const double file_ops =
            files.reset.ms + files.write_new.ms + files.leftover.ms + files.replace.ms + files.remove.ms;
        bench::PrintStep(whole - file_ops - timed_templates.ms, "the whole run: the rest (showing the path, the loop)");
    }
    Starting("end");
    UnhookWindowsHookEx(hook);
    const bool succeeded = form.StaticText6.Caption().ends_with(deploy::texts::kNetworkReminder);
    return succeeded ? 0 : 1;
}
