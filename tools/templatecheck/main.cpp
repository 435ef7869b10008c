// Checks the report templates in a folder against the roles table and the family rules, and measures the layout
// of their tables.
//
//   templatecheck <folder>
//
// Prints every violation with its file name and exits 1 when there is any.

#include <iostream>

#include "tools/templatecheck/checks.h"
#include "tools/templatecheck/layout/layout_checks.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: templatecheck <folder>\n";
        return 2;
    }
    try {
        const templatecheck::TemplateFolder folder = templatecheck::LoadTemplateFolder(argv[1]);
        std::vector<std::string> found = templatecheck::CheckFolder(folder);
        std::vector<std::string> layout = templatecheck::layout::CheckFolderLayout(folder.templates);
        found.insert(found.end(), layout.begin(), layout.end());
        for (const std::string& p : found)
            std::cerr << p << "\n";
        if (!found.empty()) {
            std::cerr << found.size() << " problem(s)\n";
            return 1;
        }
        std::cout << "templatecheck: all templates keep their conventions\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "templatecheck: " << e.what() << "\n";
        return 1;
    }
}
