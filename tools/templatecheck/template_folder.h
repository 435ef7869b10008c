#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A folder of report templates read whole, as every checker program takes it.
namespace templatecheck {

using TemplateFiles = std::map<std::string, std::string, std::less<>>;  // file name without ".rtf" -> bytes

struct TemplateFolder {
    TemplateFiles templates;           // the set's templates that the folder holds
    TemplateFiles others;              // its other .rtf files
    std::vector<std::string> missing;  // the set's templates it lacks, in the roles table's order
};

// A folder that does not exist lacks every template.
TemplateFolder LoadTemplateFolder(const std::filesystem::path& folder);

}  // namespace templatecheck
