/*
 * Scans every report paragraph for each withdrawn citation in the table and appends one message
 * per match, naming the file and the edition that replaced it.
 */
#include "tools/templatecheck/text/withdrawn_editions.h"

namespace templatecheck::text {

void WithdrawnEditions(std::string_view name,
                       const std::vector<const Paragraph*>& report,
                       std::vector<std::string>& out) {
    struct Edition {
        std::string_view citation;
        std::string_view replaced_by;
    };
    // Emergency lighting: the 2013 edition added the 5 lx at fire-fighting equipment and first-aid points.
    static constexpr Edition kWithdrawn[] = {{"PN-EN 1838:2005", "PN-EN 1838:2013"}};
    for (const Paragraph* p : report) {
        for (const Edition& e : kWithdrawn) {
            // This is a plain substring search, so a paragraph citing two listed editions gives
            // two messages, and one citing the same edition twice gives one.
            if (p->text.find(e.citation) != std::string::npos)
                out.push_back(std::string(name) + ".rtf: cites " + std::string(e.citation) + ", replaced by " +
                              std::string(e.replaced_by));
        }
    }
}

}  // namespace templatecheck::text
