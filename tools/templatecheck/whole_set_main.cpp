// Proves what holds only for the complete template set (kinds, families, vocabulary, identical contents, sizes,
// embedded objects, no provisional document left).
//
//   templatecheck_whole_set <folder>
//
// Prints each claim with what was counted, every failed claim with what differs, and exits 1 when any fails.

#include <iostream>

#include "tools/templatecheck/template_folder.h"
#include "tools/templatecheck/whole_set.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: templatecheck_whole_set <folder>\n";
        return 2;
    }
    // Every .rtf file counts, the set's templates and any other, so that a provisional document left there fails.
    templatecheck::TemplateFolder folder = templatecheck::LoadTemplateFolder(argv[1]);
    templatecheck::TemplateFiles files = std::move(folder.templates);
    files.merge(folder.others);
    int failed = 0;
    for (const templatecheck::Proof& proof : templatecheck::ProveWholeSet(files)) {
        std::cout << (proof.failures.empty() ? "ok    " : "FAIL  ") << proof.claim << "\n";
        for (const std::string& figure : proof.figures)
            std::cout << "        " << figure << "\n";
        for (const std::string& failure : proof.failures)
            std::cout << "      - " << failure << "\n";
        if (!proof.failures.empty())
            ++failed;
    }
    std::cout << (failed == 0 ? "the whole set holds every claim\n"
                              : std::to_string(failed) + " claim(s) fail on the whole set\n");
    return failed == 0 ? 0 : 1;
}
