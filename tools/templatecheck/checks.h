#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/templatecheck/template_folder.h"
#include "tools/templategen/roles/roles.h"

// The rules every template keeps, checked against its row of the roles table and its family's body rules.
namespace templatecheck {

// Every violation found in one template, each message beginning with the file name.
std::vector<std::string> CheckTemplate(const templates::TemplateRole& role, std::string_view bytes);

// Rules across templates: the byte-identical groups and the pieces with fixed bytes. `files` maps names to bytes.
std::vector<std::string> CheckSetRules(const TemplateFiles& files);

// Every template of the roles table in `folder`, plus: no file missing and no stray .rtf file.
std::vector<std::string> CheckFolder(const TemplateFolder& folder);

}  // namespace templatecheck
