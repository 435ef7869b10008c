// Measures sample reports as they will print: every word of a table cell, values included, fits its cell, and no
// column heading runs to more than three lines.
//
//   templatecheck_filled <assembled report.rtf>...
//
// Prints every finding and exits 1 when there is any.

#include <iostream>

#include "tools/common/whole_file.h"
#include "tools/templatecheck/layout/filled_report.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: templatecheck_filled <assembled report.rtf>...\n";
        return 2;
    }
    templatecheck::layout::FontMetrics metrics;
    std::size_t findings = 0;
    for (int i = 1; i < argc; ++i) {
        const std::optional<std::string> bytes = tools::ReadWholeFile(argv[i]);
        if (!bytes) {
            std::cerr << argv[i] << ": cannot be read\n";
            return 2;
        }
        for (const std::string& f : templatecheck::layout::CheckFilledReport(argv[i], *bytes, metrics)) {
            std::cerr << f << "\n";
            ++findings;
        }
    }
    if (findings > 0) {
        std::cerr << findings << " finding(s)\n";
        return 1;
    }
    std::cout << "templatecheck_filled: no findings in " << argc - 1 << " reports\n";
    return 0;
}
