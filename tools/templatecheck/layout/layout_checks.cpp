#include "tools/templatecheck/layout/layout_checks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/templatecheck/layout/kept_rows.h"
#include "tools/templatecheck/layout/measures.h"
#include "tools/templatecheck/layout/table_reader.h"

namespace templatecheck::layout {
namespace {

using templates::TemplateRole;

// The lines of a results table, 0.5 pt; title boxes and page frames may be heavier.
constexpr int kTableLine = 10;
// How far a table edge may stray from the text edge of the page before the step shows (about 0.1 mm).
constexpr int kEdgeTolerance = 5;
// The tallest empty line a row may show under cells that run down into the rows below: 1 pt.
constexpr int kBandHalfPoints = 2;

// The text widths of the two pages of a report (A4 within the margins of the opening documents and of the landscape
// section breaks). A piece may be written on a portrait page and still hold a landscape table: the host pastes it
// after a landscape section break.
constexpr int kPortraitText = 11906 - 1417 - 1417;
constexpr int kLandscapeText = 16840 - 1418 - 1418;

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// A word in the host's hands is not fixed: a token is replaced by a value of unknown length.
bool HoldsToken(std::string_view word) {
    return word.find('<') != std::string_view::npos || word.find('>') != std::string_view::npos;
}

// Tokens that the host fills with Polish text of any length (activities, places, workstations, sources, equipment)
// rather than figures or words of a short fixed vocabulary (a body position, "tak"). Their column must hold a long
// word of the domain whole, or the values break in mid-word.
constexpr std::string_view kWordTokens[] = {
    "CZYNNOSCH",    "MIEJSCEBADOSW", "MIEJSCEBADANH", "STANOWISKOH", "RODZAJPYL",  "PUNKTOE",
    "LOKALIZACJA",  "LOKALIZACJAL",  "LOKALIZACJAP",  "RODZAJPLAN",  "RODZOPRAWY", "SPOSOBZAWIESZENIA",
    "ZRUDLOHALASU", "ZRODLOD",       "ZRODLON",       "OPISPKT",     "UWAGIPKT",   "WYPNAZWA",
    "CZYNNIK",      "STREFAOSWE",    "STANOCENA",     "POMOCENA",    "ZAKRESTAB",  "METODATAB",
};
// Sixteen letters: "wielkoformatowej", "termoizolacyjnej" and the halves of "azbestowo-cementowych" are common.
constexpr std::string_view kLongWord = "wielkoformatowej";

bool TakesWords(std::string_view name) {
    return std::find(std::begin(kWordTokens), std::end(kWordTokens), name) != std::end(kWordTokens);
}

std::string Points(int half_points) {
    std::string s = std::to_string(half_points / 2);
    if (half_points % 2)
        s += ",5";
    return s + " pt";
}

class LayoutCheck {
public:
    LayoutCheck(const TemplateRole& role,
                std::string_view bytes,
                const std::map<int, std::string>& opening_fonts,
                FontMetrics& metrics)
        : role_(role), layout_(ReadLayout(bytes)), metrics_(metrics) {
        // The document's own table decides; numbers it lacks are those of the opening it is pasted into.
        fonts_ = opening_fonts;
        for (const auto& [number, name] : layout_.fonts)
            fonts_[number] = name;
    }

    std::vector<std::string> Run() {
        for (std::size_t t = 0; t < layout_.tables.size(); ++t) {
            const Table& table = layout_.tables[t];
            bool headed = false;
            for (const TableRow& row : table.rows)
                headed = headed || row.heading;
            bool continues = !table.rows.empty() && table.rows.front().continues_piece;
            bool results = headed || continues;
            bool headings_over = false;
            for (std::size_t r = 0; r < table.rows.size(); ++r) {
                const TableRow& row = table.rows[r];
                if (!row.heading)
                    headings_over = true;
                else if (headings_over)
                    Fail("a heading row follows other rows; Word repeats heading rows only at the start of a table" +
                         Where(t, r));
                if (results && !row.heading && !row.keep)
                    Fail("a row of a results table may split across pages (no \\trkeep)" + Where(t, r));
                CheckEdges(row, t, r);
                for (const TableCell& cell : row.cells) {
                    if (results && cell.max_border > kTableLine)
                        Fail("a cell draws " + std::to_string(cell.max_border) + "-twip lines where the table has " +
                             std::to_string(kTableLine) + Where(t, r));
                    CheckWordsFit(row, cell, t, r);
                }
                if (row.heading)
                    CheckHeadingsDiffer(row, t, r);
                CheckNoBlankBand(row, t, r);
                CheckNoEmptyFrame(row, t, r);
                CheckKeptWithRowsBelow(row, t, r);
                if (r > 0)
                    CheckMergeRunsOn(table.rows[r - 1], row, t, r);
            }
            if (headed)
                CheckNoBlankColumn(table, t);
            // Only a whole table ends where its document ends; a piece's last row is followed by the host's next.
            if (role_.kind == templates::Kind::kWholeLayout && !table.in_header_or_footer && !table.rows.empty())
                CheckClosedBelow(table.rows.back(), t, table.rows.size() - 1);
        }
        return std::move(problems_);
    }

private:
    void Fail(const std::string& message) { problems_.push_back(std::string(role_.name) + ".rtf: " + message); }

