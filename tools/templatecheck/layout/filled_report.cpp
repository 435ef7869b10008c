#include "tools/templatecheck/layout/filled_report.h"

#include <algorithm>
#include <cmath>

#include "tools/templatecheck/layout/measures.h"
#include "tools/templatecheck/layout/table_reader.h"

namespace templatecheck::layout {
namespace {

bool IsBreak(char c) {
    return c == ' ' || c == '\t';
}

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// A reader may end a line after a hyphen that a letter follows ("EKO-POMIAR"), and after the hyphen of a code whose
// letters a number follows ("W-4"), not in a number ("41-200").
bool HyphenBreaks(const std::string& text, std::size_t hyphen) {
    if (hyphen == 0 || hyphen + 1 >= text.size())
        return false;
    const unsigned char next = static_cast<unsigned char>(text[hyphen + 1]);
    const unsigned char before = static_cast<unsigned char>(text[hyphen - 1]);
    return (IsLetter(next) && (next < 0x80 || next >= 0xC0)) || (IsDigit(next) && IsLetter(before));
}

// A code of letters and a number ("W-4", "GP-6") read as two when its number goes to the next line.
bool IsCode(const std::string& text, std::size_t hyphen) {
    return IsDigit(static_cast<unsigned char>(text[hyphen + 1]));
}

class FilledCheck {
public:
    FilledCheck(std::string_view name, std::string_view bytes, FontMetrics& metrics)
        : name_(name), document_(Read(bytes)), layout_(ReadLayout(bytes)), metrics_(metrics) {}

    std::vector<std::string> Run() {
        CheckTextAboveTables();
        for (std::size_t t = 0; t < layout_.tables.size(); ++t) {
            // Tables of the page header and footer are measured too: they print on every page.
            const Table& table = layout_.tables[t];
            for (std::size_t r = 0; r < table.rows.size(); ++r) {
                const TableRow& row = table.rows[r];
                for (const TableCell& cell : row.cells) {
                    if (cell.merge_continue)
                        continue;
                    int room = TextRoom(row, cell);
                    int lines = 0;
                    for (const TextRun& p : cell.paragraphs)
                        lines += Lines(p, room, t, r, table.in_header_or_footer);
                    // A heading over the whole table is a title, whatever its length; a column's own heading must
                    // stay short, and the legal basis of the norms, a whole act's title, belongs in such a title.
                    if (row.heading && row.cells.size() > 1 && lines > kMostHeadingLines)
                        Fail("the heading \"" + cell.Text() + "\" runs to " + std::to_string(lines) +
                             " lines, more than " + std::to_string(kMostHeadingLines) + Where(t, r));
                }
            }
        }
        return std::move(problems_);
    }

private:
    void Fail(const std::string& message) { problems_.push_back(std::string(name_) + ": " + message); }

    // A text whose paragraph ends right on the table below, with no space after it, prints touching the table's
    // top line. Pieces of the host put a text and a table together (a conclusion and the assessment table that
    // replaces the block token under it), so only the filled report shows it.
    void CheckTextAboveTables() {
        const std::vector<Paragraph>& paragraphs = document_.paragraphs;
        for (std::size_t i = 0; i + 1 < paragraphs.size(); ++i) {
            const Paragraph& p = paragraphs[i];
            const Paragraph& next = paragraphs[i + 1];
            if (p.destination != Destination::kMain || p.in_table || p.space_after > 0 || Trimmed(p.text).empty())
                continue;
            if (next.destination != Destination::kMain || !next.in_table)
                continue;
            // The text's beginning names it, cut where a character begins.
            std::string text = Trimmed(p.text);
            std::size_t cut = std::min<std::size_t>(text.size(), 40);
            while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;
            text.resize(cut);
            Fail("the text \"" + text + "\" stands on the table below it, with no space after it");
        }
    }

    // Width of text[from, to) run by run; -1 when a font's widths are not known.
    double Width(const TextRun& p, std::size_t from, std::size_t to) {
        return RunWidth(p, from, to, layout_.fonts, metrics_).value_or(-1);
    }

    // The lines a paragraph takes when wrapped at its spaces, or after the hyphen of a word that does not fit the
    // rest of a line; reports each word wider than the cell, and in a page header or footer, where the lab's and
    // the client's names stand, a name broken at its hyphen.
    int Lines(const TextRun& p, int room, std::size_t t, std::size_t r, bool header_or_footer) {
        int lines = 1;
        double line = 0;
        std::size_t i = 0;
        while (i < p.text.size()) {
            std::size_t space_from = i;
            while (i < p.text.size() && IsBreak(p.text[i]))
                ++i;
            std::size_t end = i;
            while (end < p.text.size() && !IsBreak(p.text[end]))
                ++end;
            if (end == i)
                break;
            double word = Width(p, i, end);
            if (word < 0)
                return lines;  // the template checks report fonts without known widths
            // A line may end after the hyphen of a compound ("azbestowo-cementowych"): each part must fit.
            for (std::size_t part = i; part < end;) {
                std::size_t hyphen = p.text.find('-', part);
                std::size_t part_end = hyphen == std::string::npos || hyphen >= end ? end : hyphen + 1;
                double width = Width(p, part, part_end);
                if (width > room)
                    Fail("\"" + p.text.substr(part, part_end - part) + "\" (" +
                         std::to_string(static_cast<int>(std::ceil(width))) + " twips) is wider than its cell (" +
                         std::to_string(room) + " twips) and breaks" + Where(t, r));
                part = part_end;
            }
            double space = line > 0 ? Width(p, space_from, i) : 0;
            if (line > 0 && line + space + word > room) {
                const double before = line + space;
                ++lines;
                line = word;
                // The longest part up to a hyphen that still fits the line stays on it.
                for (std::size_t hyphen = p.text.rfind('-', end - 1); hyphen != std::string::npos && hyphen > i;
                     hyphen = p.text.rfind('-', hyphen - 1)) {
                    if (!HyphenBreaks(p.text, hyphen) || before + Width(p, i, hyphen + 1) > room)
                        continue;
                    if (header_or_footer)
                        Fail("\"" + p.text.substr(i, end - i) + "\" breaks at its hyphen in the page header or footer" +
                             Where(t, r));
                    else if (IsCode(p.text, hyphen))
                        Fail("the code \"" + p.text.substr(i, end - i) + "\" breaks at its hyphen" + Where(t, r));
                    line = Width(p, hyphen + 1, end);
                    break;
                }
            } else {
                line += space + word;
            }
            i = end;
        }
        return lines;
    }

    std::string_view name_;
    Document document_;
    Layout layout_;
    FontMetrics& metrics_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckFilledReport(std::string_view name, std::string_view bytes, FontMetrics& metrics) {
    return FilledCheck(name, bytes, metrics).Run();
}

}  // namespace templatecheck::layout
