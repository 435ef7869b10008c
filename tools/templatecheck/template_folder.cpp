#include "tools/templatecheck/template_folder.h"

#include <stdexcept>

#include "tools/common/whole_file.h"
#include "tools/templategen/roles/set_facts.h"

namespace templatecheck {

TemplateFolder LoadTemplateFolder(const std::filesystem::path& folder) {
    const std::set<std::string, std::less<>> names = templates::TemplateFilesIn(folder);
    templates::SetDifference difference = templates::CompareWithSet(names);
    TemplateFolder loaded{.missing = std::move(difference.missing)};
    const std::set<std::string, std::less<>> stray(difference.stray.begin(), difference.stray.end());
    for (const std::string& name : names) {
        const std::filesystem::path path = folder / (name + ".rtf");
        std::optional<std::string> bytes = tools::ReadWholeFile(path);
        if (!bytes)
            throw std::runtime_error(path.string() + ": cannot be read");
        (stray.contains(name) ? loaded.others : loaded.templates).emplace(name, std::move(*bytes));
    }
    return loaded;
}

}  // namespace templatecheck
