#include "tools/templategen/families/results_layout.h"

#include <algorithm>
#include <regex>

namespace templates::families::results {
namespace {

using rtf::Align;
using rtf::Borders;
using rtf::Cell;
using rtf::Merge;
using rtf::Row;
using rtf::RunStyle;
using rtf::Span;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        std::size_t at = text.find('\n');
        lines.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return lines;
}

// Exactly 2 twips: the row's empty paragraph mark is cut off, not the row grown to hold it.
constexpr int kFlatRowHeight = -2;

Row MakeRow(const TemplateRole& role, std::vector<Cell> cells, bool keep = false) {
    return Row{.cells = std::move(cells), .keep = keep, .fallback_font = role.calibri_font};
}

// Ends the table above with a paragraph of 2 pt, so that the rows that follow open a table of their own. It keeps
// with them: the table above is a title block, which heads nothing alone at the foot of a page.
void TableBreak(Writer& w, const TemplateRole& role) {
    rtf::EmptyParagraph(w, rtf::Calibri(role, 4), rtf::ParagraphStyle{.keep_next = true});
}

// Edges for two columns of the given weights (label and value rows of the small tables).
std::vector<int> PairEdges(int width, int label_weight, int value_weight) {
    return Edges({Column{.weight = label_weight}, Column{.weight = value_weight}}, width);
}

void PairRow(Writer& w,
             const TemplateRole& role,
             int width,
             std::string_view label,
             std::string_view value,
             bool framed,
             bool keep_next = false) {
    std::vector<int> edges = PairEdges(width, 3, 7);
    Borders borders = framed ? Borders::All() : Borders::None();
    Row row = MakeRow(role, {LinesCell(edges[0], label, TableText(role, true), Align::kLeft, borders),
                             LinesCell(edges[1], value, TableText(role), Align::kLeft, borders)});
    // A row without a label of its own (the second date) is as high as its text, not as a 10 pt empty line.
    row.empty_half_points = TableText(role).half_points;
    row.keep_next = keep_next;
    // A label stands level with the first line of a value that wraps, as in a form.
    for (rtf::Cell& cell : row.cells)
        cell.valign = rtf::VAlign::kTop;
    rtf::TableRow(w, row);
}

}  // namespace

RunStyle TableText(const TemplateRole& role, bool bold) {
    return rtf::Calibri(role, 16, bold);
}

std::vector<int> Edges(const std::vector<Column>& columns, int width) {
    int total = 0;
    for (const Column& c : columns)
        total += c.weight;
    std::vector<int> edges;
    int sum = 0;
    for (const Column& c : columns) {
        sum += c.weight;
        edges.push_back(total == 0 ? width : width * sum / total);
    }
    return edges;
}

Cell LinesCell(int right, std::string_view text, const RunStyle& style, Align align, Borders borders) {
    Cell cell{.right = right, .align = align, .borders = borders};
    if (text.empty())
        return cell;
    for (std::string_view line : Lines(text)) {
        std::vector<Span> spans;
        if (!line.empty())
            spans.push_back(Span{std::string(line), style});
        cell.paragraphs.push_back(std::move(spans));
    }
    return cell;
}

void TitleParagraph(Writer& w, const TemplateRole& role, std::string_view title, bool new_page) {
    rtf::Paragraph(w,
                   rtf::ParagraphStyle{
                       .align = Align::kCenter, .space_after = 120, .keep_next = true, .page_break_before = new_page},
                   rtf::Calibri(role, 22, true), "TABELA <NRTABELI>. " + std::string(title));
}

void DetailRows(Writer& w, const TemplateRole& role, const std::vector<Detail>& own, int width, bool workstation) {
    const Detail common[] = {
        {"Klient:", "<KLIENTNAZWAH>"},
        {"Miejsce wykonania pomiarów:", "<MIEJSCEBADANH>"},
        {"Stanowisko pracy:", "<STANOWISKOH>"},
        // The two dates stand under a label of their own, so that every label of the column starts with a capital.
        {"Terminy:", "data wykonania pomiarów: <DATABADANH>"},
        {"", "data wykonania obliczeń: <DATAOBLICZENH>"},
    };
    for (const Detail& d : common) {
        if (!workstation && (d.value == "<MIEJSCEBADANH>" || d.value == "<STANOWISKOH>"))
            continue;
        PairRow(w, role, width, d.label, d.value, false, true);
    }
    for (const Detail& d : own)
        PairRow(w, role, width, d.label, d.value, false, true);
    // The subcontracting note is a whole sentence that the host writes in; it gets the full width. The title block
    // keeps with the table's heading below it, which keeps with the first rows.
    Row note = MakeRow(role, {LinesCell(width, "<PODWYKONASTWOH>", TableText(role), Align::kLeft, Borders::None())});
    note.keep_next = true;
    rtf::TableRow(w, note);
}

