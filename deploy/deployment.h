#pragma once
// Page 3: writes every embedded template into the host's templates folder, in manifest order,
// showing each relative path as it goes, and reports success or failure on the page.

#include <span>
#include <string>

#include "deploy/target_files.h"
#include "deploy/template_manifest.h"
#include "deploy/template_source.h"
#include "forms/control.h"

namespace deploy {

struct Page3 {
    forms::StaticText& result;    // StaticText6, only ever appended to
    forms::StaticText& progress;  // StaticText4
    forms::Button& back;          // BitBtn1
};

// Never throws: every failure ends the run with the failure text and Back enabled.
void RunDeployment(Page3 page,
                   const std::string& host_dir,
                   std::span<const ManifestEntry> manifest,
                   TemplateSource& source,
                   TargetFiles& targets) noexcept;

}  // namespace deploy
