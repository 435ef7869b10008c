/*
 * Builds the body rules of the results tables laid out as Tabela2 and Tabela3, both as pieces and
 * as whole tables. TabelaResultsRules walks every role of that family and routes it: whole tables
 * to WholeTableRule, Tabela2 pieces to Tabela2Rule with a noise domain, the rest to Tabela3Rule
 * through the layout table. Titles, token lists and indicators come from each domain's DomainRule,
 * so column contents are written once per domain. Titles made here are kept alive by Keep, since
 * rules hold only string_views.
 */
#include <deque>
#include <string>

#include "tools/templatecheck/rules/results_tables.h"
#include "tools/templatecheck/rules/rules.h"
#include "tools/templategen/roles/roles.h"

namespace templatecheck {
namespace {

using results::DomainRule;
using results::FindDomainRule;
using results::Split;

// A deque never moves its elements when one is added at the end, so each returned view stays valid
// for the life of the program; each call stores a new copy, even of an equal text.
std::string_view Keep(std::string text) {
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text));
}

// One Tabela3 layout: the domain that fills it and how its workstation row and legend closer look.
struct LayoutRule {
    std::string_view prefix;        // of the Tabela2 / Tabela3 pieces and whole tables
    std::string_view tab;           // the domain whose columns they show
    std::string_view legend_bytes;  // the legend closer's shared bytes, "" when it has bytes of its own
    bool agent;                     // the workstation row names the agent
    bool workstation_cells;         // the workstation row carries its results
};

// An empty legend_bytes leaves exact_bytes empty, which turns the byte check off, so those closers
// are held only to their legend text and token. The Chemia and Pyl layouts name the agent;
// MikroklimatZ alone keeps results off the workstation row.
const LayoutRule kTabela3[] = {
    {"ChemiaDi", "CHEMDO", results::kLegend136, true, true},
    {"ChemiaGt", "CHEMGT", "", true, true},
    {"ChemiaSt", "CHEMST", results::kLegend136, true, true},
    {"DrganiaM", "DRGMI", "", false, true},
    {"DrganiaO", "DRGOG", "", false, true},
    {"Halas", "HALAS", results::kLegend138, false, true},
    {"HalasW", "HALASW", results::kLegend138, false, true},
    {"MikroklimatG", "MIKGO", "", false, true},
    {"MikroklimatU", "MIKUM", results::kLegend136, false, true},
    {"MikroklimatZ", "MIKZI", "", false, false},
    {"PylDi", "PYLDO", results::kLegend136, true, true},
    {"PylSt", "PYLST", results::kLegend136, true, true},
    {"PylWl", "PYLWL", "", true, true},
};

// Linear search by prefix; nullptr for a group that has no Tabela3 layout.
const LayoutRule* FindLayout(std::string_view prefix) {
    for (const LayoutRule& l : kTabela3) {
        if (l.prefix == prefix)
            return &l;
    }
    return nullptr;
}

// The whole tables of the TAB layout and the domain each one shows; true where a "START" line opens it.
struct WholeRule {
    std::string_view name;
    std::string_view tab;
    bool start_line;
};

// A whole-layout role whose name is not in this list gets no rule.
const WholeRule kWhole[] = {
    {"ChemGtTabela", "CHEMGT", true},   {"ChemiaDiTabela", "CHEMDO", true}, {"ChemStTabela", "CHEMST", true},
    {"DrganiaMTabela", "DRGMI", true},  {"DrganiaOTabela", "DRGOG", true},  {"HalasTabela", "HALAS", true},
    {"HalasWTabela", "HALASW", true},   {"MikGoTabela", "MIKGO", true},     {"MikUmTabela", "MIKUM", true},
    {"MikZiTabela", "MIKZI", true},     {"OswEwTabela", "OSWEW", false},    {"OswTabela", "OSW", false},
    {"PylCDiTabela", "PYLCADO", true},  {"PylCiRDiTabela", "PYLDO", true},  {"PylCStTabela", "PYLCAST", true},
    {"PylStTabela", "PYLST", true},     {"PylWlTabela", "PYLWL", true},     {"WydatekMLTabela", "WEMT", false},
    {"WydatekMWTabela", "WEMW", false},
};

// Both noise layouts share one fixed title instead of the domain's own; every other layout builds
// its title from the domain and keeps it through Keep.
std::string_view Title(const DomainRule& d, std::string_view prefix) {
    if (prefix == "Halas" || prefix == "HalasW")
        return "TABELA <NRTABELI>. Wyniki pomiarów hałasu na stanowiskach pracy.";
    return Keep("TABELA <NRTABELI>. " + std::string(d.title));
}

