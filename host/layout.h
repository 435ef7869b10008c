#pragma once
// How the host program lays out its installation folder, as far as we write into it: the report
// templates live in one folder of it, one file "<name>.rtf" per template, and nothing of ours
// creates that folder. The folder check of page 2 and the deployment of page 3 both compose their
// paths here, so the two cannot name different places.

#include <string>
#include <string_view>

namespace host {

// The templates folder's name inside the host's folder.
inline constexpr std::string_view kTemplatesFolder = "SZABLONY";

// The templates folder of a host folder: the host folder unchanged (a trailing backslash too)
// followed by "\SZABLONY".
std::string TemplatesFolderOf(std::string_view host_dir);

// Where a template goes, below the host's folder: "\SZABLONY\<name>.rtf". The deployment shows it
// as the progress while it writes the file.
std::string TemplatePath(std::string_view template_name);

}  // namespace host
