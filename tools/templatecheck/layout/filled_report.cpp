#include "tools/templatecheck/layout/filled_report.h"

#include <cmath>

#include "tools/templatecheck/layout/measures.h"
#include "tools/templatecheck/layout/table_reader.h"

namespace templatecheck::layout {
namespace {

bool IsBreak(char c) {
    return c == ' ' || c == '\t';
}

class FilledCheck {
public:
    FilledCheck(std::string_view name, std::string_view bytes, FontMetrics& metrics)
        : name_(name), layout_(ReadLayout(bytes)), metrics_(metrics) {}

    std::vector<std::string> Run() {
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
                        lines += Lines(p, room, t, r);
                    // A heading over the whole table is a title, and one that cites an act spells out the host's
                    // legal basis, whatever its length; only a column's own heading must stay short.
                    bool cites = cell.Text().find("Dz. U.") != std::string::npos;
                    if (row.heading && row.cells.size() > 1 && !cites && lines > kMostHeadingLines)
                        Fail("the heading \"" + cell.Text() + "\" runs to " + std::to_string(lines) +
                             " lines, more than " + std::to_string(kMostHeadingLines) + Where(t, r));
                }
            }
        }
        return std::move(problems_);
    }

private:
    void Fail(const std::string& message) { problems_.push_back(std::string(name_) + ": " + message); }

    // Width of text[from, to) run by run; -1 when a font's widths are not known.
    double Width(const TextRun& p, std::size_t from, std::size_t to) {
        return RunWidth(p, from, to, layout_.fonts, metrics_).value_or(-1);
    }

    // The lines a paragraph takes when wrapped at its spaces; reports each word wider than the cell.
    int Lines(const TextRun& p, int room, std::size_t t, std::size_t r) {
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
                ++lines;
                line = word;
            } else {
                line += space + word;
            }
            i = end;
        }
        return lines;
    }

    std::string_view name_;
    Layout layout_;
    FontMetrics& metrics_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckFilledReport(std::string_view name, std::string_view bytes, FontMetrics& metrics) {
    return FilledCheck(name, bytes, metrics).Run();
}

}  // namespace templatecheck::layout
