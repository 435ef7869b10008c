#include <string>

#include "tools/templategen/families/assessment_domains.h"
#include "tools/templategen/families/families.h"
#include "tools/templategen/families/text_helpers.h"
#include "tools/templategen/rtf/document.h"

// The pieces from which the host writes the assessment of each workstation in place of <OCENA>: a start piece, one
// piece per measured domain and a closing piece, either as sentences (OCENATABST / OCENATABWY... / OCENATABEND) or
// as a table (OCENATABLICASTAN / OCENATABLICA... / OCENATABLICAENDSTAN), and the whole table in one document.
namespace templates::families {
namespace {

using namespace templates::rtf;

constexpr int kTableWidth = 9140;
// Column edges of the table form: indicator, norm, exposure, multiple of the norm.
constexpr int kColumns[] = {3300, 5200, 7400, kTableWidth};
constexpr int kSilver = 16;  // colour table index of the label rows' shading

std::vector<std::string> TextPieces() {
    std::vector<std::string> names{"OCENATABST"};
    for (const AssessmentDomain& d : AssessmentDomains())
        names.emplace_back(d.text_piece);
    return names;
}

std::vector<std::string> TablePieces() {
    std::vector<std::string> names{"OCENATABLICASTAN"};
    for (const AssessmentDomain& d : AssessmentDomains())
        names.emplace_back(d.table_piece);
    return names;
}

const AssessmentDomain* FindDomain(std::string_view name) {
    for (const AssessmentDomain& d : AssessmentDomains()) {
        if (d.text_piece == name || d.table_piece == name)
            return &d;
    }
    return nullptr;
}

std::string Exposure(const AssessmentIndicator& i) {
    return i.uncertainty.empty() ? std::string(i.value) : std::string(i.value) + " " + std::string(i.uncertainty);
}

// ---- text form ----

Row FramelessRow(const TemplateRole& role, std::vector<Span> spans, Align align = Align::kJustify) {
    Cell cell{.right = kTableWidth, .paragraphs = {std::move(spans)}, .align = align, .borders = Borders::None()};
    return Row{.cells = {cell}, .keep = true, .fallback_font = role.calibri_font};
}

// "LEX,8h = <V> <U> dB, krotność normy <K> (norma: 85 dB)"
std::string IndicatorClause(const AssessmentIndicator& i) {
    std::string clause = std::string(i.name) + " = " + Exposure(i);
    if (!i.unit.empty())
        clause += " " + std::string(i.unit);
    if (!i.multiple.empty())
        clause += ", krotność normy " + std::string(i.multiple);
    if (i.norm != "–")
        clause += " (norma: " + std::string(i.norm) + ")";
    return clause;
}

std::string TextStart(const TemplateRole& role) {
    Instructions in{
        .notes = {"Szablon rozpoczyna słowną ocenę narażenia zawodowego na jednym stanowisku. Po nim program "
                  "wstawia szablony OCENATABWY... dziedzin, w których wykonano badania, a na końcu szablon "
                  "OCENATABEND."},
        .related = Others(TextPieces(), role.name),
        .closing = "OCENATABEND",
        .identifiers = {"<STANOCENA> - stanowisko", "<POMOCENA> - miejsce badań"},
    };
    return MarkedDocument(role, in, [&](Writer& w) {
        TableRow(w, FramelessRow(role, {Span{"<STANOCENA> - <POMOCENA>", Calibri(role, 22, true)}}, Align::kLeft));
    });
}

std::string TextDomain(const TemplateRole& role, const AssessmentDomain& d) {
    std::string sentence(d.sentence);
    // "Pył (<RODZAJOCENAP>) – wskaźniki ...": the agent follows the domain's name, before its dash.
    if (!d.agent.empty()) {
        std::size_t dash = sentence.find(" – ");
        sentence.insert(dash == std::string::npos ? sentence.find(" - ") : dash, " (" + std::string(d.agent) + ")");
    }
    for (std::size_t k = 0; k < d.indicators.size(); ++k) {
        sentence += (k == 0 ? " " : "; ") + IndicatorClause(d.indicators[k]);
    }
    sentence += ".";
    Instructions in{
        .notes = {"Dostępne identyfikatory to identyfikatory zawarte w tekście szablonu: wartość wskaźnika "
                  "(WSKAZNIK...OCENA), jego niepewność (NIEPEWNOSC...OCENA) i krotność normy (KROTNOSC...OCENA). "
                  "Można zmienić treść zdania, zachowując identyfikatory."},
        .related = Others(TextPieces(), role.name),
        .closing = "OCENATABEND",
    };
    return MarkedDocument(role, in, [&](Writer& w) {
        TableRow(w, FramelessRow(role, {Span{sentence, Calibri(role, 22)}}));
    });
}

// ---- table form ----

Row LabelRow(const TemplateRole& role, std::string_view text, bool bold, int shading) {
    Cell cell = TextCell(kTableWidth, text, Calibri(role, 20, bold));
    cell.shading = shading;
    return Row{.cells = {cell}, .keep = true, .fallback_font = role.calibri_font};
}

Row ColumnHeads(const TemplateRole& role) {
    const RunStyle head = Calibri(role, 20, true);
    return Row{.cells = {TextCell(kColumns[0], "Wskaźnik oceny", head, Align::kCenter),
                         TextCell(kColumns[1], "Norma", head, Align::kCenter),
                         TextCell(kColumns[2], "Narażenie zawodowe", head, Align::kCenter),
                         TextCell(kColumns[3], "Krotność normy", head, Align::kCenter)},
               .header = true,
               .keep = true,
               .fallback_font = role.calibri_font};
}

// The workstation, the column headings and a domain's label all stay with the rows they introduce.
Row Introducing(Row row) {
    row.keep_next = true;
    return row;
}

void StartRows(Writer& w, const TemplateRole& role) {
    TableRow(w, Introducing(LabelRow(role, "<STANOCENA>", true, 0)));
    TableRow(w, Introducing(LabelRow(role, "<POMOCENA>", false, 0)));
    // The column headings open a table of their own, so that Word repeats them on every page of the assessment.
    EmptyParagraph(w, Calibri(role, 4), ParagraphStyle{.keep_next = true});
    TableRow(w, ColumnHeads(role));
}

void DomainRows(Writer& w, const TemplateRole& role, const AssessmentDomain& d) {
    TableRow(w, Introducing(LabelRow(role, d.label, true, kSilver)));
    if (!d.agent.empty())
        TableRow(w, Introducing(LabelRow(role, d.agent, false, 0)));
    const RunStyle text = Calibri(role, 20);
    for (const AssessmentIndicator& i : d.indicators) {
        // Where no norm carries the unit, the indicator's name does.
        std::string name(i.name);
        if (i.norm == "–" && !i.unit.empty())
            name += " [" + std::string(i.unit) + "]";
        TableRow(w,
                 Row{.cells = {TextCell(kColumns[0], name, text), TextCell(kColumns[1], i.norm, text, Align::kCenter),
                               TextCell(kColumns[2], Exposure(i), text, Align::kCenter),
                               TextCell(kColumns[3], i.multiple.empty() ? "–" : i.multiple, text, Align::kCenter)},
                     .keep = true,
                     .fallback_font = role.calibri_font});
    }
}

std::string TableStart(const TemplateRole& role) {
    Instructions in{
        .notes = {"Szablon rozpoczyna tabelę oceny narażenia zawodowego na jednym stanowisku. Po nim program "
                  "wstawia szablony OCENATABLICA... dziedzin, w których wykonano badania, a na końcu szablon "
                  "OCENATABLICAENDSTAN."},
        .related = Others(TablePieces(), role.name),
        .closing = "OCENATABLICAENDSTAN",
        .identifiers = {"<STANOCENA> - stanowisko", "<POMOCENA> - miejsce badań"},
    };
    return MarkedDocument(role, in, [&](Writer& w) { StartRows(w, role); });
}

std::string TableDomain(const TemplateRole& role, const AssessmentDomain& d) {
    Instructions in{
        .notes = {"Dostępne identyfikatory to identyfikatory zawarte w tabeli: wartość wskaźnika "
                  "(WSKAZNIK...OCENA) i jego niepewność (NIEPEWNOSC...OCENA) w kolumnie \"Narażenie zawodowe\" "
                  "oraz krotność normy (KROTNOSC...OCENA) w kolumnie \"Krotność normy\". Kolumny muszą odpowiadać "
                  "kolumnom szablonu OCENATABLICASTAN."},
        .related = Others(TablePieces(), role.name),
        .closing = "OCENATABLICAENDSTAN",
    };
    return MarkedDocument(role, in, [&](Writer& w) { DomainRows(w, role, d); });
}

// The table form with every domain, for reports laid out by hand.
std::string WholeTable(const TemplateRole& role) {
    return WholeLayoutDocument(role, [&](Writer& w) {
        Paragraph(w, {.align = Align::kCenter, .space_after = 120}, Calibri(role, 22, true),
                  "OCENA NARAŻENIA ZAWODOWEGO");
        StartRows(w, role);
        for (const AssessmentDomain& d : AssessmentDomains())
            DomainRows(w, role, d);
        EmptyParagraph(w, Calibri(role, 20));
    });
}

// Closers: the paragraph after the last row, in the size of the text that follows the assessment.
std::string Closer(int half_points) {
    return Fragment([&](Writer& w) { EmptyParagraph(w, RunStyle{.font = 16, .half_points = half_points}); });
}

}  // namespace

std::optional<std::string> WriteAssessment(const TemplateRole& role) {
    if (role.name == "OCENATABST")
        return TextStart(role);
    if (role.name == "OCENATABEND")
        return Closer(20);
    if (role.name == "OCENATABLICASTAN")
        return TableStart(role);
    if (role.name == "OCENATABLICAENDSTAN")
        return Closer(18);
    if (role.name == "OCENATABLICA")
        return WholeTable(role);
    const AssessmentDomain* d = FindDomain(role.name);
    if (d == nullptr)
        return std::nullopt;
    return d->text_piece == role.name ? TextDomain(role, *d) : TableDomain(role, *d);
}

}  // namespace templates::families
