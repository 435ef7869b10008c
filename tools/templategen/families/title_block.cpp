#include <string>
#include <vector>

#include "tools/templategen/families/families.h"
#include "tools/templategen/families/legal_basis.h"
#include "tools/templategen/families/text_helpers.h"
#include "tools/templategen/rtf/document.h"

// The report's title block (title, number, order, client, who did what) and its closing pieces (information,
// statement, last-page summary, end mark). Most are fragments the host pastes into the report as they are.
namespace templates::families {
namespace {

using namespace templates::rtf;

constexpr int kRight = 9140;  // right edge of full-width tables in a portrait report

RunStyle Text(int half_points = 20, bool bold = false) {
    return RunStyle{.font = 16, .half_points = half_points, .bold = bold};
}

// Report pieces end with a paragraph outside the table so that what the host pastes next does not join the table.
void CloseTable(Writer& w) {
    EmptyParagraph(w, Text(16));
}

// The boxes start at the left edge of every other table of the report. A row centred with \trqc would be drawn
// 70 twips to the right by LibreOffice, so the text is centred and the row is not.
void TitleRow(Writer& w, std::string_view title) {
    TableRow(w,
             Row{.cells = {TextCell(kRight, title, Text(28, true), Align::kCenter, Borders::All(20))}, .height = 567});
}

std::string Title() {
    return Fragment([](Writer& w) {
        w.Open();
        TitleRow(w, "<TYTULSPRAWOZDANIA>");
        w.Close();
        CloseTable(w);
    });
}

std::string TitleEnvironmentalNoise() {
    return Fragment([](Writer& w) {
        w.Open();
        TitleRow(w, "BADANIA I POMIARY EMISJI HAŁASU OD INSTALACJI I URZĄDZEŃ");
        w.Close();
        Paragraph(w, ParagraphStyle{.align = Align::kJustify, .space_before = 120, .space_after = 120}, Text(20),
                  kNoiseLegalBasisInTitle);
    });
}

std::string ReportNumber() {
    return Fragment([](Writer& w) {
        TableRow(w, Row{.cells = {TextCell(kRight, "<TEKSTSPRAWOZDANIA> <NRSPRAWOZDANIA>", Text(24, true),
                                           Align::kCenter, Borders::All(20))}});
        CloseTable(w);
    });
}

std::string OrderNumber() {
    return Fragment([](Writer& w) {
        TableRow(w, Row{.cells = {TextCell(kRight, "<TEKSTZLECENIA> <NRZLECENIA> z dnia <DATAZLECENIA>", Text(20),
                                           Align::kLeft, Borders::All())}});
        CloseTable(w);
    });
}

// "Klient:" over the client's name and address, without a frame.
void ClientRows(Writer& w, const RunStyle& label, const RunStyle& text) {
    for (auto [content, style] : {std::pair{"Klient:", label}, {"<KLIENTNAZWA>", text}, {"<KLIENTADRES>", text}}) {
        TableRow(w, Row{.cells = {TextCell(kRight, content, style, Align::kLeft, Borders::None())},
                        .fallback_font = style.font});
    }
}

std::string Client() {
    return Fragment([](Writer& w) {
        ClientRows(w, Text(22, true), Text(22));
        CloseTable(w);
    });
}

// Who measured, who wrote and who authorised the report, with dates and room for signatures. The table is signed as
// one: no row splits and none is parted from the row below, so the heading stays over the signatures.
void PerformersTable(Writer& w, bool with_order_line) {
    constexpr int kLabel = 2268, kName = 5387, kDate = 7371;
    // About 12 mm: room for a signature and a stamp.
    constexpr int kSignatureHeight = 680;
    const RunStyle head = Text(18, true), text = Text(18);
    auto together = [](std::vector<Cell> cells, int height = 0, bool last = false) {
        return Row{.cells = std::move(cells), .keep = true, .keep_next = !last, .height = height};
    };
    if (with_order_line) {
        TableRow(w, together({TextCell(kRight, "<TEKSTZLECENIA> <NRZLECENIA> z dnia <DATAZLECENIA>", text)}));
    }
    auto row = [&](std::string_view label, std::string_view name, std::string_view date) {
        TableRow(w, together({TextCell(kLabel, label, head), TextCell(kName, name, text),
                              TextCell(kDate, date, text, Align::kCenter), TextCell(kRight, "", text)},
                             kSignatureHeight));
    };
    TableRow(
        w, together({TextCell(kLabel, "", head), TextCell(kName, "imię i nazwisko", head, Align::kCenter),
                     TextCell(kDate, "data", head, Align::kCenter), TextCell(kRight, "podpis", head, Align::kCenter)}));
    row("Wykonanie pomiarów", "<BADANIAWYKONAL>", "<DATABADAN>");
    row("Opracowanie sprawozdania", "<SPRAWOZDANIAOPRACOWAL>", "<DATASPRAWOZDANIA>");
    row("Autoryzacja sprawozdania", "<AUTORYZACJA>", "");
    TableRow(w, together({TextCell(kLabel, "Data wydania", head), TextCell(kRight, "<DATAWYDANIA>", text)}, 0, true));
}

std::string Performers(bool with_order_line) {
    return Fragment([&](Writer& w) {
        PerformersTable(w, with_order_line);
        CloseTable(w);
    });
}

std::string DocumentControl() {
    return Fragment([](Writer& w) {
        const RunStyle text = Text(16);
        TableRow(w, Row{.cells = {TextCell(kRight, "Zarządzenie dokumentem:", Text(16, true))}});
        Cell rules;
        rules.right = kRight;
        for (std::string_view line :
             {"Właścicielem sprawozdania jest Klient. Oryginał sprawozdania otrzymuje Klient, kopia pozostaje w "
              "archiwum Laboratorium przez okres wymagany przepisami.",
              "Sprawozdanie może być powielane wyłącznie w całości. Powielanie części sprawozdania wymaga pisemnej "
              "zgody Laboratorium.",
              "Każda wydana kopia sprawozdania jest rejestrowana w rejestrze sprawozdań Laboratorium."}) {
            rules.paragraphs.push_back({Span{std::string(line), text}});
        }
        TableRow(w, Row{.cells = {rules}});
        // Only the paragraph properties for what follows: the host continues the report right here.
        ParagraphStart(w, ParagraphStyle{});
    });
}

Instructions WithIdentifiers(std::vector<std::string> identifiers) {
    return Instructions{.identifiers = std::move(identifiers)};
}

std::string ClientBetweenMarkers(const TemplateRole& role) {
    // The one marked document without instructions: the host copies the client block as it stands.
    return MarkedDocument(role, Instructions{.edit_only_line = false, .trailing_empty_paragraphs = 0}, [&](Writer& w) {
        ClientRows(w, Calibri(role, 22, true), Calibri(role, 22));
        EmptyParagraph(w, Calibri(role, 16));
    });
}

std::string LabelledText(const TemplateRole& role,
                         std::string_view label,
                         std::string_view token,
                         std::string_view explanation) {
    return MarkedDocument(role, WithIdentifiers({Explained(token, explanation)}), [&](Writer& w) {
        // The label stays on the page of its text: alone at a page's foot it would introduce nothing.
        Paragraph(w, ParagraphStyle{.space_before = 120, .keep_next = true}, Calibri(role, 22, true), label);
        Paragraph(w, ParagraphStyle{.align = Align::kJustify}, Calibri(role, 22), token);
        EmptyParagraph(w, Calibri(role, 22));
    });
}

std::string LastPageSummary(const TemplateRole& role) {
    Instructions in = WithIdentifiers({Explained("<TABEL>", "liczba tabel w sprawozdaniu")});
    in.notes = {"Liczbę stron wstawia pole NUMPAGES; nie zastępuj go tekstem."};
    return MarkedDocument(role, in, [&](Writer& w) {
        const RunStyle text = Calibri(role, 20);
        Paragraph(w, ParagraphStyle{.space_before = 240, .keep_next = true}, Calibri(role, 22, true),
                  "Ostatnia strona sprawozdania:");
        // Counts as "label: number", so that no noun has to agree with a number the host or Word fills in.
        Paragraph(w, ParagraphStyle{.keep_next = true}, text, "Sprawozdanie zawiera:");
        ParagraphStart(w, ParagraphStyle{});
        w.Control(" ");
        Run(w, text, "Liczba stron: ");
        // Word fills the field in when it lays out the report; the result below is what a reader shows before that.
        w.Control("{\\field{\\*\\fldinst {" + RunControls(text) + " NUMPAGES }}{\\fldrslt {" + RunControls(text) +
                  " 1}}}");
        ParagraphEnd(w, text);
        Paragraph(w, ParagraphStyle{}, text, "Liczba tabel: <TABEL>");
        Paragraph(w, ParagraphStyle{}, text, "Liczba rysunków: 0");
        EmptyParagraph(w, text);
        EmptyParagraph(w, text);
        Paragraph(w, ParagraphStyle{.align = Align::kRight}, text,
                  "..................................................");
        // Apart from what follows: the end-of-report table comes next in a report.
        Paragraph(w, ParagraphStyle{.align = Align::kRight, .space_after = 240}, Calibri(role, 16, false, true),
                  "data, podpis i pieczęć");
    });
}

std::string EndOfReport(const TemplateRole& role) {
    return MarkedDocument(role, Instructions{}, [&](Writer& w) {
        TableRow(w, Row{.cells = {TextCell(kRight, "KONIEC  SPRAWOZDANIA", Calibri(role, 24, true), Align::kCenter,
                                           Borders::All(20))},
                        .fallback_font = role.calibri_font});
        // A paragraph must follow the table, and it is the report's last: as a line of text it would begin a blank
        // page of its own whenever the table ends at the page foot. A reader may size an empty line by the default
        // font rather than its mark's, so the line's height is set outright, a tenth of a point.
        EmptyParagraph(w, Calibri(role, 2), ParagraphStyle{.exact_line = 2});
    });
}

}  // namespace

std::optional<std::string> WriteTitleBlock(const TemplateRole& role) {
    const std::string_view n = role.name;
    if (n == "TYTULSPRAWOZDANIA")
        return Title();
    if (n == "TYTULSPRAWOZDANIAHE")
        return TitleEnvironmentalNoise();
    if (n == "NRSPRAWOZDANIA")
        return ReportNumber();
    if (n == "NUMERZLECENIA")
        return OrderNumber();
    if (n == "KLIENT")
        return Client();
    if (n == "AAA")
        return ClientBetweenMarkers(role);
    if (n == "WYKONAWCY")
        return Performers(false);
    if (n == "WYKONAWCYINRSPR")
        return Performers(true);
    if (n == "ZARZODZANIE")
        return DocumentControl();
    if (n == "OSTATNIACZESCINFO") {
        return LabelledText(role, "Informacje:", "<OSTATNIAINFOTXT>", kFromSettingsForm);
    }
    if (n == "OSTATNIAOSWIADCZENIE") {
        return LabelledText(role, "Oświadczenie:", "<OSTATNIAOSWIADCZENIE>", kFromSettingsForm);
    }
    if (n == "OSTATNIAZAWARTOSC")
        return LastPageSummary(role);
    if (n == "OSTATNIAKONIEC")
        return EndOfReport(role);
    return std::nullopt;
}

}  // namespace templates::families
