#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templategen/rtf/document.h"

// Rows and blocks that every results table is built from, whatever its layout (TAB pieces, Tabela2, Tabela3 or a
// whole table in one document). A table is described by columns; a row is the columns' cells side by side, so the
// head, the value rows and the empty rows of one table always share their cell edges and read as one table.
namespace templates::families::results {

using rtf::Writer;

// Right edge of the last cell: portrait A4 and landscape A4 within 2.5 cm margins.
// The text spans the page between the margins and the lines lie the cell gap outside it, as in the other tables of
// a report, so that all tables of a report share their edges.
inline constexpr int kPortraitWidth = 9140;
inline constexpr int kLandscapeWidth = 14074;

// One column: its heading, the text of its cell in a value row, and its share of the table's width. Lines within
// a heading or a cell are separated by '\n' and become paragraphs of the cell.
struct Column {
    std::string_view head;
    std::string_view cell;
    int weight = 2;
};

struct Detail {
    std::string_view label;
    std::string_view value;
};

// One row of an assessment: the indicator, its norm, the exposure with its uncertainty and the multiple of the norm.
struct Indicator {
    std::string_view name;
    std::string_view norm;
    std::string_view exposure;
    std::string_view multiple;
};

// Texts in the table font: 8 pt, or 8 pt bold for headings.
rtf::RunStyle TableText(const TemplateRole& role, bool bold = false);

// Right edges of `columns` spread over `width` in proportion to their weights.
std::vector<int> Edges(const std::vector<Column>& columns, int width);

// A cell whose text may hold several lines ('\n').
rtf::Cell LinesCell(int right,
                    std::string_view text,
                    const rtf::RunStyle& style,
                    rtf::Align align,
                    rtf::Borders borders = rtf::Borders::All());

// "TABELA <NRTABELI>. " and the title, bold and centred, above the table; `new_page` starts it on a page of its own.
void TitleParagraph(Writer& w, const TemplateRole& role, std::string_view title, bool new_page = false);

// The small table of details: client, place, workstation, the dates, the family's own details and the
// subcontracting row of its own.
// Tables with one block of rows per workstation name the workstation in those rows instead (`workstation` false).
void DetailRows(Writer& w,
                const TemplateRole& role,
                const std::vector<Detail>& own,
                int width,
                bool workstation = true);

// A row of one cell across the whole table, e.g. a zone "Strefa nr <NR>: <STREFAOSWE>". A band that heads the rows
// below it keeps with them (`keep_next`): alone at the foot of a page it would head nothing.
void BandRow(Writer& w,
             const TemplateRole& role,
             std::string_view text,
             int width,
             bool bold = true,
             bool keep_next = false);

// The one place between two groups of rows where a page may break. The host repeats each row template unchanged, so
// a group's last row cannot know that it is the last and keeps with the next row like the others; this row, put
// before a group's first row, keeps with nothing and ends that chain. It is a tenth of a point high and draws only
// the table's sides: the rule above the next group then prints over the one below the last group, as one line.
// Its cells keep the columns' edges, as every row of the table does.
void GroupBreakRow(Writer& w, const TemplateRole& role, const std::vector<Column>& columns, int width);

// The heading rows of a table: a band such as "BADANE CZYNNOŚCI ZAWODOWE" and the column headings, each bold and
// centred. They begin a table of their own (after a small paragraph that ends the table above), since Word repeats
// heading rows on a new page only when they open their table.
// `basis`, when given, is a row across the table under the band: what the columns' figures are compared with.
void HeadingRows(Writer& w,
                 const TemplateRole& role,
                 std::string_view band,
                 const std::vector<Column>& columns,
                 int width,
                 std::string_view basis = {});

// What a value row does with each column's cell.
enum class CellUse {
    kValue,          // the column's cell text
    kEmpty,          // an empty cell
    kMergeFirst,     // the column's cell text, merged downwards with the rows below
    kMergeContinue,  // continues the merge of the row above
};

struct RowOptions {
    std::vector<CellUse> uses;     // one per column; missing entries are kValue
    bool low_empty_cells = false;  // empty cells take a 1 pt line: the row is as tall as its merged texts need
    // A low row's empty cells draw no line below, and the row under it none above: the two lines 1 pt apart would
    // print as a double rule where one group of rows begins.
    bool open_below = false;
    bool open_above = false;
    // A row without text that ends a table or parts its groups of rows: 1 pt high and its empty cells without lines
    // across, so that it prints no empty box that a reader would take for a result left out.
    bool hairline = false;
    // A hairline between two groups of rows is exactly 2 twips high: at 1 pt the rules above and below it would print
    // as two lines.
    bool flat = false;
    // The row is inside a group of rows that belong together (a workstation's activities and their samples): it
    // stays on the page of the row below. The group's first row is preceded by GroupBreakRow, which keeps with
    // nothing and so ends the chain of the group above.
    bool keep_next = false;
};

void ValueRow(Writer& w,
              const TemplateRole& role,
              const std::vector<Column>& columns,
              int width,
              const RowOptions& options = {});

// A row of a label spanning the first `label_columns` columns followed by one cell per value (a summary row such as
// "Średnia logarytmiczna Xg,i" or the limit of quantification); `keep_next` keeps it on the page of the row below.
void LabelRow(Writer& w,
              const TemplateRole& role,
              const std::vector<Column>& columns,
              int width,
              int label_columns,
              std::string_view label,
              const std::vector<std::string_view>& values,
              bool keep_next = false);

// The legend paragraph under a table: "OBJAŚNIENIA:" in bold, then "<WSPROZH>" in italics.
void LegendParagraph(Writer& w, const TemplateRole& role);

// The assessment block of a results table: its heading, the indicators against their norms, the legend and the
// description rows of the workstation.
struct Assessment {
    std::string_view heading;    // "OCENA NARAŻENIA ZAWODOWEGO" and the like
    std::string_view norm_head;  // "Normatyw higieniczny" or the family's own criterion; empty: no such column
    bool tab_podstawa = false;   // the norm heading carries the legal basis identifier <<<TabPodstawa>>>
    std::string_view exposure_head = "Narażenie zawodowe";
    std::string_view multiple_head = "Krotność normy";  // empty where no multiple of a norm is computed: no column
    std::vector<Indicator> indicators;
    std::vector<Detail> descriptions;  // the family's own rows before the common ones
};
void AssessmentBlock(Writer& w, const TemplateRole& role, const Assessment& assessment, int width);

// The description rows of a workstation ("OPIS POMIESZCZENIA", "PROCES PRACY", ...): the family's own rows, then
// the rows every family shares.
void DescriptionRows(Writer& w, const TemplateRole& role, const std::vector<Detail>& own, int width);

// Every token "<NAME>" or "<<<Name>>>" in RTF source, in order of first appearance.
std::vector<std::string> TokensIn(std::string_view rtf);

}  // namespace templates::families::results
