/*
 * Builds the templates of permissible values against which results are assessed;
 * WritePermissibleValues picks one by template name, then by group and role. The six fixed
 * documents each come from one kFixedValues entry: a paragraph, an optional table and an optional
 * closing paragraph. The three agent tables (chemical agents, dust, dust with fibres) are split
 * into a head piece (NAG), a row piece (WI) and a shared closer (END). Workplace lighting uses the
 * same split, but with paragraphs and a PKT piece. Each piece's instructions name its sibling
 * pieces and the END piece, so an editor can see the order in which the host assembles them.
 */
#include <string>

#include "tools/templategen/families/closers.h"
#include "tools/templategen/families/families.h"
#include "tools/templategen/rtf/document.h"

// The permissible values against which the results are assessed. Four tables are assembled by the host in place of
// <WARTOSCIDOP> from a head, one row (or point) per agent and a closer; six documents state fixed values.
namespace templates::families {
namespace {

using namespace templates::rtf;

// Right edge of the last column, shared by every table here so that all of them end at the same
// edge.
constexpr int kTableWidth = 9140;

// ---- the agent tables: chemical agents, dust, dust and fibres ----

struct Column {
    // right is the column's right edge measured from the table's left side, not its width; the
    // chemical table's value columns end at 5670, 7370 and 9140.
    int right;
    std::string_view head;
    std::string_view token;
};

struct AgentTable {
    std::string_view group;       // CHEMIA, PYL, WLO
    std::string_view subject;     // for the instruction paragraphs
    std::string_view paragraph;   // when working conditions count as safe
    std::string_view value_head;  // spans the value columns
    std::vector<Column> values;   // after the agent column
    // These identifier lines are shown only in the instructions of the row piece; the head piece
    // is given none.
    std::vector<std::string> identifiers;
};

// For a NAG, WI or END role, the first table whose group matches decides, so each group should
// appear once.
const AgentTable kAgentTables[] = {
    {"CHEMIA",
     "czynników chemicznych",
     "Warunki pracy uznaje się za bezpieczne, jeżeli wskaźnik narażenia nie przekracza wartości najwyższego "
     "dopuszczalnego stężenia (NDS), najwyższego dopuszczalnego stężenia chwilowego (NDSCh) ani najwyższego "
     "dopuszczalnego stężenia pułapowego (NDSP) ustalonych dla danego czynnika chemicznego.",
     "Wartość dopuszczalna [mg/m3]",
     {{5670, "NDS", "<NDS>"}, {7370, "NDSCh", "<NDSCH>"}, {kTableWidth, "NDSP", "<NDSP>"}},
     {"<CZYNNIK> - nazwa czynnika chemicznego", "<NDS> - najwyższe dopuszczalne stężenie",
      "<NDSCH> - najwyższe dopuszczalne stężenie chwilowe", "<NDSP> - najwyższe dopuszczalne stężenie pułapowe"}},
    {"PYL",
     "pyłów",
     "Warunki pracy uznaje się za bezpieczne, jeżeli wskaźniki narażenia nie przekraczają wartości najwyższego "
     "dopuszczalnego stężenia (NDS) frakcji wdychalnej i frakcji respirabilnej pyłu.",
     "Wartość dopuszczalna [mg/m3]",
     {{6800, "Frakcja wdychalna", "<NDSC>"}, {kTableWidth, "Frakcja respirabilna", "<NDSR>"}},
     {"<CZYNNIK> - rodzaj pyłu", "<NDSC> - najwyższe dopuszczalne stężenie frakcji wdychalnej",
      "<NDSR> - najwyższe dopuszczalne stężenie frakcji respirabilnej"}},
    {"WLO",
     "pyłów zawierających włókna",
     "Warunki pracy uznaje się za bezpieczne, jeżeli wskaźniki narażenia nie przekraczają wartości najwyższego "
     "dopuszczalnego stężenia (NDS) frakcji wdychalnej pyłu ani najwyższego dopuszczalnego stężenia włókien "
     "respirabilnych.",
     "Wartość dopuszczalna",
     {{6800, "Frakcja wdychalna [mg/m3]", "<NDSC>"}, {kTableWidth, "Włókna respirabilne [wł./cm3]", "<NDSR>"}},
     {"<CZYNNIK> - rodzaj pyłu", "<NDSC> - najwyższe dopuszczalne stężenie frakcji wdychalnej",
      "<NDSR> - najwyższe dopuszczalne stężenie włókien respirabilnych"}},
};

// The agent column is narrower in the chemical table so that its three value columns fit within
// kTableWidth.
constexpr int kAgentColumn = 4530;
constexpr int kChemicalAgentColumn = 3970;

// The width is chosen by the count of value columns, not by group: three columns give 3970 and any
// other count gives 4530, so a new table with three columns would also get the narrower column.
int AgentColumn(const AgentTable& t) {
    return t.values.size() == 3 ? kChemicalAgentColumn : kAgentColumn;
}

// Piece("PYL", "NAG") gives "NDSPYLNAG", the name of that piece's template.
std::string Piece(std::string_view group, std::string_view role) {
    return "NDS" + std::string(group) + std::string(role);
}

// A row_piece of "PKT" selects the wording for measuring points, and any other value the wording
// for agents. For PYL with WI the note names NDSPYLNAG, then NDSPYLWI for each agent, then
// NDSPYLEND.
std::string AssemblyNote(std::string_view group, std::string_view subject, std::string_view row_piece) {
    return "Program wstawia tabelę wartości dopuszczalnych " + std::string(subject) +
           " w miejsce identyfikatora <WARTOSCIDOP> szablonu OCENAPODSTAWAIDOP: najpierw szablon " +
           Piece(group, "NAG") + ", potem szablon " + Piece(group, row_piece) + " dla każdego " +
           (row_piece == "PKT" ? "punktu pomiarowego" : "czynnika") + ", na końcu szablon " + Piece(group, "END") + ".";
}

// related holds the head and row pieces minus the piece being built, so the head lists the row and
// the row lists the head. END goes to closing rather than to related.
Instructions PieceInstructions(std::string_view group,
                               std::string_view subject,
                               std::string_view row_piece,
                               std::string_view self,
                               std::vector<std::string> identifiers) {
    std::vector<std::string> related;
    for (std::string_view role : {std::string_view("NAG"), row_piece}) {
        if (role != self)
            related.push_back(Piece(group, role));
    }
    return Instructions{.notes = {AssemblyNote(group, subject, row_piece)},
                        .related = std::move(related),
                        .closing = Piece(group, "END"),
                        .identifiers = std::move(identifiers)};
}

// Writes two header rows. In the first, the agent cell opens a vertical merge and one cell spans
// to the table edge over all value columns. In the second, the merge continues and the span splits
// into the value columns, each with its own head text.
std::string AgentHead(const TemplateRole& role, const AgentTable& t) {
    const RunStyle head = Calibri(role, 20, true);
    return MarkedDocument(role, PieceInstructions(t.group, t.subject, "WI", "NAG", {}), [&](Writer& w) {
        Paragraph(w, {.align = Align::kJustify, .space_after = 120}, Calibri(role, 22), t.paragraph);
        Cell agent = TextCell(AgentColumn(t), "Czynnik", head, Align::kCenter);
        agent.merge = Merge::kFirst;
        TableRow(w, Row{.cells = {agent, TextCell(kTableWidth, t.value_head, head, Align::kCenter)},
                        .header = true,
                        .keep = true,
                        .fallback_font = role.calibri_font});
        Row second{.header = true, .keep = true, .fallback_font = role.calibri_font};
        // The continuation cell must end at the same edge as the merged agent cell in the first
        // row, otherwise the two would not join.
        second.cells.push_back(Cell{.right = AgentColumn(t), .merge = Merge::kContinue});
        for (const Column& c : t.values)
            second.cells.push_back(TextCell(c.right, c.head, head, Align::kCenter));
        TableRow(w, second);
    });
}

// One row per agent: the name token is left-aligned and each value token is centred under its
// column head, with the column edges taken from the same table entry as the head.
std::string AgentRow(const TemplateRole& role, const AgentTable& t) {
    const RunStyle text = Calibri(role, 20);
    return MarkedDocument(role, PieceInstructions(t.group, t.subject, "WI", "WI", t.identifiers), [&](Writer& w) {
        Row row{.keep = true, .fallback_font = role.calibri_font};
        row.cells.push_back(TextCell(AgentColumn(t), "<CZYNNIK>", text));
        for (const Column& c : t.values)
            row.cells.push_back(TextCell(c.right, c.token, text, Align::kCenter));
        TableRow(w, row);
    });
}

// ---- workplace lighting: paragraphs rather than a table ----

constexpr std::string_view kLightingSubject = "oświetlenia";

// The lighting head is only an introductory paragraph; the requirements that follow it are
// separate paragraphs, not table rows.
std::string LightingHead(const TemplateRole& role) {
    return MarkedDocument(role, PieceInstructions("OSWIETLENIE", kLightingSubject, "PKT", "NAG", {}), [&](Writer& w) {
        Paragraph(w, {.align = Align::kJustify, .space_after = 120}, Calibri(role, 22),
                  "Wyniki pomiarów porównano z wymaganym eksploatacyjnym natężeniem oświetlenia Em oraz wymaganą "
                  "minimalną równomiernością oświetlenia, ustalonymi dla rodzaju pomieszczenia, zadania lub "
                  "czynności w normach PN-EN 12464-1:2012 (oświetlenie miejsc pracy we wnętrzach) i "
                  "PN-EN 12464-2:2008 (oświetlenie miejsc pracy na zewnątrz). Dla badanych punktów obowiązują "
                  "następujące wymagania:");
    });
}

// Each requirement is one indented paragraph that begins with the number token and a parenthesis,
// giving lines such as "1) ...", one per point the host inserts.
std::string LightingPoint(const TemplateRole& role) {
    std::vector<std::string> identifiers = {
        "<LPNDNOSW> - kolejny numer wymagania", "<PUNKTNORMY> - punkt normy określający wymaganie",
        "<ESREKSPLOATACYJNE> - wymagane eksploatacyjne natężenie oświetlenia Em w luksach",
        "<REKSPLOATACYJNA> - wymagana minimalna równomierność oświetlenia"};
    return MarkedDocument(role, PieceInstructions("OSWIETLENIE", kLightingSubject, "PKT", "PKT", identifiers),
                          [&](Writer& w) {
                              Paragraph(w, {.align = Align::kJustify, .left_indent = 284}, Calibri(role, 22),
                                        "<LPNDNOSW>) <PUNKTNORMY> - wymagane eksploatacyjne natężenie oświetlenia "
                                        "Em = <ESREKSPLOATACYJNE> lx, wymagana minimalna równomierność oświetlenia "
                                        "<REKSPLOATACYJNA>.");
                          });
}

// The closer takes no role and is built through Fragment rather than MarkedDocument, so it carries
// no instruction paragraphs. Its run gives font number 16 directly instead of the role's font
// number.
std::string LightingEnd() {
    return Fragment([](Writer& w) {
        Paragraph(w, {.align = Align::kJustify, .space_before = 120}, RunStyle{.font = 16, .half_points = 22},
                  "Zgodnie z punktem 4.3.3 normy PN-EN 12464-1:2012 natężenie oświetlenia w strefie bezpośredniego "
                  "otoczenia zadania może być mniejsze niż w miejscu wykonywania zadania, nie może jednak być "
                  "mniejsze od wartości podanych w tabeli 1 tej normy.");
    });
}

// ---- the six documents of fixed values ----

struct FixedValues {
    // name is compared with the whole template name, not with a group and role pair.
    std::string_view name;
    std::string_view paragraph;
    std::vector<int> columns;                         // right edges; empty: no table
    std::vector<std::vector<std::string_view>> rows;  // the first row is the head
    std::string_view after;                           // a paragraph after the table, may be empty
};

// Every row must have at least as many entries as there are columns, because FixedValuesDocument
// reads rows[r][c] for each column. NDSMIKUM has no columns and no rows, so it consists of its
// paragraph alone.
const FixedValues kFixedValues[] = {
    {"NDSDRGANIAMI",
     "Wartości dopuszczalne drgań mechanicznych działających na organizm człowieka przez kończyny górne, wyrażone "
     "sumą wektorową skutecznych, ważonych częstotliwościowo przyspieszeń drgań:",
     {4800, 6400, kTableWidth},
     {{"Wielkość", "Oznaczenie", "Wartość"},
      {"Ekspozycja dzienna (8-godzinna) – wartość dopuszczalna", "A(8)", "2,8 m/s2"},
      {"Ekspozycja krótkotrwała (30-minutowa) – wartość dopuszczalna", "A(30)", "11,2 m/s2"},
      {"Ekspozycja dzienna (8-godzinna) – wartość progowa działania", "A(8)", "2,5 m/s2"}},
     ""},
    {"NDSDRGANIAOG",
     "Wartości dopuszczalne drgań mechanicznych o działaniu ogólnym na organizm człowieka, wyrażone największą "
     "ze skutecznych, ważonych częstotliwościowo wartości przyspieszeń drgań w trzech kierunkach:",
     {4800, 6400, kTableWidth},
     {{"Wielkość", "Oznaczenie", "Wartość"},
      {"Ekspozycja dzienna (8-godzinna) – wartość dopuszczalna", "A(8)", "0,8 m/s2"},
      {"Ekspozycja krótkotrwała (30-minutowa) – wartość dopuszczalna", "A(30)", "3,2 m/s2"},
      {"Ekspozycja dzienna (8-godzinna) – wartość progowa działania", "A(8)", "0,5 m/s2"}},
     ""},
    {"NDSHALSA",
     "Wartości dopuszczalne hałasu w środowisku pracy oraz wartości progów działania:",
     {4800, 6400, kTableWidth},
     {{"Wielkość", "Oznaczenie", "Wartość"},
      {"Poziom ekspozycji na hałas odniesiony do 8-godzinnego dnia pracy", "LEX,8h", "85 dB"},
      {"Maksymalny poziom dźwięku A", "LAmax", "115 dB"},
      {"Szczytowy poziom dźwięku C", "LCpeak", "135 dB"},
      {"Próg działania – poziom ekspozycji odniesiony do 8-godzinnego dnia pracy", "LEX,8h", "80 dB"},
      {"Próg działania – szczytowy poziom dźwięku C", "LCpeak", "135 dB"}},
     ""},
    {"NDSMIKUM",
     "Według normy PN-EN ISO 7730:2006 środowisko termiczne uznaje się za umiarkowane, gdy wskaźnik PMV mieści "
     "się w przedziale -2 < PMV < +2. Warunki zbliżone do komfortu termicznego występują, gdy -0,7 < PMV < +0,7, "
     "a temperatura powietrza w pomieszczeniu nie jest niższa niż 18 °C przy pracy lekkiej i 14 °C przy pozostałych "
     "pracach.",
     {},
     {},
     ""},
    {"NDSOSWAW",
     "Wymagania dotyczące awaryjnego oświetlenia ewakuacyjnego według normy PN-EN 1838:2013:",
     {3600, kTableWidth},
     {{"Rodzaj oświetlenia", "Wymaganie"},
      {"Oświetlenie drogi ewakuacyjnej o szerokości do 2 m",
       "natężenie oświetlenia na osi drogi nie mniejsze niż 1 lx, w pasie środkowym o szerokości nie mniejszej "
       "niż połowa szerokości drogi nie mniejsze niż 0,5 lx; stosunek Emax/Emin na osi drogi nie większy niż 40:1"},
      {"Oświetlenie strefy otwartej (oświetlenie antypaniczne)",
       "natężenie oświetlenia na podłodze nie mniejsze niż 0,5 lx, z pominięciem pasa o szerokości 0,5 m przy "
       "krawędziach strefy; stosunek Emax/Emin nie większy niż 40:1"},
      {"Oświetlenie miejsc pracy szczególnie niebezpiecznych",
       "natężenie oświetlenia nie mniejsze niż 10 % natężenia wymaganego dla oświetlenia podstawowego i nie "
       "mniejsze niż 15 lx; równomierność Emin/Eśr nie mniejsza niż 0,1"},
      {"Miejsca rozmieszczenia sprzętu przeciwpożarowego i punktów pierwszej pomocy",
       "natężenie oświetlenia pionowego nie mniejsze niż 5 lx"}},
     "Oświetlenie ewakuacyjne powinno osiągnąć 50 % wymaganego natężenia w ciągu 5 s, a pełne natężenie w ciągu "
     "60 s od zaniku zasilania podstawowego."},
    {"NDSWYDATEK",
     "Klasyfikacja ciężkości pracy według wydatku energetycznego w czasie 8-godzinnej zmiany roboczej:",
     {2670, 4270, 5870, 7470, kTableWidth},
     {{"Ciężkość pracy", "Mężczyźni [kJ]", "Mężczyźni [kcal]", "Kobiety [kJ]", "Kobiety [kcal]"},
      {"Bardzo lekka", "poniżej 2500", "poniżej 600", "poniżej 1700", "poniżej 400"},
      {"Lekka", "2500–4200", "600–1000", "1700–3400", "400–800"},
      {"Średnio ciężka", "4200–6300", "1000–1500", "3400–5000", "800–1200"},
      {"Ciężka", "6300–8400", "1500–2000", "5000–6300", "1200–1500"},
      {"Bardzo ciężka", "powyżej 8400", "powyżej 2000", "powyżej 6300", "powyżej 1500"}},
     ""},
};

// The instructions hold a single note, since these documents contain no tokens. The body writes
// the paragraph, then one table row per entry with the first row as the header, then the optional
// closing paragraph and an empty paragraph.
std::string FixedValuesDocument(const TemplateRole& role, const FixedValues& f) {
    Instructions in{.notes = {"Szablon podaje wartości dopuszczalne przyjęte do oceny wyników i nie zawiera "
                              "identyfikatorów. Tekst i wartości można zmienić, gdy zmienią się przepisy lub normy."}};
    return MarkedDocument(role, in, [&](Writer& w) {
        Paragraph(w, {.align = Align::kJustify, .space_after = 120}, Calibri(role, 22), f.paragraph);
        for (std::size_t r = 0; r < f.rows.size(); ++r) {
            const bool head = r == 0;
            Row row{.header = head, .keep = true, .fallback_font = role.calibri_font};
            for (std::size_t c = 0; c < f.columns.size(); ++c) {
                // Head cells and every column after the first are centred; only the body cells of
                // the first column, such as "Lekka", are left-aligned.
                const Align align = head || c > 0 ? Align::kCenter : Align::kLeft;
                row.cells.push_back(TextCell(f.columns[c], f.rows[r][c], Calibri(role, 20, head), align));
            }
            TableRow(w, row);
        }
        // Of the six entries, only NDSOSWAW has a closing paragraph; an empty after skips it.
        if (!f.after.empty()) {
            Paragraph(w, {.align = Align::kJustify, .space_before = 120}, Calibri(role, 22), f.after);
        }
        EmptyParagraph(w, Calibri(role, 22));
    });
}

}  // namespace

// Tries the fixed document names first, then the lighting group, then the agent groups; a role
// that matches none of them returns std::nullopt.
std::optional<std::string> WritePermissibleValues(const TemplateRole& role) {
    for (const FixedValues& f : kFixedValues) {
        if (role.name == f.name)
            return FixedValuesDocument(role, f);
    }
    // For OSWIETLENIE with any other role, control falls through to the agent loop, where no group
    // matches, and the function ends with std::nullopt.
    if (role.group == "OSWIETLENIE") {
        if (role.role == "NAG")
            return LightingHead(role);
        if (role.role == "PKT")
            return LightingPoint(role);
        if (role.role == "END")
            return LightingEnd();
    }
    for (const AgentTable& t : kAgentTables) {
        if (role.group != t.group)
            continue;
        if (role.role == "NAG")
            return AgentHead(role, t);
        if (role.role == "WI")
            return AgentRow(role, t);
        if (role.role == "END")
            return std::string(kJustifiedCalibri11LineCloser);
    }
    return std::nullopt;
}

}  // namespace templates::families
