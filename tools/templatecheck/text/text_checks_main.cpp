// Checks the text of the report templates in a folder: exponents and indices, fonts of pasted pieces, counts,
// symbol spellings, dashes and legal citations.
//
//   templatecheck_text <folder>
//
// Prints every finding and exits 1 when there is any.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/templatecheck/text/text_checks.h"
#include "tools/templategen/roles/roles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: templatecheck_text <folder>\n";
        return 2;
    }
    templatecheck::text::Files files;
    for (const templates::TemplateRole& role : templates::AllRoles()) {
        std::ifstream in(std::filesystem::path(argv[1]) / (std::string(role.name) + ".rtf"), std::ios::binary);
        if (!in) {
            std::cerr << role.name << ".rtf: missing\n";
            return 1;
        }
        files.emplace(std::string(role.name),
                      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    std::vector<std::string> findings = templatecheck::text::CheckTexts(files);
    for (const std::string& f : findings)
        std::cerr << f << "\n";
    if (!findings.empty()) {
        std::cerr << findings.size() << " finding(s)\n";
        return 1;
    }
    std::cout << "templatecheck_text: no findings in " << files.size() << " templates\n";
    return 0;
}