// Tokens of the workstation row of a Tabela3 table: its number, name, place (and agent), then its results.
std::vector<std::string_view> WorkstationTokens(const LayoutRule& l, const DomainRule& d) {
    // For PylWl this gives <LP>, <STANOWISKOH>, <MIEJSCEBADANH>, <RODZAJPYL>, then each indicator
    // in order; for MikroklimatZ, whose workstation_cells is false, only the first three.
    std::vector<std::string_view> tokens = {"<LP>", "<STANOWISKOH>", "<MIEJSCEBADANH>"};
    if (l.agent)
        tokens.push_back("<RODZAJPYL>");
    if (l.workstation_cells) {
        for (std::string_view t : Split(d.indicators))
            tokens.push_back(t);
    }
    return tokens;
}

// The activity's own tokens in a Tabela3 row: "Lp." belongs to the workstation there.
std::vector<std::string_view> ActivityTokens(const DomainRule& d, bool with_activity) {
    std::vector<std::string_view> tokens;
    // Continuation rows pass false: their activity cells continue a merge and hold no token, so
    // only the cell tokens remain.
    if (with_activity) {
        for (std::string_view t : Split(d.lead_tokens)) {
            if (t != "<LP>")
                tokens.push_back(t);
        }
    }
    for (std::string_view t : Split(d.cell_tokens))
        tokens.push_back(t);
    return tokens;
}

// Picks the checks from the piece's role code; a code no earlier branch matches, including a 3D
// that is not a marked template, falls to the legend closer.
BodyRule Tabela3Rule(const templates::TemplateRole& role, const LayoutRule& l, const DomainRule& d) {
    BodyRule rule{.name = role.name};
    const std::string_view code = role.role;
    if (code == "3A") {
        // HeadTexts gets workstation false here, where Tabela2 heads pass true, and this head
        // needs at least five rows rather than eight.
        rule.texts = results::HeadTexts(Title(d, l.prefix), d.detail, false);
        rule.texts.push_back("BADANE CZYNNOŚCI ZAWODOWE");
        rule.bold = {Title(d, l.prefix)};
        rule.min_rows = 5;
    } else if (code == "3B") {
        rule.tokens = WorkstationTokens(l, d);
        rule.min_rows = 1;
    } else if (code == "3C") {
        rule.tokens = ActivityTokens(d, true);
        rule.min_rows = 1;
    } else if (code == "3CC" || (code == "3CCC" && l.prefix != "PylWl")) {
        rule.tokens = ActivityTokens(d, false);
        rule.min_rows = 1;
    } else if (code == "3CCC" || code == "3CZ") {
        rule.no_tokens = true;
        rule.min_rows = 1;
    } else if (code == "3D" && role.kind == templates::Kind::kMarked) {
        // ChemiaGt shows its NDSCh line with two tokens and leaves min_rows at zero; the other
        // layouts show four statistic labels over at least four rows.
        if (l.prefix == "ChemiaGt") {
            rule.texts = {"Do oceny z NDSCh", "<CH1>", "<UCH1>"};
        } else {
            rule.texts = {"Czas trwania ekspozycji [min]", "Średnia logarytmiczna Xg,i",
                          "Górna granica przedziału ufności GGi", "Dolna granica przedziału ufności DGi"};
            rule.min_rows = 4;
        }
    } else {  // the legend closer, D or E
        rule.texts = {"OBJAŚNIENIA:", "<WSPROZH>"};
        rule.tokens = {"<WSPROZH>"};
        rule.bold = {"OBJAŚNIENIA:"};
        rule.exact_bytes = l.legend_bytes;
    }
    return rule;
}

