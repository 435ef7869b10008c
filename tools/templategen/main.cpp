// Writes the 432 report templates, or verifies that a folder holds exactly what it would write.
//
//   templategen <folder>            write every template into <folder>
//   templategen <folder> --verify   exit 1 and list the files that differ, are missing or are extra
//   templategen --where NAME        say where the template NAME is made: roles row, family writer, table lines

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/common/whole_file.h"
#include "tools/templategen/families/families.h"
#include "tools/templategen/roles/roles.h"
#include "tools/templategen/roles/set_facts.h"
#include "tools/templategen/where.h"

namespace fs = std::filesystem;

namespace {

int Run(const fs::path& folder, bool verify) {
    if (!verify)
        fs::create_directories(folder);
    const templates::SetDifference difference = templates::CompareWithSet(templates::TemplateFilesIn(folder));
    int differences = 0;
    for (const templates::TemplateRole& role : templates::AllRoles()) {
        const fs::path path = folder / (std::string(role.name) + ".rtf");
        const std::string bytes = templates::families::BuildTemplate(role);
        if (verify) {
            if (fs::exists(path) && tools::ReadWholeFile(path) != bytes) {
                std::cerr << path.string() << ": differs from the generator's output\n";
                ++differences;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << path.string() << ": cannot write\n";
            return 1;
        }
    }
    if (verify) {
        for (const std::string& name : difference.missing)
            std::cerr << (folder / (name + ".rtf")).string() << ": missing\n";
        differences += static_cast<int>(difference.missing.size());
    }
    for (const std::string& name : difference.stray)
        std::cerr << (folder / (name + ".rtf")).string() << ": not a template of the set\n";
    differences += static_cast<int>(difference.stray.size());
    if (verify && differences > 0)
        std::cerr << differences << " file(s) differ; run the templategen target's regenerate step and commit\n";
    return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--where") {
        const templates::TemplateRole* role = templates::FindRole(argv[2]);
        if (role == nullptr) {
            std::cerr << "templategen: no template is named " << argv[2] << "\n";
            return 2;
        }
        templates::PrintWhere(*role, TEMPLATEGEN_SOURCE_DIR, std::cout);
        return 0;
    }
    // A folder named like an option ("--help", "--where" without a name) is a mistyped command, not a place to
    // write 432 files into.
    if (argc < 2 || argc > 3 || std::string(argv[1]).starts_with("-") ||
        (argc == 3 && std::string(argv[2]) != "--verify")) {
        std::cerr << "usage: templategen <folder> [--verify] | templategen --where NAME\n";
        return 2;
    }
    try {
        return Run(argv[1], argc == 3);
    } catch (const std::exception& e) {
        std::cerr << "templategen: " << e.what() << "\n";
        return 1;
    }
}
