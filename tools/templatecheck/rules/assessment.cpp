#include <deque>
#include <string>

#include "tools/templatecheck/rules/rules.h"

namespace templatecheck {
namespace {

// One domain of the assessment: its two pieces, the label of its rows, the norms its rows carry and every token
// its pieces hold (agent, norm tokens, and per indicator the value, uncertainty and multiple of the norm).
struct Domain {
    std::string_view text_piece;
    std::string_view table_piece;
    std::string_view label;
    std::vector<std::string_view> norms;
    std::vector<std::string_view> tokens;
};

const Domain kDomains[] = {
    {"OCENATABWYC",
     "OCENATABLICACH",
     "SUBSTANCJE CHEMICZNE",
     {"<NDSC>", "<NDSCHC>"},
     {"<RODZAJOCENAC>", "<NDSC>", "<NDSCHC>", "<WSKAZNIKNDSOCENA>", "<NIEPEWNOSCNDSOCENA>", "<KROTNOSCNDSOCENA>",
      "<WSKAZNIKNDSCHOCENA>", "<NIEPEWNOSCNDSCHOCENA>", "<KROTNOSCNDSCHOCENA>", "<WSKAZNIKNDSCH2OCENA>",
      "<NIEPEWNOSCNDSCH2OCENA>", "<KROTNOSCNDSCH2OCENA>"}},
    {"OCENATABWYDM",
     "OCENATABLICADM",
     "DRGANIA MIEJSCOWE",
     {"2,8 m/s2", "11,2 m/s2", "2,8 m/s2", "11,2 m/s2"},
     {"<WSKAZNIKA8OCENADM>", "<NIEPEWNOSCA8AOCENADM>", "<KROTNOSCA8OCENADM>", "<WSKAZNIKA30OCENADM>",
      "<NIEPEWNOSCA30OCENADM>", "<KROTNOSCA30OCENADM>", "<WSKAZNIKA8OCENADMB>", "<NIEPEWNOSCA8AOCENADMB>",
      "<KROTNOSCA8OCENADMB>", "<WSKAZNIKA30OCENADMB>", "<NIEPEWNOSCA30OCENADMB>", "<KROTNOSCA30OCENADMB>"}},
    {"OCENATABWYDO",
     "OCENATABLICADO",
     "DRGANIA OGÓLNE",
     {"0,8 m/s2", "3,2 m/s2"},
     {"<WSKAZNIKA8OCENADO>", "<NIEPEWNOSCA8AOCENADO>", "<KROTNOSCA8OCENADO>", "<WSKAZNIKA30OCENADO>",
      "<NIEPEWNOSCA30OCENADO>", "<KROTNOSCA30OCENADO>"}},
    {"OCENATABWYH",
     "OCENATABLICAHS",
     "HAŁAS",
     {"LEX,8h", "85 dB", "LAmax", "115 dB", "LCpeak", "135 dB"},
     {"<WSKAZNIKRUOCENA>", "<NIEPEWNOSCRUAOCENA>", "<KROTNOSCRUOCENA>", "<WSKAZNIKMAOCENA>", "<NIEPEWNOSCMAOCENA>",
      "<KROTNOSCMAOCENA>", "<WSKAZNIKPIOCENA>", "<NIEPEWNOSCPIOCENA>", "<KROTNOSCPIOCENA>"}},
    {"OCENATABWYHW",
     "OCENATABLICAHW",
     "HAŁAS",
     {"LEX,W", "85 dB", "LAmax", "115 dB", "LCpeak", "135 dB"},
     {"<WSKAZNIKRUOCENAHW>", "<NIEPEWNOSCRUAOCENAHW>", "<KROTNOSCRUOCENAHW>", "<WSKAZNIKMAOCENAHW>",
      "<NIEPEWNOSCMAOCENAHW>", "<KROTNOSCMAOCENAHW>", "<WSKAZNIKPIOCENAHW>", "<NIEPEWNOSCPIOCENAHW>",
      "<KROTNOSCPIOCENAHW>"}},
    {"OCENATABWYMG",
     "OCENATABLICAMG",
     "MIKROKLIMAT GORĄCY",
     {"<NDNWBGTOCENA>"},
     {"<MEATBOLIZMOCENA>", "<NDNWBGTOCENA>", "<WSKAZNIKWBGTOCENA>", "<NIEPEWNOSCWBGTAOCENA>"}},
    {"OCENATABWYMU",
     "OCENATABLICAMU",
     "MIKROKLIMAT UMIARKOWANY",
     {"PMV", "-0,7", "+0,7", "PPD", "10 %"},
     {"<WSKAZNIKPMVOCENA>", "<NIEPEWNOSCPMVAOCENA>", "<WSKAZNIKPPDOCENA>", "<NIEPEWNOSCPPDOCENA>"}},
    {"OCENATABWYMZ",
     "OCENATABLICAMZ",
     "MIKROKLIMAT ZIMNY",
     {"tWC", "Do - 59"},
     {"<WSKAZNIKTWCOCENA>", "<NIEPEWNOSCTWCOCENA>", "<WSKAZNIKIREQOCENA>", "<NIEPEWNOSCIREQOCENA>", "<ICLMINOCENA>",
      "<ICLOCENA>", "<NIEPEWNOSCIREQAOCENA>", "<WSKAZNIKTDOPOCENA>"}},
    {"OCENATABWYP",
     "OCENATABLICAPL",
     "PYŁ",
     {"<NDSCA>", "<NDSRE>"},
     {"<RODZAJOCENAP>", "<NDSCA>", "<NDSRE>", "<WSKAZNIKCAOCENA>", "<NIEPEWNOSCCAOCENA>", "<KROTNOSCCAOCENA>",
      "<WSKAZNIKREOCENA>", "<NIEPEWNOSCREOCENA>", "<KROTNOSCREOCENA>"}},
    {"OCENATABWYPW",
     "OCENATABLICAPW",
     "PYŁ I WŁÓKNA",
     {"<NDSCAW>", "<NDSREW>"},
     {"<RODZAJOCENAPW>", "<NDSCAW>", "<NDSREW>", "<WSKAZNIKCAOCENAW>", "<NIEPEWNOSCCAOCENAW>", "<KROTNOSCCAOCENAW>",
      "<WSKAZNIKREOCENAW>", "<NIEPEWNOSCREOCENAW>", "<KROTNOSCREOCENAW>"}},
    {"OCENATABWYWE",
     "OCENATABLICAWE",
     "WYDATEK ENERGETYCZNY",
     {},
     {"<WSKAZNIKEFWOCENA>", "<NIEPEWNOSCEFWOCENA>", "<WSKAZNIKMETOCENA>", "<NIEPEWNOSCMETOCENA>"}},
};

const std::vector<std::string_view> kColumnHeads = {"Wskaźnik oceny", "Norma", "Narażenie zawodowe", "Krotność normy"};

}  // namespace

std::vector<BodyRule> AssessmentRules() {
    static std::deque<std::string> texts;
    auto keep = [](std::string s) -> std::string_view { return texts.emplace_back(std::move(s)); };

    std::vector<BodyRule> rules;
    std::vector<std::string_view> starts = {"<STANOCENA>", "<POMOCENA>"};
    rules.push_back({.name = "OCENATABST", .texts = {"<STANOCENA> - <POMOCENA>"}, .tokens = starts, .min_rows = 1});
    std::vector<std::string_view> head = {"<STANOCENA>\n", "<POMOCENA>\n"};
    head.insert(head.end(), kColumnHeads.begin(), kColumnHeads.end());
    rules.push_back({.name = "OCENATABLICASTAN", .texts = head, .tokens = starts, .bold = kColumnHeads, .min_rows = 3});

    BodyRule whole{.name = "OCENATABLICA", .texts = head, .min_rows = 3};
    std::vector<std::string_view> all_tokens = starts;
    for (const Domain& d : kDomains) {
        // The text form: one sentence naming the domain, its indicators with their tokens and the norms in brackets.
        BodyRule text{.name = d.text_piece, .tokens = d.tokens, .min_rows = 1};
        if (d.text_piece == "OCENATABWYH")
            text.texts.push_back("Hałas - poziom ekspozycji zawodowej pracownika wynosi:");
        for (std::string_view norm : d.norms)
            text.texts.push_back(norm);
        rules.push_back(text);

        // The table form: the label row, then the rows with the norms, and every token of the domain.
        BodyRule table{.name = d.table_piece,
                       .texts = {keep(std::string(d.label) + "\n")},
                       .tokens = d.tokens,
                       .bold = {d.label},
                       .min_rows = 2};
        for (std::string_view norm : d.norms)
            table.texts.push_back(norm);
        rules.push_back(table);

        whole.texts.push_back(keep(std::string(d.label) + "\n"));
        for (std::string_view norm : d.norms)
            whole.texts.push_back(norm);
        all_tokens.insert(all_tokens.end(), d.tokens.begin(), d.tokens.end());
    }
    whole.tokens = all_tokens;
    rules.push_back(whole);
    return rules;
}

}  // namespace templatecheck