// The codes 2A to 2E run head, value row, spectrum head, spectrum row and assessment; any other
// code must equal the empty closer byte for byte.
BodyRule Tabela2Rule(const templates::TemplateRole& role, const DomainRule& d) {
    BodyRule rule{.name = role.name};
    const std::string_view code = role.role;
    if (code == "2A") {
        std::string_view title = Keep("TABELA <NRTABELI>. " + std::string(d.title));
        rule.texts = results::HeadTexts(title, d.detail, true);
        rule.texts.push_back("BADANE CZYNNOŚCI ZAWODOWE");
        rule.bold = {title};
        rule.min_rows = 8;
    } else if (code == "2B") {
        rule.tokens = Split(d.lead_tokens);
        for (std::string_view t : Split(d.cell_tokens))
            rule.tokens.push_back(t);
        // The value row carries <WYPOMRH> beyond the domain's lead and cell tokens.
        rule.tokens.push_back("<WYPOMRH>");
        rule.min_rows = 1;
    } else if (code == "2C") {
        rule.texts = {"CHARAKTERYSTYKA WIDMOWA", "31,5", "8000"};
        rule.no_tokens = true;
    } else if (code == "2D") {
        rule.tokens = Split("<LPDO> <WI31> <WI63> <WI125> <WI250> <WI500> <WI1K> <WI2K> <WI4K> <WI8K>");
    } else if (code == "2E") {
        rule.texts = {"OCENA NARAŻENIA ZAWODOWEGO", "<<<TabPodstawa>>>"};
        for (std::string_view t : Split(d.indicators))
            rule.texts.push_back(t);
        rule.texts.push_back("OBJAŚNIENIA:");
        rule.texts.push_back("<WSPROZH>");
        rule.texts.push_back("OPIS POMIESZCZENIA");
    } else {
        rule.exact_bytes = results::kEmpty60;
    }
    return rule;
}

// A whole table must show its head, its value rows and, where it has one, its assessment.
BodyRule WholeTableRule(const templates::TemplateRole& role,
                        const DomainRule& d,
                        std::string_view title,
                        bool start_line,
                        std::string_view closing_text) {
    // Texts must appear in this order: START when asked, the title, the client and subcontracting
    // tokens, every cell token of the domain, then the closing text, which adds nothing when
    // empty. Ten rows is the floor for any whole table.
    BodyRule rule{.name = role.name, .min_rows = 10};
    if (start_line)
        rule.texts.push_back("START");
    rule.texts.push_back(title);
    rule.texts.push_back("<KLIENTNAZWAH>");
    rule.texts.push_back("<PODWYKONASTWOH>");
    for (std::string_view t : Split(d.cell_tokens))
        rule.texts.push_back(t);
    if (!closing_text.empty())
        rule.texts.push_back(closing_text);
    rule.bold = {title};
    return rule;
}

}  // namespace

std::vector<BodyRule> TabelaResultsRules() {
    std::vector<BodyRule> rules;
    for (const templates::TemplateRole& role : templates::AllRoles()) {
        if (role.family != templates::Family::kTabelaResults)
            continue;
        std::string_view name = role.name;
        if (role.kind == templates::Kind::kWholeLayout) {
            if (name.ends_with("Tabela3")) {
                // Whole Tabela3 tables find their layout through the role's group and close on the
                // legend.
                const LayoutRule& l = *FindLayout(role.group);
                const DomainRule& d = *FindDomainRule(l.tab);
                rules.push_back(WholeTableRule(role, d, Title(d, l.prefix), false, "OBJAŚNIENIA:"));
            } else if (name.ends_with("Tabela2")) {
                // Every whole Tabela2 table is checked against the HALAS domain: the spectrum
                // heading is required, then the assessment heading after it.
                const DomainRule& d = *FindDomainRule("HALAS");
                BodyRule rule = WholeTableRule(role, d, Keep("TABELA <NRTABELI>. " + std::string(d.title)), false,
                                               "CHARAKTERYSTYKA WIDMOWA");
                rule.texts.push_back("OCENA NARAŻENIA ZAWODOWEGO");
                rules.push_back(rule);
            } else {
                for (const WholeRule& w : kWhole) {
                    if (w.name != name)
                        continue;
                    // The closing text is the domain's assessment heading, or the legend heading
                    // when the domain has none.
                    const DomainRule& d = *FindDomainRule(w.tab);
                    rules.push_back(WholeTableRule(role, d, Keep("TABELA <NRTABELI>. " + std::string(d.title)),
                                                   w.start_line, d.assessment.empty() ? "OBJAŚNIENIA:" : d.assessment));
                }
            }
        } else if (role.role.starts_with("2")) {
            // Pieces whose code starts with 2 belong to Tabela2; the HalasW group takes HALASW,
            // every other group HALAS.
            rules.push_back(Tabela2Rule(role, *FindDomainRule(role.group == "HalasW" ? "HALASW" : "HALAS")));
        } else if (const LayoutRule* l = FindLayout(role.group)) {
            rules.push_back(Tabela3Rule(role, *l, *FindDomainRule(l->tab)));
        }
    }
    return rules;
}

}  // namespace templatecheck