void BandRow(Writer& w, const TemplateRole& role, std::string_view text, int width, bool bold, bool keep_next) {
    Row row = MakeRow(role, {LinesCell(width, text, TableText(role, bold), Align::kCenter)}, true);
    row.keep_next = keep_next;
    rtf::TableRow(w, row);
}

void GroupBreakRow(Writer& w, const TemplateRole& role, const std::vector<Column>& columns, int width) {
    std::vector<int> edges = Edges(columns, width);
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        Borders sides = Borders::None();
        sides.left = i == 0;
        sides.right = i + 1 == edges.size();
        cells.push_back(LinesCell(edges[i], "", TableText(role), Align::kCenter, sides));
    }
    Row row = MakeRow(role, std::move(cells), true);
    row.empty_half_points = 2;
    row.height = kFlatRowHeight;
    rtf::TableRow(w, row);
}

void HeadingRows(Writer& w,
                 const TemplateRole& role,
                 std::string_view band,
                 const std::vector<Column>& columns,
                 int width,
                 std::string_view basis) {
    TableBreak(w, role);
    Row band_row = MakeRow(role, {LinesCell(width, band, TableText(role, true), Align::kCenter)}, true);
    band_row.header = true;
    rtf::TableRow(w, band_row);
    if (!basis.empty()) {
        Row basis_row = MakeRow(role, {LinesCell(width, basis, TableText(role), Align::kCenter)}, true);
        basis_row.header = true;
        rtf::TableRow(w, basis_row);
    }
    std::vector<int> edges = Edges(columns, width);
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        cells.push_back(LinesCell(edges[i], columns[i].head, TableText(role, true), Align::kCenter));
    }
    Row row = MakeRow(role, std::move(cells), true);
    row.header = true;
    rtf::TableRow(w, row);
}

void ValueRow(Writer& w,
              const TemplateRole& role,
              const std::vector<Column>& columns,
              int width,
              const RowOptions& options) {
    std::vector<int> edges = Edges(columns, width);
    const bool continues =
        std::find(options.uses.begin(), options.uses.end(), CellUse::kMergeContinue) != options.uses.end();
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        CellUse use = i < options.uses.size() ? options.uses[i] : CellUse::kValue;
        bool text = use == CellUse::kValue || use == CellUse::kMergeFirst;
        Cell cell = LinesCell(edges[i], text ? columns[i].cell : "", TableText(role), Align::kCenter);
        if (options.open_below && use == CellUse::kEmpty)
            cell.borders.bottom = false;
        if (options.open_above)
            cell.borders.top = false;
        if (options.hairline && use == CellUse::kEmpty) {
            // Beside cells that run down from above, the row takes up what their taller text leaves over: it is
            // then a blank band under the last results, with no column lines that would frame empty boxes, closed
            // by its rule below (at the table's end nothing else closes it). Elsewhere it is 1 pt high and draws
            // nothing.
            cell.borders = Borders::None();
            cell.borders.bottom = continues;
        }
        if (use == CellUse::kMergeFirst)
            cell.merge = Merge::kFirst;
        if (use == CellUse::kMergeContinue)
            cell.merge = Merge::kContinue;
        cells.push_back(std::move(cell));
    }
    Row row = MakeRow(role, std::move(cells), true);
    if (options.low_empty_cells || options.hairline)
        row.empty_half_points = 2;
    if (options.flat)
        row.height = kFlatRowHeight;
    row.keep_next = options.keep_next;
    rtf::TableRow(w, row);
}

void LabelRow(Writer& w,
              const TemplateRole& role,
              const std::vector<Column>& columns,
              int width,
              int label_columns,
              std::string_view label,
              const std::vector<std::string_view>& values,
              bool keep_next) {
    std::vector<int> edges = Edges(columns, width);
    const int label_edge = edges[static_cast<std::size_t>(label_columns) - 1];
    std::vector<Cell> cells = {LinesCell(label_edge, label, TableText(role, true), Align::kLeft)};
    // The values share what is left of the row in equal parts.
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < count; ++i) {
        int right = label_edge + (width - label_edge) * (i + 1) / count;
        cells.push_back(LinesCell(right, values[static_cast<std::size_t>(i)], TableText(role), Align::kCenter));
    }
    Row row = MakeRow(role, std::move(cells), true);
    row.keep_next = keep_next;
    rtf::TableRow(w, row);
}

