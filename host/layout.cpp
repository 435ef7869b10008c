/*
 * Builds template paths by joining the host folder, the shared templates folder name and a
 * template's file name with backslashes.
 */
#include "host/layout.h"

namespace host {

std::string TemplatesFolderOf(std::string_view host_dir) {
    return std::string(host_dir) + "\\" + std::string(kTemplatesFolder);
}

std::string TemplatePath(std::string_view template_name) {
    // Passing an empty host folder reuses the folder name, so the path starts at the backslash.
    return TemplatesFolderOf("") + "\\" + std::string(template_name) + ".rtf";
}

}  // namespace host