    void CheckEdges(const TableRow& row, std::size_t t, std::size_t r) {
        if (row.cells.empty())
            return;
        // The text of the first cell starts at the margin and that of the last ends at the right text edge; the
        // lines lie `gap` outside, as Word draws a table inserted across the page.
        int text_left = row.left + row.gap;
        int text_right = row.cells.back().right - row.gap;
        bool across = std::abs(text_right - kPortraitText) <= kEdgeTolerance ||
                      std::abs(text_right - kLandscapeText) <= kEdgeTolerance;
        if (std::abs(text_left) > kEdgeTolerance || !across)
            Fail("the table's text runs from " + std::to_string(text_left) + " to " + std::to_string(text_right) +
                 " twips, not across the text width of a portrait (" + std::to_string(kPortraitText) +
                 ") or landscape (" + std::to_string(kLandscapeText) + ") page" + Where(t, r));
    }

    void CheckWordsFit(const TableRow& row, const TableCell& cell, std::size_t t, std::size_t r) {
        if (cell.merge_continue)
            return;
        const int room = TextRoom(row, cell);
        for (const TextRun& p : cell.paragraphs) {
            std::size_t i = 0;
            while (i < p.text.size()) {
                while (i < p.text.size() && IsSpace(p.text[i]))
                    ++i;
                std::size_t end = i;
                while (end < p.text.size() && !IsSpace(p.text[end]))
                    ++end;
                if (end > i)
                    CheckWord(p, i, end, room, t, r);
                i = end;
            }
            CheckRoomForValues(p, room, t, r);
        }
    }

    void CheckRoomForValues(const TextRun& p, int room, std::size_t t, std::size_t r) {
        for (std::size_t open = p.text.find('<'); open != std::string::npos; open = p.text.find('<', open + 1)) {
            std::size_t close = p.text.find('>', open);
            if (close == std::string::npos)
                return;
            std::string_view name = std::string_view(p.text).substr(open + 1, close - open - 1);
            if (!TakesWords(name))
                continue;
            const CharFormat& f = p.format[open];
            auto font = fonts_.find(f.font);
            if (font == fonts_.end() || !metrics_.Knows(font->second))
                continue;  // CheckWord reports the unknown font of the cell's fixed words
            double width = metrics_.Width(font->second, f.bold, f.italic, f.half_points, kLongWord);
            if (width > room)
                Fail("the cell of <" + std::string(name) + "> (" + std::to_string(room) + " twips) cannot hold \"" +
                     std::string(kLongWord) + "\" (" + std::to_string(static_cast<int>(std::ceil(width))) +
                     " twips in " + font->second + " " + Points(f.half_points) + "): its values break in mid-word" +
                     Where(t, r));
        }
    }

    void CheckWord(const TextRun& p, std::size_t from, std::size_t to, int room, std::size_t t, std::size_t r) {
        std::string_view word = std::string_view(p.text).substr(from, to - from);
        if (HoldsToken(word))
            return;
        int unknown_font = 0;
        const std::optional<double> measured = RunWidth(p, from, to, fonts_, metrics_, &unknown_font);
        if (!measured) {
            Fail("the word \"" + std::string(word) + "\" is in font \\f" + std::to_string(unknown_font) +
                 ", whose widths are not known" + Where(t, r));
            return;
        }
        const double width = *measured;
        if (width > room) {
            const CharFormat& f = p.format[from];
            Fail("the word \"" + std::string(word) + "\" (" + std::to_string(static_cast<int>(std::ceil(width))) +
                 " twips in " + fonts_[f.font] + " " + Points(f.half_points) + (f.bold ? " bold" : "") +
                 ") is wider than its cell (" + std::to_string(room) + " twips) and breaks" + Where(t, r));
        }
    }

    // A row whose only texts run down into the rows below (a workstation's cells over its activities) is as tall as
    // its empty cells: at the size of a text line they print an empty band above the first activity.
    void CheckNoBlankBand(const TableRow& row, std::size_t t, std::size_t r) {
        bool runs_down = false;
        int tallest = 0;
        for (const TableCell& cell : row.cells) {
            if (cell.merge_first) {
                runs_down = runs_down || !cell.Blank();
            } else if (!cell.merge_continue) {
                if (!cell.Blank())
                    return;
                for (const TextRun& p : cell.paragraphs)
                    tallest = std::max(tallest, p.mark_half_points);
            }
        }
        if (runs_down && tallest > kBandHalfPoints)
            Fail("a row with text only in cells merged downwards prints an empty band " + Points(tallest) +
                 " high above the rows it heads" + Where(t, r));
    }

