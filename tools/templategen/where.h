#pragma once

#include <filesystem>
#include <ostream>

#include "tools/templategen/roles/roles.h"

// Where the generator makes one template: its row of the roles table, its family's writer, and the lines of the
// family's files (its writer and the tables it builds from, such as the domain tables) that name the template or
// its group. Answers `templategen --where NAME`, so that finding a template's column widths is one question and not
// three hops through roles, family and domain table.
namespace templates {

// `source_root` is the folder of the generator's sources (tools/templategen); the lines are read from there.
void PrintWhere(const TemplateRole& role, const std::filesystem::path& source_root, std::ostream& out);

}  // namespace templates
