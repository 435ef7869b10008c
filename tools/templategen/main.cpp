// Writes the 432 report templates, or verifies that a folder holds exactly what it would write.
//
//   templategen <manifest> <folder>            write every template into <folder>
//   templategen <manifest> <folder> --verify   exit 1 and list the files that differ, are missing or are extra

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "families/families.h"
#include "roles/manifest.h"
#include "roles/roles.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Run(const std::string& manifestPath, const fs::path& folder, bool verify) {
    std::vector<std::string> problems = templates::CompareWithRoles(templates::ReadManifest(manifestPath));
    for (const auto& p : problems)
        std::cerr << manifestPath << ": " << p << "\n";
    if (!problems.empty())
        return 1;

    int differences = 0;
    std::set<std::string> expected;
    if (!verify)
        fs::create_directories(folder);
    for (const templates::TemplateRole& role : templates::AllRoles()) {
        std::string file = std::string(role.name) + ".rtf";
        expected.insert(file);
        std::string bytes = templates::families::BuildTemplate(role);
        fs::path path = folder / file;
        if (verify) {
            if (!fs::exists(path)) {
                std::cerr << path.string() << ": missing\n";
                ++differences;
            } else if (ReadFile(path) != bytes) {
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
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".rtf" && !expected.contains(file)) {
            std::cerr << entry.path().string() << ": not a template of the set\n";
            ++differences;
        }
    }
    if (verify && differences > 0) {
        std::cerr << differences << " file(s) differ; run the templategen target's regenerate step and commit\n";
    }
    return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--verify")) {
        std::cerr << "usage: templategen <manifest> <folder> [--verify]\n";
        return 2;
    }
    try {
        return Run(argv[1], argv[2], argc == 4);
    } catch (const std::exception& e) {
        std::cerr << "templategen: " << e.what() << "\n";
        return 1;
    }
}
