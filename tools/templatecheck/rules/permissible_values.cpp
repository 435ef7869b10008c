#include <deque>
#include <string>

#include "tools/templatecheck/rules/rules.h"

namespace templatecheck {
namespace {

// The closer of the three agent tables: a justified empty paragraph in Calibri 11 pt, the same 65 bytes each.
// Stated here on its own, not read from the generator, like every closer the checker knows.
constexpr std::string_view kAgentTableCloser =
    "\\pard \\qj \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16\\fs22 \\par }\r\n";

struct AgentTable {
    std::string_view group;
    std::vector<std::string_view> head;    // paragraph words and column heads, in order
    std::vector<std::string_view> tokens;  // of the row piece
};

const AgentTable kAgentTables[] = {
    {"CHEMIA",
     {"NDS", "NDSCh", "NDSP", "Czynnik", "Wartość dopuszczalna [mg/m3]", "NDS\n", "NDSCh\n", "NDSP\n"},
     {"<CZYNNIK>", "<NDS>", "<NDSCH>", "<NDSP>"}},
    {"PYL",
     {"Czynnik", "Wartość dopuszczalna [mg/m3]", "Frakcja wdychalna", "Frakcja respirabilna"},
     {"<CZYNNIK>", "<NDSC>", "<NDSR>"}},
    {"WLO",
     {"Czynnik", "Wartość dopuszczalna", "Frakcja wdychalna [mg/m3]", "Włókna respirabilne [wł./cm3]"},
     {"<CZYNNIK>", "<NDSC>", "<NDSR>"}},
};

}  // namespace

std::vector<BodyRule> PermissibleValuesRules() {
    std::vector<BodyRule> rules;
    const std::vector<std::string_view> safe = {"Warunki pracy uznaje się za bezpieczne"};
    static std::deque<std::string> names;  // the rules point into it for the whole run
    auto piece = [](const AgentTable& t, std::string_view role) -> std::string_view {
        return names.emplace_back("NDS" + std::string(t.group) + std::string(role));
    };
    for (const AgentTable& t : kAgentTables) {
        std::vector<std::string_view> head = safe;
        head.insert(head.end(), t.head.begin(), t.head.end());
        rules.push_back(
            {.name = piece(t, "NAG"), .texts = head, .bold = {"Czynnik"}, .min_rows = 2, .no_tokens = true});
        rules.push_back({.name = piece(t, "WI"), .texts = t.tokens, .tokens = t.tokens, .min_rows = 1});
        rules.push_back({.name = piece(t, "END"), .exact_bytes = kAgentTableCloser});
    }

    rules.push_back(
        {.name = "NDSOSWIETLENIENAG",
         .texts = {"wymaganym eksploatacyjnym natężeniem oświetlenia Em", "PN-EN 12464-1:2012", "PN-EN 12464-2:2008"},
         .no_tokens = true});
    rules.push_back({.name = "NDSOSWIETLENIEPKT",
                     .texts = {"<LPNDNOSW>) <PUNKTNORMY> - wymagane eksploatacyjne natężenie oświetlenia Em = "
                               "<ESREKSPLOATACYJNE> lx, wymagana minimalna równomierność oświetlenia "
                               "<REKSPLOATACYJNA>.\n"},
                     .tokens = {"<LPNDNOSW>", "<PUNKTNORMY>", "<ESREKSPLOATACYJNE>", "<REKSPLOATACYJNA>"}});
    rules.push_back({.name = "NDSOSWIETLENIEEND", .texts = {"4.3.3", "PN-EN 12464-1:2012"}, .no_tokens = true});

    // The documents of fixed values: each value with its unit and Polish decimal comma, and no token.
    rules.push_back({.name = "NDSDRGANIAMI",
                     .texts = {"A(8)", "2,8 m/s2", "A(30)", "11,2 m/s2", "A(8)", "2,5 m/s2"},
                     .min_rows = 4,
                     .no_tokens = true});
    rules.push_back({.name = "NDSDRGANIAOG",
                     .texts = {"A(8)", "0,8 m/s2", "A(30)", "3,2 m/s2", "A(8)", "0,5 m/s2"},
                     .min_rows = 4,
                     .no_tokens = true});
    rules.push_back({.name = "NDSHALSA",
                     .texts = {"LEX,8h", "85 dB", "LAmax", "115 dB", "LCpeak", "135 dB", "80 dB", "135 dB"},
                     .min_rows = 6,
                     .no_tokens = true});
    rules.push_back({.name = "NDSMIKUM",
                     .texts = {"PN-EN ISO 7730:2006", "-2 < PMV < +2", "-0,7 < PMV < +0,7", "18 °C", "14 °C"},
                     .no_tokens = true});
    rules.push_back({.name = "NDSOSWAW",
                     .texts = {"PN-EN 1838:2013", "1 lx", "0,5 lx", "15 lx", "5 lx"},
                     .min_rows = 5,
                     .no_tokens = true});
    rules.push_back({.name = "NDSWYDATEK",
                     .texts = {"8-godzinnej", "Mężczyźni [kJ]", "Mężczyźni [kcal]", "Kobiety [kJ]", "Kobiety [kcal]"},
                     .min_rows = 6,
                     .no_tokens = true});
    return rules;
}

}  // namespace templatecheck
