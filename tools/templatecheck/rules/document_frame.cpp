#include "tools/templatecheck/rules/rules.h"

// Opening documents: which page header and footer tables each carries, their cell edges and frames; section
// breaks: the section end, the new page and the tables of the new section.
namespace templatecheck {
namespace {

constexpr std::string_view kBody11pt = "{\\f16\\fs22 \\par }";
constexpr std::string_view kFramed = "\\clbrdrl\\brdrs\\brdrw20";
#define HEADER_TOKENS "<NAGLOWEK1>", "<NAGLOWEK2>", "<NAGLOWEK3>"
#define FRAMED_EDGES "\\cellx3119", "\\cellx7088", "\\cellx9140"

}  // namespace

std::vector<BodyRule> DocumentFrameRules() {
    return {
        {.name = "START",
         .no_tokens = true,
         .source = {kBody11pt},
         .source_lacks = {"{\\header", "{\\footer"},
         .ends_with = kBody11pt},
        {.name = "STARTD",
         .no_tokens = true,
         .source = {kBody11pt},
         .source_lacks = {"{\\header", "{\\footer"},
         .ends_with = kBody11pt},
        {.name = "STARTN",
         .tokens = {HEADER_TOKENS},
         .min_rows = 1,
         .source = {"{\\header", "\\cellx4536", "\\cellx6804", "\\cellx9140", "\\clbrdrb\\brdrs\\brdrw20"},
         .source_lacks = {"{\\footer", "\\clbrdrt", "\\clbrdrl"},
         .ends_with = kBody11pt},
        {.name = "STARTDN",
         .tokens = {HEADER_TOKENS},
         .min_rows = 1,
         .source = {"{\\header", FRAMED_EDGES, kFramed},
         .source_lacks = {"{\\footer"},
         .ends_with = kBody11pt},
        {.name = "STARTS",
         .tokens = {"<STOPKA1>", "<STOPKA2>"},
         .min_rows = 1,
         .source = {"{\\footer", "\\cellx4536", "\\cellx9140", "\\clbrdrt\\brdrs\\brdrw20"},
         .source_lacks = {"{\\header", "\\clbrdrb", "\\clbrdrl", "\\cellx6804"},
         .ends_with = kBody11pt},
        {.name = "STARTDS",
         .tokens = {"<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .min_rows = 1,
         .source = {"{\\footer", FRAMED_EDGES, kFramed},
         .source_lacks = {"{\\header"},
         .ends_with = kBody11pt},
        {.name = "STARTNS",
         .tokens = {HEADER_TOKENS, "<STOPKA1>", "<STOPKA2>"},
         .min_rows = 2,
         .source = {"{\\header", "{\\footer", "\\cellx4536", "\\cellx6804", "\\cellx9140"},
         .source_lacks = {"\\clbrdrl", "\\cellx3119"},
         .ends_with = kBody11pt},
        {.name = "STARTDNS",
         .tokens = {HEADER_TOKENS, "<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .min_rows = 2,
         .source = {"{\\header", "{\\footer", FRAMED_EDGES, kFramed},
         .source_lacks = {"\\cellx4536"},
         .ends_with = kBody11pt},

        {.name = "ENDPOZ",
         .no_tokens = true,
         .source = {"\\sect ", "\\sectd", "\\lndscpsxn\\pgwsxn16840\\pghsxn11907", "\\marglsxn1418", "{\\header",
                    "{\\footer"},
         .source_lacks = {"\\trowd"}},
        {.name = "ENDPOZN",
         .tokens = {HEADER_TOKENS},
         .min_rows = 1,
         .source = {"\\sect ", "\\lndscpsxn\\pgwsxn16840\\pghsxn11907", "\\cellx4827", "\\cellx10922", "\\cellx14074",
                    kFramed}},
        {.name = "ENDPOZS",
         .tokens = {"<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .min_rows = 1,
         .source = {"\\sect ", "\\lndscpsxn\\pgwsxn16840\\pghsxn11907", "\\cellx4827", "\\cellx10922", "\\cellx14074",
                    kFramed}},
        {.name = "ENDPOZNIS",
         .tokens = {HEADER_TOKENS, "<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .min_rows = 2,
         .source = {"\\sect ", "\\lndscpsxn\\pgwsxn16840\\pghsxn11907", "\\cellx4827", "\\cellx10922", "\\cellx14074",
                    kFramed}},
        {.name = "ENDPSTR",
         .no_tokens = true,
         .source = {"\\sect ", "\\sectd", "{\\header", "{\\footer"},
         .source_lacks = {"\\trowd", "\\pgwsxn", "\\lndscpsxn"}},
        {.name = "ENDPSTRN",
         .tokens = {HEADER_TOKENS},
         .min_rows = 1,
         .source = {"\\sect ", FRAMED_EDGES, kFramed},
         .source_lacks = {"\\pgwsxn", "\\lndscpsxn"}},
        {.name = "ENDPSTRS",
         .tokens = {"<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .min_rows = 1,
         .source = {"\\sect ", FRAMED_EDGES, kFramed},
         .source_lacks = {"\\pgwsxn", "\\lndscpsxn"}},
        {.name = "ENDPSTRNIS",
         .tokens = {HEADER_TOKENS, "<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .min_rows = 2,
         .source = {"\\sect ", FRAMED_EDGES, kFramed},
         .source_lacks = {"\\pgwsxn", "\\lndscpsxn"}},
    };
}

}  // namespace templatecheck
