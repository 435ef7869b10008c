/*
 * Lists the body rules of the short report: the whole report with its START markers, then the
 * separate pieces it is also built from, from the rows 1 to 6 block through the scope-and-method
 * and equipment tables. Shared runs of labels and tokens are macros, so a piece and the whole
 * report must show the same texts.
 */
#include "tools/templatecheck/rules/rules.h"

// The short report's rows 1 to 9, the scope-and-method table and the equipment table.
namespace templatecheck {

// Labels and tokens of rows 1 to 6 in reading order, used as texts by both the whole report and
// SPTABLSTART so the two cannot drift apart.
#define ROWS_1_TO_6                                                                                                    \
    "1.", "KLIENT", "<KLIENTNAZWA>", "<KLIENTADRES>", "2.", "DATA WYKONANIA POMIARÓW", "<DATABADAN>",                  \
        "a) zespół pomiarowy", "<BADANIAWYKONAL>", "3.", "DATA OPRACOWANIA SPRAWOZDANIA", "<DATASPRAWOZDANIA>",        \
        "a) sprawozdanie opracował", "<SPRAWOZDANIAOPRACOWAL>", "4.", "UPRAWNIENIA LABORATORIUM", "<UPRAWNIENIATEXT>", \
        "5.", "CEL POMIARÓW", "<CELBADANTEXT>", "6.", "ZAKRES I METODA POMIARÓW"
// Only the tokens of that block, since tokens is the exact set of the body and labels must stay
// out of it.
#define TOKENS_1_TO_6                                                                          \
    "<KLIENTNAZWA>", "<KLIENTADRES>", "<DATABADAN>", "<BADANIAWYKONAL>", "<DATASPRAWOZDANIA>", \
        "<SPRAWOZDANIAOPRACOWAL>", "<UPRAWNIENIATEXT>", "<CELBADANTEXT>"
// Column labels of the equipment table; they hold no token, so WYPNAG can also require no_tokens.
#define EQUIPMENT_HEAD                                                                                 \
    "Identyfikacja wyposażenia pomiarowego", "Numer fabryczny", "Data wzorcowania / numer świadectwa", \
        "Wynik sprawdzenia"
// One equipment row, serving both as ordered texts and as the token set, in the whole report and
// in WYPWIERSZ.
#define EQUIPMENT_ROW \
    "<LP>", "<WYPNAZWA>", "<WYPNUMER>", "<WYPDATAWZ>", "<WYPNRSW>", "<WYPSPRPP>", "<WYPSPRPO>", "<WYPSTANPO>"

std::vector<BodyRule> ShortReportRules() {
    // The whole report must show every START marker and the texts between them in this order.
    // SPTABLSTART and SPTABLCD1 also pin the RTF paragraph that holds their table token, and
    // ZAKRESIMETODAEND is checked byte for byte.
    return {
        {.name = "SprawozdanieZwiezle",
         .texts = {"START\n", ROWS_1_TO_6, "START2\n", "ZAKRES", "METODA", "<ZAKRESTAB>", "<METODATAB>", "START3\n",
                   "7.", "APARATURA POMIAROWA", "START4\n", EQUIPMENT_HEAD, EQUIPMENT_ROW, "START5\n", "8.",
                   "<OCENAPODSTAWATXT>", "9.", "WYNIKI POMIARÓW", "<WYNIKITXT>"},
         .tokens = {TOKENS_1_TO_6, "<ZAKRESTAB>", "<METODATAB>", EQUIPMENT_ROW, "<OCENAPODSTAWATXT>", "<WYNIKITXT>"},
         .min_rows = 13,
         .begins = "START"},
        {.name = "SPTABLSTART",
         .texts = {ROWS_1_TO_6, "<ZAKRESIMETODA>"},
         .tokens = {TOKENS_1_TO_6, "<ZAKRESIMETODA>"},
         .min_rows = 6,
         .begins = "1.",
         .source = {"{\\f16\\fs16 \\par <ZAKRESIMETODA>\\par }"}},
        {.name = "SPTABLCD1",
         .texts = {"7.", "APARATURA POMIAROWA", "<APARATURATAB>"},
         .tokens = {"<APARATURATAB>"},
         .min_rows = 1,
         .begins = "7.",
         .source = {"{\\f16 <APARATURATAB>\\par }"}},
        {.name = "SPTABLKONIEC",
         .texts = {"8.", "OCENA", "<OCENAPODSTAWATXT>", "9.", "WYNIKI POMIARÓW", "<WYNIKITXT>"},
         .tokens = {"<OCENAPODSTAWATXT>", "<WYNIKITXT>"},
         .min_rows = 2,
         .begins = "8."},
        {.name = "ZAKRIMETODANAG", .texts = {"ZAKRES", "METODA"}, .min_rows = 1, .no_tokens = true, .begins = "ZAKRES"},
        {.name = "ZAKRESIMETODAW",
         .texts = {"<ZAKRESTAB>", "<METODATAB>"},
         .tokens = {"<ZAKRESTAB>", "<METODATAB>"},
         .min_rows = 1,
         .begins = "<ZAKRESTAB>"},
        {.name = "ZAKRESIMETODAS", .tokens = {"<METODATAB>"}, .min_rows = 1, .begins = "<METODATAB>"},
        {.name = "ZAKRESIMETODAZERO", .min_rows = 1, .no_tokens = true},
        {.name = "ZAKRESIMETODAEND", .exact_bytes = "\\pard \\nowidctlpar\\widctlpar\\adjustright\r\n{\\f16 \\par }"},
        {.name = "WYPNAG", .texts = {EQUIPMENT_HEAD}, .min_rows = 1, .no_tokens = true},
        {.name = "WYPWIERSZ", .texts = {EQUIPMENT_ROW}, .tokens = {EQUIPMENT_ROW}, .min_rows = 1, .begins = "<LP>"},
        {.name = "WYPEND", .texts = {""}, .no_tokens = true, .source = {"\\qj", "\\fs22 \\par"}},
    };
}

}  // namespace templatecheck