void LegendParagraph(Writer& w, const TemplateRole& role) {
    // Apart from the table above and from the description rows that follow it in the assessment block.
    rtf::Paragraph(
        w, rtf::ParagraphStyle{.space_before = 60, .space_after = 120},
        {Span{"OBJAŚNIENIA: ", TableText(role, true)}, Span{"<WSPROZH>", rtf::Calibri(role, 16, false, true)}});
}

void AssessmentBlock(Writer& w, const TemplateRole& role, const Assessment& a, int width) {
    const std::string norm_head(a.norm_head);
    // The legal basis is a whole act's title: across the table under the heading it takes two lines, where in the
    // norm's column it took eight.
    const std::string basis = a.tab_podstawa ? std::string(a.norm_head) + ": <<<TabPodstawa>>>" : std::string();
    // A column that no indicator fills is left out, and a cell that does not apply to its indicator shows a dash:
    // a blank cell would look as if the value had been forgotten.
    std::vector<Column> columns = {{"Wskaźnik oceny", "", 3}};
    if (!norm_head.empty())
        columns.push_back({norm_head, "", 3});
    columns.push_back({a.exposure_head, "", 3});
    if (!a.multiple_head.empty())
        columns.push_back({a.multiple_head, "", 2});
    // A paragraph of its own first: pasted after a results table's last row, the block must start a new table.
    rtf::EmptyParagraph(w, TableText(role));
    HeadingRows(w, role, a.heading, columns, width, basis);
    // The indicators stay on the page of their heading: a page break inside would leave rows of figures whose
    // columns no heading names.
    for (const Indicator& i : a.indicators) {
        std::vector<Column> row = columns;
        std::size_t at = 0;
        auto fill = [&](std::string_view text) { row[at++].cell = text.empty() ? std::string_view("–") : text; };
        fill(i.name);
        if (!norm_head.empty())
            fill(i.norm);
        fill(i.exposure);
        if (!a.multiple_head.empty())
            fill(i.multiple);
        ValueRow(w, role, row, width, RowOptions{.keep_next = &i != &a.indicators.back()});
    }
    LegendParagraph(w, role);
    DescriptionRows(w, role, a.descriptions, width);
    rtf::EmptyParagraph(w, TableText(role));
}

void DescriptionRows(Writer& w, const TemplateRole& role, const std::vector<Detail>& own, int width) {
    const Detail common[] = {
        {"OPIS POMIESZCZENIA", "<OPISPOMH>"},
        {"PROCES PRACY", "<PROCESYPRACYH>"},
        {"SYSTEM PRACY", "<SYSTEMPRACYH>, czas trwania zmiany roboczej <TZMIANYH> min."},
        {"LICZBA PRACOWNIKÓW NA STANOWISKU", "<LICZEBNOSCH>"},
        {"MASZYNY I URZĄDZENIA", "<URZODZENIAH>"},
        {"ŚRODKI OCHRONY ZBIOROWEJ", "<OCHRONYZBIOROWEH>"},
        {"ŚRODKI OCHRONY INDYWIDUALNEJ", "<OCHRONYINDYWH>"},
        {"WARUNKI METROLOGICZNE PODCZAS BADAŃ", "<WARUNKIMETEOH>"},
    };
    for (const Detail& d : own)
        PairRow(w, role, width, d.label, d.value, true);
    for (const Detail& d : common)
        PairRow(w, role, width, d.label, d.value, true);
}

std::vector<std::string> TokensIn(std::string_view rtf) {
    static const std::regex kToken("<<<[A-Za-z0-9]+>>>|<[A-Za-z0-9]+>");
    std::vector<std::string> tokens;
    std::string source(rtf);
    for (auto it = std::sregex_iterator(source.begin(), source.end(), kToken); it != std::sregex_iterator(); ++it) {
        std::string token = it->str();
        if (token.find("SZABLONST") != std::string::npos)
            continue;
        if (std::find(tokens.begin(), tokens.end(), token) == tokens.end())
            tokens.push_back(token);
    }
    return tokens;
}

}  // namespace templates::families::results
