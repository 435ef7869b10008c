#include "tools/templatecheck/text/spaced_hyphens.h"

namespace templatecheck::text {
namespace {

// Texts the host program itself writes this way; a report must show them as they are.
constexpr std::string_view kHostTexts[] = {
    "<STANOCENA> - <POMOCENA>",
    "Do - 59",
    "<PUNKTNORMY> - wymagane",
    "Ha\xc5\x82"
    "as - poziom ekspozycji zawodowej pracownika wynosi:",
};

}  // namespace

void SpacedHyphens(std::string_view name, const std::vector<const Paragraph*>& report, std::vector<std::string>& out) {
    for (const Paragraph* p : report) {
        std::string text = p->text;
        for (std::string_view fixed : kHostTexts) {
            for (std::size_t at = text.find(fixed); at != std::string::npos; at = text.find(fixed, at))
                text.replace(at, fixed.size(), "#");
        }
        if (text.find_first_not_of(" ") != std::string::npos && text.find_first_not_of(" -") == std::string::npos) {
            out.push_back(std::string(name) +
                          ".rtf: a hyphen alone in a cell or paragraph where a dash is meant "
                          "(write an en dash)");
            continue;
        }
        for (std::size_t at = text.find(" - "); at != std::string::npos; at = text.find(" - ", at + 1)) {
            std::size_t b = text.rfind(' ', at == 0 ? 0 : at - 1);
            b = b == std::string::npos ? 0 : b + 1;
            std::size_t e = text.find(' ', at + 3);
            out.push_back(std::string(name) + ".rtf: a hyphen between spaces where a dash is meant: \"" +
                          text.substr(b, e == std::string::npos ? std::string::npos : e - b) + "\" (write an en dash)");
        }
    }
}

}  // namespace templatecheck::text
