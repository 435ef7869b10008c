// Checks the report templates in a folder against the roles table and the family rules, and measures the layout
// of their tables.
//
//   templatecheck <manifest> <folder>
//
// Prints every violation with its file name and exits 1 when there is any.

#include <iostream>

#include "checks.h"
#include "layout/layout_checks.h"
#include "roles/manifest.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: templatecheck <manifest> <folder>\n";
        return 2;
    }
    try {
        std::vector<std::string> problems = templates::CompareWithRoles(templates::ReadManifest(argv[1]));
        for (const std::string& p : problems)
            std::cerr << argv[1] << ": " << p << "\n";
        std::vector<std::string> found = templatecheck::CheckFolder(argv[2]);
        std::vector<std::string> layout = templatecheck::layout::CheckFolderLayout(argv[2]);
        found.insert(found.end(), layout.begin(), layout.end());
        for (const std::string& p : found)
            std::cerr << p << "\n";
        std::size_t total = problems.size() + found.size();
        if (total > 0) {
            std::cerr << total << " problem(s)\n";
            return 1;
        }
        std::cout << "templatecheck: all templates keep their conventions\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "templatecheck: " << e.what() << "\n";
        return 1;
    }
}
