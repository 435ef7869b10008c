#pragma once
// What makes a folder usable as the host's installation folder: every template is written to the
// folder followed by "\SZABLONY\<name>.rtf", and nothing creates that folder.

#include <optional>
#include <string>
#include <string_view>

#include "location/host_services.h"

namespace location {

// A path that names the same folder whatever the program's current folder and drive: "C:\..."
// (or "C:/..."), or a network path "\\server\share...". "Sorvanik", "\Sorvanik" and "C:Sorvanik"
// depend on where the program was started from.
bool IsFullPath(std::string_view path);

// The folder above a folder named SZABLONY (in any letter case; a user asked for the host's folder
// often picks its templates folder instead); nothing for any other folder.
std::optional<std::string> HostOfTemplatesFolder(std::string_view folder);

// A folder whose templates folder is a full path and exists as a folder; a file named SZABLONY
// does not do.
bool IsUsableHostFolder(HostFiles& files, std::string_view host_dir);

}  // namespace location
