/*
 * Builds the short-report templates. WriteShortReport picks by the role's name among the whole
 * document, two fixed closer strings and the marked pieces, and returns nullopt for any other
 * name. The whole document and the pieces call the same row builders with the same StylesFor
 * styles, so a row reads alike wherever it appears. The pieces leave the block tokens
 * <ZAKRESIMETODA> and <APARATURATAB> where the host inserts the scope-and-method and equipment
 * tables. SprawozdanieZwiezle writes those tables in place between its START lines.
 */
#include <string>
#include <vector>

#include "tools/templategen/families/closers.h"
#include "tools/templategen/families/families.h"
#include "tools/templategen/families/text_helpers.h"
#include "tools/templategen/rtf/document.h"

// The short report: one table with numbered rows 1 to 9, built by the host from the SPTABL pieces with the
// scope-and-method table and the equipment table put in place of their block tokens. SprawozdanieZwiezle holds the
// whole thing in one document, with lines START to START5 where the pieces meet.
namespace templates::families {
namespace {

using namespace templates::rtf;

// Right cell edges of the numbered rows: number, label and content column. kRight has the same
// value (9140) as kPortraitWidth, the portrait width of the results tables.
constexpr int kNumber = 567, kLabel = 3402, kRight = 9140;

// label is bold at the same size as text. small is the smaller run used for the "a) ..." sub-lines
// inside a content cell.
struct ShortReportStyles {
    RunStyle label, text, small;
};

ShortReportStyles StylesFor(const TemplateRole& role) {
    return {Calibri(role, 20, true), Calibri(role, 20), Calibri(role, 18)};
}

// A numbered row: "6." | "ZAKRES I METODA POMIARÓW" | content paragraphs.
void NumberedRow(Writer& w,
                 const ShortReportStyles& s,
                 std::string_view number,
                 std::string_view label,
                 std::vector<std::vector<Span>> content) {
    // Each inner vector of content becomes one paragraph of the content cell. Rows 6 and 7 pass
    // nothing, so their third cell stays empty and their table follows as rows of its own.
    Cell value{.right = kRight, .paragraphs = std::move(content), .align = Align::kLeft};
    TableRow(w,
             Row{.cells = {TextCell(kNumber, number, s.label, Align::kCenter), TextCell(kLabel, label, s.label), value},
                 .fallback_font = s.text.font});
}

// A paragraph of a single run. The text is copied into the span's std::string, so the view need
// not outlive the call.
std::vector<Span> Line(std::string_view text, const RunStyle& style) {
    return {Span{std::string(text), style}};
}

// Shared by the whole document and SPTABLSTART, so the two print the same rows 1 to 5.
void RowsOneToFive(Writer& w, const ShortReportStyles& s) {
    NumberedRow(w, s, "1.", "KLIENT", {Line("<KLIENTNAZWA>", s.text), Line("<KLIENTADRES>", s.text)});
    NumberedRow(
        w, s, "2.", "DATA WYKONANIA POMIARÓW",
        {Line("<DATABADAN>", s.text), Line("a) zespół pomiarowy: ", s.small), Line("<BADANIAWYKONAL>", s.text)});
    NumberedRow(w, s, "3.", "DATA OPRACOWANIA SPRAWOZDANIA",
                {Line("<DATASPRAWOZDANIA>", s.text), Line("a) sprawozdanie opracował: ", s.small),
                 Line("<SPRAWOZDANIAOPRACOWAL>", s.text)});
    NumberedRow(w, s, "4.", "UPRAWNIENIA LABORATORIUM", {Line("<UPRAWNIENIATEXT>", s.text)});
    NumberedRow(w, s, "5.", "CEL POMIARÓW", {Line("<CELBADANTEXT>", s.text)});
}

// Rows 6 and 7 carry only number and label; the scope-and-method or equipment table that fills
// them comes next.
void RowSix(Writer& w, const ShortReportStyles& s) {
    NumberedRow(w, s, "6.", "ZAKRES I METODA POMIARÓW", {});
}
void RowSeven(Writer& w, const ShortReportStyles& s) {
    NumberedRow(w, s, "7.", "APARATURA POMIAROWA", {});
}

// Shared by SPTABLKONIEC and the whole document.
void RowsEightNine(Writer& w, const ShortReportStyles& s) {
    NumberedRow(w, s, "8.", "OCENA NARAŻENIA ZAWODOWEGO – podstawy prawne", {Line("<OCENAPODSTAWATXT>", s.text)});
    NumberedRow(w, s, "9.", "WYNIKI POMIARÓW", {Line("<WYNIKITXT>", s.text)});
}

// ---- scope-and-method table ----

constexpr int kScope = 4536;

// Two cells: scope up to kScope and method up to kRight, so this table ends on the same right edge
// as the numbered rows. A heading row is centred and flagged as a header. Every row sets keep.
void ScopeRow(Writer& w, const RunStyle& style, std::string_view scope, std::string_view method, bool head = false) {
    TableRow(w, Row{.cells = {TextCell(kScope, scope, style, head ? Align::kCenter : Align::kLeft),
                              TextCell(kRight, method, style, head ? Align::kCenter : Align::kLeft)},
                    .header = head,
                    .keep = true,
                    .fallback_font = style.font});
}

// ---- equipment table ----

// The check results' column holds "Wynik sprawdzenia" and "przed / po pomiarach" on a line each.
constexpr int kEquipmentEdges[] = {567, 3119, 4536, 6237, 7938, 9140};

// titles[i] pairs with kEquipmentEdges[i]; the loop bound of 6 matches both arrays.
void EquipmentHead(Writer& w, const RunStyle& head) {
    const char* titles[] = {"Lp.",
                            "Identyfikacja wyposażenia pomiarowego",
                            "Numer fabryczny",
                            "Data wzorcowania / numer świadectwa",
                            "Wynik sprawdzenia przed / po pomiarach",
                            "Stan po pomiarach"};
    Row row{.header = true, .keep = true, .fallback_font = head.font};
    for (int i = 0; i < 6; ++i)
        row.cells.push_back(TextCell(kEquipmentEdges[i], titles[i], head, Align::kCenter));
    TableRow(w, row);
}

void EquipmentRow(Writer& w, const RunStyle& text) {
    Row row{.keep = true, .fallback_font = text.font};
    // One entry per column, and one paragraph per token. Column 4 holds the calibration date and
    // the certificate number, and column 5 the check before and after the measurements.
    std::vector<std::vector<std::string_view>> cells = {
        {"<LP>"},       {"<WYPNAZWA>"}, {"<WYPNUMER>"}, {"<WYPDATAWZ>", "<WYPNRSW>"}, {"<WYPSPRPP>", "<WYPSPRPO>"},
        {"<WYPSTANPO>"}};
    for (int i = 0; i < 6; ++i) {
        // Built by value and copied into the row once its paragraphs are added.
        Cell cell{.right = kEquipmentEdges[i], .align = Align::kCenter};
        for (std::string_view token : cells[i])
            cell.paragraphs.push_back(Line(token, text));
        row.cells.push_back(cell);
    }
    TableRow(w, row);
}

// ---- instructions ----

const std::vector<std::string> kShortReportPieces = {"SPTABLSTART",      "SPTABLCD1",      "SPTABLKONIEC",
                                                     "ZAKRIMETODANAG",   "ZAKRESIMETODAW", "ZAKRESIMETODAS",
                                                     "ZAKRESIMETODAZERO"};
// Both lists are passed to Others together with the role's name to fill the related pieces of the
// instructions.
const std::vector<std::string> kEquipmentPieces = {"WYPNAG", "WYPWIERSZ"};

// Every scope-and-method piece, and SPTABLSTART and SPTABLCD1, names ZAKRESIMETODAEND as its
// closing piece.
Instructions ShortReportInstructions(const TemplateRole& role, std::vector<std::string> identifiers) {
    return Instructions{.related = Others(kShortReportPieces, role.name),
                        .closing = "ZAKRESIMETODAEND",
                        .identifiers = std::move(identifiers)};
}

// The equipment pieces close with WYPEND and carry the note on how the three pieces form one
// table.
Instructions EquipmentInstructions(const TemplateRole& role, std::vector<std::string> identifiers) {
    return Instructions{
        .notes = {"Szablony WYPNAG, WYPWIERSZ i WYPEND tworzą tabelę z opisem aparatury; WYPEND to koniec tabeli "
                  "z opisem aparatury."},
        .related = Others(kEquipmentPieces, role.name),
        .closing = "WYPEND",
        .identifiers = std::move(identifiers)};
}

// A block token in its fixed source form.
void BlockForm(Writer& w, std::string_view form) {
    // An empty default paragraph comes first, so the raw source after it starts in a paragraph of
    // its own.
    ParagraphStart(w, ParagraphStyle{});
    // form is written as literal RTF through Control, not as escaped text, so the token and its
    // paragraph marks appear exactly as given.
    w.Control(" ").Control(form);
}

// Order: START, title, rows 1–6, START2, scope table, START3, row 7, START4, equipment table,
// START5, rows 8–9. Each mark sits where a piece of the same content begins.
std::string SprawozdanieZwiezle(const TemplateRole& role) {
    return WholeLayoutDocument(role, [&](Writer& w) {
        const ShortReportStyles s = StylesFor(role);
        // The host splits the document at these lines; each stands alone in its paragraph, apart from the table
        // below it as the document is printed whole.
        auto mark = [&](std::string_view line) {
            // A small paragraph with 60 after it, holding only the marker word.
            Paragraph(w, ParagraphStyle{.space_after = 60}, Calibri(role, 16), line);
        };
        mark("START");
        Paragraph(w, ParagraphStyle{.align = Align::kCenter, .space_after = 120}, Calibri(role, 24, true),
                  "SPRAWOZDANIE Z POMIARÓW");
        RowsOneToFive(w, s);
        RowSix(w, s);
        mark("START2");
        ScopeRow(w, s.label, "ZAKRES", "METODA", true);
        ScopeRow(w, s.text, "<ZAKRESTAB>", "<METODATAB>");
        mark("START3");
        RowSeven(w, s);
        mark("START4");
        EquipmentHead(w, Calibri(role, 16, true));
        EquipmentRow(w, Calibri(role, 16));
        mark("START5");
        RowsEightNine(w, s);
        // Ends the document after the table, as SPTABLKONIEC does.
        EmptyParagraph(w, s.text);
    });
}

}  // namespace

// Closers and the whole document are handled before the styles are built; the pieces after that
// share s.
std::optional<std::string> WriteShortReport(const TemplateRole& role) {
    const std::string_view n = role.name;
    if (n == "SprawozdanieZwiezle")
        return SprawozdanieZwiezle(role);
    // The closers are fixed strings from closers.h, not written through a Writer.
    if (n == "ZAKRESIMETODAEND")
        return std::string(kScopeAndMethodCloser);
    if (n == "WYPEND")
        return std::string(kJustifiedCalibri11Closer);

    const ShortReportStyles s = StylesFor(role);
    if (n == "SPTABLSTART") {
        Instructions in = ShortReportInstructions(
            role, {"<KLIENTNAZWA> - wprowadza nazwę klienta", "<KLIENTADRES> - wprowadza adres klienta",
                   "<DATABADAN> - wprowadza datę prowadzonych badań", "<BADANIAWYKONAL>", "<DATASPRAWOZDANIA>",
                   "<SPRAWOZDANIAOPRACOWAL>", Explained("<UPRAWNIENIATEXT>", kFromSettingsForm),
                   Explained("<CELBADANTEXT>", kFromSettingsForm),
                   "<ZAKRESIMETODA> - w jego miejsce program wstawia tabelę zakresu i metody pomiarów"});
        // The token must be alone in its paragraph, which is why BlockForm wraps it between
        // paragraph marks.
        in.after_notes = {"Identyfikator <ZAKRESIMETODA> musi stać sam w osobnym akapicie."};
        return MarkedDocument(role, in, [&](Writer& w) {
            RowsOneToFive(w, s);
            RowSix(w, s);
            // The token is preceded by a paragraph mark inside the group, so it opens a fresh
            // paragraph after row 6.
            BlockForm(w, "{\\f16\\fs16 \\par <ZAKRESIMETODA>\\par }");
        });
    }
    if (n == "SPTABLCD1") {
        Instructions in = ShortReportInstructions(
            role, {"<APARATURATAB> - w jego miejsce program wstawia tabele aparatury pomiarowej"});
        in.after_notes = {"Identyfikator <APARATURATAB> musi stać sam w osobnym akapicie."};
        return MarkedDocument(role, in, [&](Writer& w) {
            RowSeven(w, s);
            // Unlike <ZAKRESIMETODA>, this form has no leading mark; BlockForm's own paragraph
            // start already separates it from row 7.
            BlockForm(w, "{\\f16 <APARATURATAB>\\par }");
        });
    }
    if (n == "SPTABLKONIEC") {
        // This piece closes the short-report table; it lists no related pieces and no closing
        // piece.
        return MarkedDocument(role,
                              Instructions{.identifiers = {Explained("<OCENAPODSTAWATXT>", kFromSettingsForm),
                                                           Explained("<WYNIKITXT>", kFromSettingsForm)}},
                              [&](Writer& w) {
                                  RowsEightNine(w, s);
                                  EmptyParagraph(w, s.text);
                              });
    }
    // The heading row alone; the host repeats ZAKRESIMETODAW or ZAKRESIMETODAS under it.
    if (n == "ZAKRIMETODANAG") {
        return MarkedDocument(role, ShortReportInstructions(role, {}),
                              [&](Writer& w) { ScopeRow(w, s.label, "ZAKRES", "METODA", true); });
    }
    if (n == "ZAKRESIMETODAW") {
        return MarkedDocument(
            role, ShortReportInstructions(role, {"<ZAKRESTAB> - zakres pomiarów", "<METODATAB> - metoda pomiarów"}),
            [&](Writer& w) { ScopeRow(w, s.text, "<ZAKRESTAB>", "<METODATAB>"); });
    }
    if (n == "ZAKRESIMETODAS") {
        // A continuation row: the scope cell stays empty and only the method is filled.
        return MarkedDocument(role, ShortReportInstructions(role, {"<METODATAB> - metoda pomiarów"}),
                              [&](Writer& w) { ScopeRow(w, s.text, "", "<METODATAB>"); });
    }
    if (n == "ZAKRESIMETODAZERO") {
        // The empty row that ends the table: 1 pt high and without lines, not an empty box.
        return MarkedDocument(role, ShortReportInstructions(role, {}), [&](Writer& w) {
            // Both cells are empty, draw no borders and take empty_half_points = 2, so the row
            // only ends the table.
            TableRow(w, Row{.cells = {TextCell(kScope, "", s.text, Align::kLeft, Borders::None()),
                                      TextCell(kRight, "", s.text, Align::kLeft, Borders::None())},
                            .keep = true,
                            .empty_half_points = 2,
                            .fallback_font = s.text.font});
        });
    }
    // The equipment heading uses the smaller 16-size runs, not s.
    if (n == "WYPNAG") {
        return MarkedDocument(role, EquipmentInstructions(role, {}),
                              [&](Writer& w) { EquipmentHead(w, Calibri(role, 16, true)); });
    }
    // Each token listed here matches one of EquipmentRow's cells, in column order.
    if (n == "WYPWIERSZ") {
        return MarkedDocument(
            role,
            EquipmentInstructions(
                role, {"<LP> - liczba porządkowa", "<WYPNAZWA> - nazwa wyposażenia", "<WYPNUMER> - numer fabryczny",
                       "<WYPDATAWZ> - data wzorcowania", "<WYPNRSW> - numer świadectwa wzorcowania",
                       "<WYPSPRPP> - wynik sprawdzenia przed pomiarami", "<WYPSPRPO> - wynik sprawdzenia po pomiarach",
                       "<WYPSTANPO> - stan wyposażenia po pomiarach"}),
            [&](Writer& w) { EquipmentRow(w, Calibri(role, 16)); });
    }
    // Names this family does not build are left to other writers.
    return std::nullopt;
}

}  // namespace templates::families
