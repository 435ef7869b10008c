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
         .noTokens = true,
         .source = {kBody11pt},
         .sourceLacks = {"{\\header", "{\\footer"},
         .endsWith = kBody11pt},
        {.name = "STARTD",
         .noTokens = true,
         .source = {kBody11pt},
         .sourceLacks = {"{\\header", "{\\footer"},
         .endsWith = kBody11pt},
        {.name = "STARTN",
         .tokens = {HEADER_TOKENS},
         .minRows = 1,
         .source = {"{\\header", "\\cellx4536", "\\cellx6804", "\\cellx9140", "\\clbrdrb\\brdrs\\brdrw20"},
         .sourceLacks = {"{\\footer", "\\clbrdrt", "\\clbrdrl"},
         .endsWith = kBody11pt},
        {.name = "STARTDN",
         .tokens = {HEADER_TOKENS},
         .minRows = 1,
         .source = {"{\\header", FRAMED_EDGES, kFramed},
         .sourceLacks = {"{\\footer"},
         .endsWith = kBody11pt},
        {.name = "STARTS",
         .tokens = {"<STOPKA1>", "<STOPKA2>"},
         .minRows = 1,
         .source = {"{\\footer", "\\cellx4536", "\\cellx9140", "\\clbrdrt\\brdrs\\brdrw20"},
         .sourceLacks = {"{\\header", "\\clbrdrb", "\\clbrdrl", "\\cellx6804"},
         .endsWith = kBody11pt},
        {.name = "STARTDS",
         .tokens = {"<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .minRows = 1,
         .source = {"{\\footer", FRAMED_EDGES, kFramed},
         .sourceLacks = {"{\\header"},
         .endsWith = kBody11pt},
        {.name = "STARTNS",
         .tokens = {HEADER_TOKENS, "<STOPKA1>", "<STOPKA2>"},
         .minRows = 2,
         .source = {"{\\header", "{\\footer", "\\cellx4536", "\\cellx6804", "\\cellx9140"},
         .sourceLacks = {"\\clbrdrl", "\\cellx3119"},
         .endsWith = kBody11pt},
        {.name = "STARTDNS",
         .tokens = {HEADER_TOKENS, "<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .minRows = 2,
         .source = {"{\\header", "{\\footer", FRAMED_EDGES, kFramed},
         .sourceLacks = {"\\cellx4536"},
         .endsWith = kBody11pt},

        {.name = "ENDPOZ",
         .noTokens = true,
         .source = {"\\sect ", "\\sectd", "\\lndscpsxn\\pgwsxn16840\\pghsxn11907", "\\marglsxn1418", "{\\header",
                    "{\\footer"},
         .sourceLacks = {"\\trowd"}},
        {.name = "ENDPOZN",
         .tokens = {HEADER_TOKENS},
         .minRows = 1,
         .source = {"\\sect ", "\\lndscpsxn\\pgwsxn16840\\pghsxn11907", "\\cellx3899", "\\cellx11100", "\\cellx14074",
                    kFramed}},
        {.name = "ENDPOZS",
         .tokens = {"<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .minRows = 1,
         .source = {"\\sect ", "\\lndscpsxn\\pgwsxn16840\\pghsxn11907", "\\cellx3899", "\\cellx11100", "\\cellx14074",
                    kFramed}},
        {.name = "ENDPOZNIS",
         .tokens = {HEADER_TOKENS, "<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .minRows = 2,
         .source = {"\\sect ", "\\lndscpsxn\\pgwsxn16840\\pghsxn11907", "\\cellx3899", "\\cellx11100", "\\cellx14074",
                    kFramed}},
        {.name = "ENDPSTR",
         .noTokens = true,
         .source = {"\\sect ", "\\sectd", "{\\header", "{\\footer"},
         .sourceLacks = {"\\trowd", "\\pgwsxn", "\\lndscpsxn"}},
        {.name = "ENDPSTRN",
         .tokens = {HEADER_TOKENS},
         .minRows = 1,
         .source = {"\\sect ", FRAMED_EDGES, kFramed},
         .sourceLacks = {"\\pgwsxn", "\\lndscpsxn"}},
        {.name = "ENDPSTRS",
         .tokens = {"<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .minRows = 1,
         .source = {"\\sect ", FRAMED_EDGES, kFramed},
         .sourceLacks = {"\\pgwsxn", "\\lndscpsxn"}},
        {.name = "ENDPSTRNIS",
         .tokens = {HEADER_TOKENS, "<STOPKA1>", "<STOPKA2>", "<STOPKA3>"},
         .minRows = 2,
         .source = {"\\sect ", FRAMED_EDGES, kFramed},
         .sourceLacks = {"\\pgwsxn", "\\lndscpsxn"}},
    };
}

}  // namespace templatecheck
