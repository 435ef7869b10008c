#include <deque>
#include <string>

#include "tools/templatecheck/rules/results_tables.h"
#include "tools/templatecheck/rules/rules.h"
#include "tools/templategen/roles/roles.h"
#include "tools/templategen/roles/set_facts.h"

namespace templatecheck {
namespace {

using results::DomainRule;
using results::Split;

// Texts made up here live as long as the rules that view them.
std::string_view Keep(std::string text) {
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text));
}

std::vector<std::string_view> Joined(std::string_view a, std::string_view b) {
    std::vector<std::string_view> all = Split(a);
    for (std::string_view t : Split(b))
        all.push_back(t);
    return all;
}

// The empty closer a TAB fragment must be: the one of its group of identical templates, told apart by its size.
std::string_view CloserBytes(std::string_view name) {
    for (const templates::IdenticalGroup& group : templates::IdenticalGroups()) {
        if (!group.names.contains(std::string(name)))
            continue;
        for (std::string_view closer : {results::kEmpty58, results::kEmpty60}) {
            if (closer.size() == group.bytes)
                return closer;
        }
    }
    return {};
}

BodyRule RuleFor(const templates::TemplateRole& role, const DomainRule& d) {
    BodyRule rule{.name = role.name};
    const std::string_view suffix = role.role;
    const bool merged = Split(d.lead_tokens).front() != "<LP>" || d.tab == "CHEMST" || d.tab == "PYLCAST" ||
                        d.tab == "PYLST" || d.tab == "OSWEW";
    if (suffix == "NAG") {
        std::string_view title = Keep("TABELA <NRTABELI>. " + std::string(d.title));
        rule.texts = results::HeadTexts(title, d.detail, true);
        if (d.tab != "OSWEW")
            rule.texts.push_back("BADANE CZYNNOŚCI ZAWODOWE");
        rule.bold = {title};
        rule.min_rows = 8;
    } else if (suffix == "OZN") {
        rule.texts = {d.tab == "CHEMGT"          ? "Granica oznaczalności [ppm]"
                      : d.tab.starts_with("PYL") ? "Granica oznaczalności analizy wagowej [mg]"
                                                 : "Granica oznaczalności [mg]"};
        rule.tokens = d.tab == "PYLWL" ? std::vector<std::string_view>{"<OZNACZALNOSC>", "<OZNACZALNOSCW>"}
                                       : std::vector<std::string_view>{"<OZNACZALNOSC>"};
        rule.min_rows = 1;
    } else if (suffix == "OWY" || suffix == "OWYCH" || (suffix == "WY" && d.tab != "OSWEW")) {
        rule.tokens = Joined(d.lead_tokens, d.cell_tokens);
        rule.min_rows = 1;
    } else if (suffix == "WY") {  // emergency lighting: the first point of a zone opens the merged number cell
        rule.tokens = Joined(d.lead_tokens, d.cell_tokens);
        rule.min_rows = 1;
    } else if (suffix == "WYSCAL") {
        // The activity (or zone) cells continue the merge of the row above and stay empty.
        rule.tokens = merged ? Split(d.cell_tokens) : Joined(d.lead_tokens, d.cell_tokens);
        rule.min_rows = 1;
    } else if (suffix == "WYPODS") {
        rule.texts = {"Czas trwania ekspozycji [min]", "Średnia logarytmiczna Xg,i",
                      "Górna granica przedziału ufności GGi", "Dolna granica przedziału ufności DGi"};
        rule.min_rows = 4;
    } else if (suffix == "WYNDSCH") {
        rule.texts = {"Do oceny z NDSCh"};
        rule.min_rows = 1;
    } else if (suffix == "WYZERO") {
        rule.no_tokens = true;
        rule.min_rows = 1;
    } else if (suffix == "WIDMONAG") {
        rule.texts = {"CHARAKTERYSTYKA WIDMOWA", "31,5", "63", "125", "250", "500", "1000", "2000", "4000", "8000"};
        rule.no_tokens = true;
        rule.min_rows = 2;
    } else if (suffix == "WIDMOWY") {
        rule.tokens = Split("<LPDO> <WI31> <WI63> <WI125> <WI250> <WI500> <WI1K> <WI2K> <WI4K> <WI8K>");
        rule.texts = {"<LPDO>", "<WI31>", "<WI8K>", "dB"};
        rule.min_rows = 1;
    } else if (suffix == "OPR") {
        rule.tokens = Split("<LPO> <RODZOPRAWY> <SPOSOBZAWIESZENIA> <WYSOPR> <ILOSCOPR> <NIECZYNNECHOPR>");
        rule.min_rows = 1;
    } else if (suffix == "WYNAG") {
        rule.no_tokens = true;
        rule.min_rows = 2;
    } else if (suffix == "WYSTREFA") {
        rule.tokens = {"<NR>", "<STREFAOSWE>"};
        rule.min_rows = 1;
    } else if (suffix == "OCENA") {
        rule.texts = {d.assessment};
        if (d.assessment == "OCENA NARAŻENIA ZAWODOWEGO") {
            // The legal basis of the norms across the table under its heading, then the norms' own column.
            for (std::string_view t :
                 {"Normatyw higieniczny", "<<<TabPodstawa>>>", "Wskaźnik oceny", "Normatyw higieniczny"})
                rule.texts.push_back(t);
        } else {
            rule.texts.push_back("Wskaźnik oceny");
        }
        for (std::string_view t : Split(d.indicators))
            rule.texts.push_back(t);
        for (std::string_view t :
             {"OBJAŚNIENIA:", "<WSPROZH>", "OPIS POMIESZCZENIA", "<OPISPOMH>", "PROCES PRACY", "<PROCESYPRACYH>",
              "SYSTEM PRACY", "<SYSTEMPRACYH>", ", czas trwania zmiany roboczej <TZMIANYH> min.",
              "WARUNKI METROLOGICZNE PODCZAS BADAŃ", "<WARUNKIMETEOH>"}) {
            rule.texts.push_back(t);
        }
        rule.bold = {d.assessment, "OBJAŚNIENIA:"};
        rule.min_rows = 6;
    } else if (role.kind == templates::Kind::kFragment) {
        rule.exact_bytes = CloserBytes(role.name);
        if (suffix == "WYEND" && (d.tab == "OSW" || d.tab == "OSWEW")) {
            // The legend explains how to read the requirements as the table prints them: a verdict column of
            // TAK or NIE in the workplace table, the requirement under each result in the emergency one.
            rule.texts = {"OBJAŚNIENIA:", "<WSPROZH>", d.tab == "OSW" ? "TAK" : "wymagane"};
            rule.bold = {"OBJAŚNIENIA:"};
        } else {
            rule.no_tokens = true;
        }
    }
    return rule;
}

}  // namespace

std::vector<BodyRule> TabResultsRules() {
    std::vector<BodyRule> rules;
    for (const templates::TemplateRole& role : templates::AllRoles()) {
        if (role.family != templates::Family::kTabResults)
            continue;
        if (const DomainRule* d = results::FindDomainRule(role.group))
            rules.push_back(RuleFor(role, *d));
    }
    return rules;
}

}  // namespace templatecheck
