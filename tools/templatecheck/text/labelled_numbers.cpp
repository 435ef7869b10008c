#include "tools/templatecheck/text/labelled_numbers.h"

#include <regex>

namespace templatecheck::text {

void LabelledNumbers(std::string_view name,
                     const std::vector<const Paragraph*>& report,
                     std::vector<std::string>& out) {
    static const std::regex kBareNumber("[0-9]+(,[0-9]+)?");
    static const std::regex kBareToken("<[A-Z0-9]+>");
    static const std::regex kResult("<([A-Z0-9]+)> <U\\1>");
    static const std::regex kUnspacedUnit("m2K/W");
    const std::string file = std::string(name) + ".rtf: ";
    // The lines of one table cell: paragraphs in a table up to the one that ends the cell.
    std::vector<std::string> cell;
    auto judge = [&] {
        bool result = false;
        for (const std::string& line : cell)
            result = result || std::regex_search(line, kResult);
        for (const std::string& line : cell) {
            if (cell.size() > 1 && std::regex_match(line, kBareNumber))
                out.push_back(file + "a bare number \"" + line +
                              "\" in a table cell: say what it is (\"norma: " + line + "\")");
            else if (result && cell.size() > 1 && std::regex_match(line, kBareToken))
                out.push_back(file + "\"" + line +
                              "\" stands without a label under a result: say what it is (\"krotność normy: " + line +
                              "\")");
        }
        cell.clear();
    };
    for (const Paragraph* p : report) {
        if (std::regex_search(p->text, kUnspacedUnit))
            out.push_back(file + "\"m2K/W\" where the set writes \"m2\xc2\xb7K/W\"");
        if (!p->in_table)
            continue;
        cell.push_back(Trimmed(p->text));
        if (p->ends_cell)
            judge();
    }
}

}  // namespace templatecheck::text
