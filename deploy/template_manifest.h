#pragma once
// Which embedded template goes to which file, in the order they are written. The table is
// produced at build time from template_manifest.txt, the one list of the templates.

#include <span>
#include <string_view>

namespace deploy {

struct ManifestEntry {
    std::string_view resource_name;  // "PLIK<n>T"
    std::string_view name;           // the file's name without ".rtf" (host/layout.h says where it goes)
};

std::span<const ManifestEntry> TemplateManifest();

}  // namespace deploy
