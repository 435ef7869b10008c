#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/templategen/roles/roles.h"

// The rules every template keeps, checked against its row of the roles table and its family's body rules.
namespace templatecheck {

// Every violation found in one template, each message beginning with the file name.
std::vector<std::string> CheckTemplate(const templates::TemplateRole& role, std::string_view bytes);

// Rules across templates: the byte-identical groups and the pieces with fixed bytes. `files` maps names to bytes.
std::vector<std::string> CheckSetRules(const std::map<std::string, std::string, std::less<>>& files);

// Every template of the roles table in `folder`, plus: no file missing and no stray .rtf file.
std::vector<std::string> CheckFolder(const std::filesystem::path& folder);

}  // namespace templatecheck
