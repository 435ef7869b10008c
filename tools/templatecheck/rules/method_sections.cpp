#include <deque>
#include <string>

#include "tools/templatecheck/rules/rules.h"

namespace templatecheck {
namespace {

struct Method {
    std::string_view prefix;
    std::string_view code;
    std::vector<std::string_view> heading;  // the chapter heading, one or two lines
};

// Every method of the report, with the code its tokens carry and its chapter heading.
const Method kMethods[] = {
    {"CHDI", "CD", {"POBIERANIE PRÓBEK POWIETRZA DO ANALIZ CHEMICZNYCH METODĄ DOZYMETRII INDYWIDUALNEJ"}},
    {"CHGT", "CG", {"POBIERANIE PRÓBEK POWIETRZA ZA POMOCĄ PRZYRZĄDÓW DO BEZPOŚREDNIEGO POMIARU STĘŻENIA GAZÓW"}},
    {"CHST", "CS", {"POBIERANIE PRÓBEK POWIETRZA DO ANALIZ CHEMICZNYCH METODĄ STACJONARNĄ"}},
    {"DM", "DM", {"DRGANIA PRZENOSZONE PRZEZ KOŃCZYNY GÓRNE"}},
    {"DO", "DO", {"DRGANIA O OGÓLNYM DZIAŁANIU NA ORGANIZM CZŁOWIEKA"}},
    {"HS", "HS", {"HAŁAS"}},
    {"HW", "HW", {"HAŁAS"}},
    {"MG", "MG", {"ŚRODOWISKA CIEPLNE GORĄCE"}},
    {"MU", "MU", {"ŚRODOWISKA CIEPLNE UMIARKOWANE"}},
    {"MZ", "MZ", {"ŚRODOWISKA CIEPLNE ZIMNE"}},
    {"OE", "OE", {"OŚWIETLENIE EWAKUACYJNE"}},
    {"OS", "OS", {"OŚWIETLENIE MIEJSC PRACY"}},
    {"PD",
     "PD",
     {"POBIERANIE PRÓBEK DO OZNACZENIA STĘŻENIA FRAKCJI WDYCHALNEJ I RESPIRABILNEJ PYŁU W POWIETRZU "
      "METODĄ DOZYMETRII INDYWIDUALNEJ"}},
    {"PS",
     "PS",
     {"POBIERANIE PRÓBEK DO OZNACZENIA STĘŻENIA FRAKCJI WDYCHALNEJ I RESPIRABILNEJ PYŁU W POWIETRZU "
      "METODĄ STACJONARNĄ"}},
    {"PW",
     "PW",
     {"POBIERANIE PRÓBEK DO OZNACZENIA STĘŻENIA FRAKCJI WDYCHALNEJ PYŁU I WŁÓKIEN RESPIRABILNYCH W "
      "POWIETRZU METODĄ DOZYMETRII INDYWIDUALNEJ"}},
    {"WL", "WL", {"WYDATEK ENERGETYCZNY", "szacowanie ciężkości pracy metodą tabelaryczną (Lehmanna)"}},
    {"WW", "WW", {"WYDATEK ENERGETYCZNY", "ocena ciężkości pracy"}},
};

// The numbered sections: section name, number, heading after "<NRn..>. " (empty: the method's own title), and the
// token names after the code that the body holds besides the number.
struct Section {
    std::string_view name;
    int number;
    std::string_view heading;
    std::vector<std::string_view> tokens;
};

const Section kSections[] = {
    {"METODA", 1, "", {"OPISTEXT"}},
    {"APARATURA", 2, "Aparatura pomiarowa", {"APARATURAOPIS", "APARATURA"}},
    {"WARUNKI", 3, "Informacje o warunkach badań", {"WARUNKITXT"}},
    {"PODWYKONASTWO", 4, "Podwykonawstwo oznaczeń", {"PODWYKONASTWOTXT"}},
};

}  // namespace

std::vector<BodyRule> MethodSectionsRules() {
    // BodyRule holds views; the texts they point to live here for the whole run.
    static std::deque<std::string> texts;
    auto keep = [](std::string s) -> std::string_view { return texts.emplace_back(std::move(s)); };

    std::vector<BodyRule> rules;
    for (const Method& m : kMethods) {
        BodyRule naglowek{.name = keep(std::string(m.prefix) + "NAGLOWEK"), .texts = m.heading, .no_tokens = true};
        naglowek.bold = m.heading;
        rules.push_back(naglowek);

        for (const Section& s : kSections) {
            const std::string code(m.code);
            const std::string number = "<NR" + std::to_string(s.number) + code + ">";
            // The WL method estimates from tables, so its equipment section brings in no instrument table.
            const bool no_block = m.prefix == "WL" && s.name == "APARATURA";
            BodyRule rule{.name = keep(std::string(m.prefix) + std::string(s.name))};
            const std::string heading = number + ". " + std::string(s.heading);
            // The heading and then each token in a paragraph of its own, in this order.
            std::string paragraphs = s.heading.empty() ? number + ". " : heading;
            rule.bold.push_back(keep(s.heading.empty() ? number + "." : heading));
            rule.tokens.push_back(keep(number));
            for (std::string_view t : s.tokens) {
                if (no_block && t == "APARATURA")
                    continue;
                std::string token = "<" + code + std::string(t) + ">";
                paragraphs += std::string("\n") + token;
                rule.tokens.push_back(keep(token));
            }
            if (s.heading.empty()) {
                // The method's own title stands between number and token: check the two around it.
                rule.texts = {keep(number + ". "), keep(paragraphs.substr(paragraphs.find('\n')) + "\n")};
            } else {
                rule.texts = {keep(paragraphs + "\n")};
            }
            rules.push_back(rule);
        }
    }
    return rules;
}

}  // namespace templatecheck
