/*
 * Lists the body rules of the report's title and closing blocks: the title, the report and order
 * numbers, the client, the performers, document management and the last-page parts. Besides texts
 * and tokens, most rules pin RTF source pieces such as centring and single borders, or forbid a
 * border.
 */
#include "tools/templatecheck/rules/rules.h"

namespace templatecheck {

// Labels and tokens of the performers table in reading order, shared by WYKONAWCY and
// WYKONAWCYINRSPR.
#define PERFORMERS                                                                                                    \
    "data", "podpis", "Wykonanie pomiarów", "<BADANIAWYKONAL>", "<DATABADAN>", "Opracowanie sprawozdania",            \
        "<SPRAWOZDANIAOPRACOWAL>", "<DATASPRAWOZDANIA>", "Autoryzacja sprawozdania", "<AUTORYZACJA>", "Data wydania", \
        "<DATAWYDANIA>"
// The performer tokens alone, for the exact token sets.
#define PERFORMER_TOKENS \
    "<BADANIAWYKONAL>", "<DATABADAN>", "<SPRAWOZDANIAOPRACOWAL>", "<DATASPRAWOZDANIA>", "<AUTORYZACJA>", "<DATAWYDANIA>"

std::vector<BodyRule> TitleBlockRules() {
    // KLIENT and AAA differ only in AAA's begins check, and both must lack \brdrs, so the client
    // block has no single border. WYKONAWCYINRSPR lists its tokens in a different order from its
    // texts, which does not matter because tokens is a set, and it needs one row more than
    // WYKONAWCY. OSTATNIAZAWARTOSC must hold a NUMPAGES field instruction, so the page count is a
    // field in the file, and ZARZODZANIE's file must end on \adjustright.
    return {
        {.name = "TYTULSPRAWOZDANIA", .tokens = {"<TYTULSPRAWOZDANIA>"}, .min_rows = 1, .source = {"\\qc", "\\brdrs"}},
        {.name = "TYTULSPRAWOZDANIAHE",
         .texts = {"BADANIA I POMIARY EMISJI HAŁASU OD INSTALACJI I URZĄDZEŃ", "podstawę prawną"},
         .min_rows = 1,
         .no_tokens = true,
         .source = {"\\qc", "\\brdrs"}},
        {.name = "NRSPRAWOZDANIA",
         .texts = {"<TEKSTSPRAWOZDANIA> <NRSPRAWOZDANIA>"},
         .tokens = {"<TEKSTSPRAWOZDANIA>", "<NRSPRAWOZDANIA>"},
         .min_rows = 1,
         .source = {"\\qc", "\\brdrs"}},
        {.name = "NUMERZLECENIA",
         .texts = {"<TEKSTZLECENIA> <NRZLECENIA> z dnia <DATAZLECENIA>"},
         .tokens = {"<TEKSTZLECENIA>", "<NRZLECENIA>", "<DATAZLECENIA>"},
         .min_rows = 1,
         .source = {"\\brdrs"}},
        {.name = "KLIENT",
         .texts = {"Klient:", "<KLIENTNAZWA>", "<KLIENTADRES>"},
         .tokens = {"<KLIENTNAZWA>", "<KLIENTADRES>"},
         .min_rows = 3,
         .source_lacks = {"\\brdrs"}},
        {.name = "AAA",
         .texts = {"Klient:", "<KLIENTNAZWA>", "<KLIENTADRES>"},
         .tokens = {"<KLIENTNAZWA>", "<KLIENTADRES>"},
         .min_rows = 3,
         .begins = "Klient:",
         .source_lacks = {"\\brdrs"}},
        {.name = "WYKONAWCY",
         .texts = {PERFORMERS},
         .tokens = {PERFORMER_TOKENS},
         .min_rows = 5,
         .source = {"\\brdrs"}},
        {.name = "WYKONAWCYINRSPR",
         .texts = {"<TEKSTZLECENIA> <NRZLECENIA> z dnia <DATAZLECENIA>", PERFORMERS},
         .tokens = {PERFORMER_TOKENS, "<TEKSTZLECENIA>", "<NRZLECENIA>", "<DATAZLECENIA>"},
         .min_rows = 6,
         .begins = "<TEKSTZLECENIA>",
         .source = {"\\brdrs"}},
        {.name = "ZARZODZANIE",
         .texts = {"Zarządzenie dokumentem:", "Klient", "kopi"},
         .min_rows = 2,
         .no_tokens = true,
         .source = {"\\brdrs"},
         .ends_with = "\\adjustright"},
        {.name = "OSTATNIACZESCINFO",
         .texts = {"Informacje:", "<OSTATNIAINFOTXT>"},
         .tokens = {"<OSTATNIAINFOTXT>"},
         .bold = {"Informacje:"},
         .begins = "Informacje:"},
        {.name = "OSTATNIAOSWIADCZENIE",
         .texts = {"Oświadczenie:", "<OSTATNIAOSWIADCZENIE>"},
         .tokens = {"<OSTATNIAOSWIADCZENIE>"},
         .bold = {"Oświadczenie:"},
         .begins = "Oświadczenie:"},
        {.name = "OSTATNIAZAWARTOSC",
         .texts = {"Ostatnia strona sprawozdania:", "stron", "<TABEL>", "rysunków", "....", "data, podpis i pieczęć"},
         .tokens = {"<TABEL>"},
         .begins = "Ostatnia strona sprawozdania:",
         .source = {"{\\*\\fldinst", "NUMPAGES"}},
        {.name = "OSTATNIAKONIEC",
         .texts = {"KONIEC  SPRAWOZDANIA"},
         .min_rows = 1,
         .no_tokens = true,
         .source = {"\\qc"}},
    };
}

}  // namespace templatecheck
