// Page 3's deployment as the program runs it, without the window: the same run, file operations
// and embedded templates. Takes the host folder and a file name: says "ready" on a line of its own
// and waits until that file exists, so that two copies start the run at the same instant, then
// prints the text page 3 would show and ends with 0 when the run succeeded, 1 when not.

#include <windows.h>

#include <cstdio>
#include <string>

#include "base/win32/wide.h"
#include "deploy/deployment.h"
#include "deploy/file_primitives_win32.h"
#include "deploy/page3_texts.h"
#include "deploy/safe_target_files.h"
#include "deploy/template_manifest.h"
#include "deploy/template_source_win32.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: deploy_alone <host folder> <start signal file>\n");
        return 2;
    }
    const std::string host = base::Narrow(argv[1]);
    std::printf("ready\n");
    std::fflush(stdout);
    while (GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES)
        Sleep(1);

    forms::StaticText result{nullptr, {.name = "StaticText6"}};
    forms::StaticText progress{nullptr, {.name = "StaticText4", .caption = " "}};
    forms::Button back{nullptr, {.name = "BitBtn1"}};
    deploy::Win32ResourceTemplates templates;
    deploy::Win32FilePrimitives files;
    deploy::SafeTargetFiles targets(files);
    deploy::RunDeployment({result, progress, back}, host, deploy::TemplateManifest(), templates, targets);

    std::fwrite(result.Caption().data(), 1, result.Caption().size(), stdout);
    return result.Caption().ends_with(deploy::texts::kNetworkReminder) ? 0 : 1;
}
