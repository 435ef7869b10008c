// Checks the text of the report templates in a folder: exponents and indices, fonts of pasted pieces, counts,
// symbol spellings, dashes and legal citations.
//
//   templatecheck_text <folder>
//
// Prints every finding and exits 1 when there is any.

#include <iostream>

#include "tools/templatecheck/template_folder.h"
#include "tools/templatecheck/text/text_checks.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: templatecheck_text <folder>\n";
        return 2;
    }
    try {
        const templatecheck::TemplateFolder folder = templatecheck::LoadTemplateFolder(argv[1]);
        if (!folder.missing.empty()) {
            std::cerr << folder.missing.front() << ".rtf: missing\n";
            return 1;
        }
        std::vector<std::string> findings = templatecheck::text::CheckTexts(folder.templates);
        for (const std::string& f : findings)
            std::cerr << f << "\n";
        if (!findings.empty()) {
            std::cerr << findings.size() << " finding(s)\n";
            return 1;
        }
        std::cout << "templatecheck_text: no findings in " << folder.templates.size() << " templates\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "templatecheck_text: " << e.what() << "\n";
        return 1;
    }
}