    // A row with no text in any cell of its own, framed and as tall as a line, prints an empty box across the
    // table: to a reader a result left out. A row that only ends a table or parts groups of rows is drawn as a
    // hairline without lines.
    void CheckNoEmptyFrame(const TableRow& row, std::size_t t, std::size_t r) {
        int tallest = 0;
        bool framed = false;
        for (const TableCell& cell : row.cells) {
            if (cell.merge_continue)
                continue;
            if (!cell.Blank())
                return;
            framed = framed || cell.max_border > 0;
            for (const TextRun& p : cell.paragraphs)
                tallest = std::max(tallest, p.mark_half_points);
        }
        if (framed && tallest > kBandHalfPoints)
            Fail("a framed row holds no text: it prints an empty box " + Points(tallest) + " high" + Where(t, r));
    }

    // A page break after the first row of a merge leaves the text that runs down from it cut in two, and one after
    // a heading row leaves the heading alone at the foot of a page.
    void CheckKeptWithRowsBelow(const TableRow& row, std::size_t t, std::size_t r) {
        if (row.keep_next)
            return;
        if (row.heading) {
            Fail("a heading row does not keep with the next row (\\keepn)" + Where(t, r));
            return;
        }
        for (const TableCell& cell : row.cells)
            if (cell.merge_first) {
                Fail("a row whose text runs down into the rows below does not keep with the next row (\\keepn)" +
                     Where(t, r));
                return;
            }
    }

    // A cell that runs on down from the row above needs a merged cell with its edges there. A row that spans
    // across such a column instead (a summary under an activity, across the workstation's cells) ends the merged text
    // at its top: what does not fit above it is cut off.
    void CheckMergeRunsOn(const TableRow& above, const TableRow& row, std::size_t t, std::size_t r) {
        for (const TableCell& cell : row.cells) {
            if (!cell.merge_continues_above)
                continue;
            bool runs_on = false;
            for (const TableCell& over : above.cells)
                runs_on = runs_on || (over.left == cell.left && over.right == cell.right &&
                                      (over.merge_first || over.merge_continues_above));
            if (!runs_on) {
                Fail("the row above cuts through the cell merged down from " + std::to_string(cell.left) + " to " +
                     std::to_string(cell.right) + " twips" + Where(t, r));
                return;
            }
        }
    }

    // The last row of a table draws the table's bottom line in every cell: a cell without one, beside cells that
    // have it, leaves the table standing open at its foot.
    void CheckClosedBelow(const TableRow& row, std::size_t t, std::size_t r) {
        bool any = false;
        for (const TableCell& cell : row.cells)
            any = any || cell.line_below;
        if (!any)
            return;
        for (const TableCell& cell : row.cells)
            if (!cell.line_below) {
                Fail("the table ends with a row whose cell from " + std::to_string(cell.left) + " to " +
                     std::to_string(cell.right) + " twips has no line below: the table stands open at its foot" +
                     Where(t, r));
                return;
            }
    }

    void CheckHeadingsDiffer(const TableRow& row, std::size_t t, std::size_t r) {
        for (std::size_t a = 0; a < row.cells.size(); ++a)
            for (std::size_t b = a + 1; b < row.cells.size(); ++b)
                if (!row.cells[a].Blank() && row.cells[a].Text() == row.cells[b].Text())
                    Fail("two headings of a row are both \"" + row.cells[a].Text() + "\"" + Where(t, r));
    }

    // A column is judged by the cells that sit exactly under a heading of the last heading row.
    void CheckNoBlankColumn(const Table& table, std::size_t t) {
        const TableRow* heads = nullptr;
        for (const TableRow& row : table.rows)
            if (row.heading)
                heads = &row;
        for (const TableCell& head : heads->cells) {
            if (head.Blank())
                continue;
            int under = 0;
            bool filled = false;
            for (const TableRow& row : table.rows) {
                if (row.heading)
                    continue;
                for (const TableCell& cell : row.cells) {
                    if (cell.left != head.left || cell.right != head.right)
                        continue;
                    ++under;
                    filled = filled || cell.merge_continue || !cell.Blank();
                }
            }
            if (under > 0 && !filled)
                Fail("the column \"" + head.Text() + "\" is blank in every row" + Where(t, 0));
        }
    }

    const TemplateRole& role_;
    Layout layout_;
    FontMetrics& metrics_;
    std::map<int, std::string> fonts_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckLayout(const TemplateRole& role,
                                     std::string_view bytes,
                                     const std::map<int, std::string>& opening_fonts,
                                     FontMetrics& metrics) {
    std::vector<std::string> problems = LayoutCheck(role, bytes, opening_fonts, metrics).Run();
    std::vector<std::string> kept = CheckKeptRows(role.name, bytes);
    problems.insert(problems.end(), kept.begin(), kept.end());
    return problems;
}

std::vector<std::string> CheckFolderLayout(const TemplateFiles& files) {
    FontMetrics metrics;
    auto start = files.find("START");
    std::map<int, std::string> opening_fonts = ReadFontTable(start == files.end() ? "" : start->second);
    std::vector<std::string> problems;
    for (const TemplateRole& role : templates::AllRoles()) {
        auto it = files.find(role.name);
        if (it == files.end())
            continue;  // the convention checks report the missing file
        auto found = CheckLayout(role, it->second, opening_fonts, metrics);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

}  // namespace templatecheck::layout
