#include "tools/templatecheck/layout/table_reader.h"

#include <algorithm>

#include "tools/templategen/roles/conventions.h"

namespace templatecheck::layout {
namespace {

bool IsBorderSide(std::string_view w) {
    return w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr";
}

// Reads the tables of one document in one walk of its tokens: each control word either defines the row to come,
// sets a paragraph property, ends a paragraph, a cell or a row, or adds text.
class LayoutReader {
public:
    explicit LayoutReader(std::string_view source) : source_(source) {}

    Layout Read() {
        layout_.fonts = ReadFontTable(source_);
        Walk(Tokenize(source_),
             {.text = [&](const std::string& utf8, std::size_t, const GroupState& group) { AddText(utf8, group); },
              .control = [&](const Token& t, std::size_t, GroupState& group) { Control(t, group); }});
        EndTable();
        return std::move(layout_);
    }

private:
    // Every control word the walk hands on; those of no interest here pass by.
    void Control(const Token& t, const GroupState& group) {
        const std::string& w = t.word;
        if (t.kind == TokenKind::kSymbol) {
            if (w == "~")
                AddText("\xc2\xa0", group);  // a space that does not break the line
            else if (w == "_")
                AddText("\xe2\x80\x91", group);  // a hyphen that does not break the line
        } else if (w == "par") {
            EndParagraph(group, false);
        } else if (w == "cell") {
            EndParagraph(group, true);
        } else if (w == "row") {
            EndRow(group.destination != Destination::kMain);
        } else if (w == "tab") {
            AddText("\t", group);
        } else if (w == "line") {
            AddText(" ", group);
        } else if (!DefineRow(t)) {
            SetParagraphProperty(t);
        }
    }

    void AddText(const std::string& utf8, const GroupState& group) {
        for (char ch : utf8) {
            paragraph_.text += ch;
            CharFormat f = group.format;
            // Word and LibreOffice set raised and lowered text at about two thirds of the size.
            if (f.smaller)
                f.half_points = f.half_points * 2 / 3;
            paragraph_.format.push_back(f);
        }
    }

    // The words between \trowd and the row's text: the row's geometry and each cell's edge, padding, borders and
    // merging. Returns false for any other word.
    bool DefineRow(const Token& t) {
        const std::string& w = t.word;
        const int param = static_cast<int>(t.param);
        if (w == "trowd") {
            definition_ = TableRow{.offset = t.offset};
            cell_definition_ = TableCell{};
            border_side_ = false;
        } else if (w == "trgaph") {
            definition_.gap = param;
        } else if (w == "trleft") {
            definition_.left = param;
        } else if (w == "trhdr") {
            definition_.heading = true;
        } else if (w == "trkeep") {
            definition_.keep = true;
        } else if (IsBorderSide(w)) {
            border_side_ = true;
            bottom_side_ = w == "clbrdrb";
        } else if (w == "brdrw" && border_side_) {
            cell_definition_.max_border = std::max(cell_definition_.max_border, param);
            cell_definition_.line_below = cell_definition_.line_below || (bottom_side_ && param > 0);
        } else if (w.starts_with("trbrdr")) {
            border_side_ = false;
        } else if (w == "clvmgf") {
            cell_definition_.merge_first = true;
        } else if (w == "clvmrg" || w == "clmrg") {
            cell_definition_.merge_continue = true;
            cell_definition_.merge_continues_above = cell_definition_.merge_continues_above || w == "clvmrg";
        } else if (w == "trpaddl") {
            definition_.pad_left = param;
        } else if (w == "trpaddr") {
            definition_.pad_right = param;
        } else if (w == "clpadl") {
            cell_definition_.pad_left = param;
        } else if (w == "clpadr") {
            cell_definition_.pad_right = param;
        } else if (w == "cellx") {
            cell_definition_.right = param;
            cell_definition_.left = definition_.cells.empty() ? definition_.left : definition_.cells.back().right;
            definition_.cells.push_back(cell_definition_);
            cell_definition_ = TableCell{};
            border_side_ = false;
        } else {
            return false;
        }
        return true;
    }

    // Paragraph properties last given after \pard; they are not scoped by groups in the documents we read.
    void SetParagraphProperty(const Token& t) {
        const std::string& w = t.word;
        if (w == "pard") {
            in_table_ = false;
            keep_next_ = false;
            indent_left_ = 0;
            indent_right_ = 0;
        } else if (w == "intbl") {
            in_table_ = true;
        } else if (w == "keepn") {
            keep_next_ = true;
        } else if (w == "li") {
            indent_left_ = static_cast<int>(t.param);
        } else if (w == "ri") {
            indent_right_ = static_cast<int>(t.param);
        }
    }

    // The cell of the row being filled that the next paragraph goes into, or null past the row's last cell.
    TableCell* CellAt() {
        if (filling_.cells.empty())
            filling_ = definition_;
        return cell_index_ < filling_.cells.size() ? &filling_.cells[cell_index_] : nullptr;
    }

    // A paragraph inside a table goes into its cell; one outside ends the table, and a table start marker in it
    // makes the next table continue another piece's.
    void EndParagraph(const GroupState& group, bool cell) {
        paragraph_.mark_half_points = group.format.half_points;
        if (in_table_ || cell) {
            if (TableCell* c = CellAt()) {
                filling_.keep_next = filling_.keep_next || keep_next_;
                c->paragraphs.push_back(std::move(paragraph_));
                c->indent_left = std::max(c->indent_left, indent_left_);
                c->indent_right = std::max(c->indent_right, indent_right_);
            }
            if (cell)
                ++cell_index_;
        } else {
            bool marker = paragraph_.text.find(templates::kStartTableMarker) != std::string::npos;
            EndTable();
            continue_next_ = marker;
        }
        paragraph_ = TextRun{};
    }

    void EndRow(bool header_or_footer) {
        if (!filling_.cells.empty() || !definition_.cells.empty()) {
            if (filling_.cells.empty())
                filling_ = definition_;
            if (!current_.rows.empty() && current_.in_header_or_footer != header_or_footer)
                EndTable();
            current_.in_header_or_footer = header_or_footer;
            // A piece that opens with heading rows is the head of its table.
            filling_.continues_piece = current_.rows.empty() && continue_next_ && !filling_.heading;
            current_.rows.push_back(std::move(filling_));
            continue_next_ = false;
        }
        filling_ = TableRow{};
        cell_index_ = 0;
        paragraph_ = TextRun{};
    }

    void EndTable() {
        if (!current_.rows.empty())
            layout_.tables.push_back(std::move(current_));
        current_ = Table{};
    }

    std::string_view source_;
    Layout layout_;

    // Paragraph properties.
    bool in_table_ = false;
    bool keep_next_ = false;
    int indent_left_ = 0;
    int indent_right_ = 0;

    // The row definition being read and the row whose cells are being filled.
    TableRow definition_;
    TableCell cell_definition_;
    bool border_side_ = false;  // the last \clbrdrX still takes its \brdrw
    bool bottom_side_ = false;  // and that was \clbrdrb
    TableRow filling_;
    std::size_t cell_index_ = 0;
    TextRun paragraph_;

    Table current_;
    bool continue_next_ = false;  // a table start marker was just read
};

}  // namespace

bool TableCell::Blank() const {
    for (const TextRun& p : paragraphs)
        if (p.text.find_first_not_of(" \t\xc2\xa0") != std::string::npos)
            return false;
    return true;
}

std::string TableCell::Text() const {
    std::string all;
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        all += (i > 0 ? "\n" : "") + paragraphs[i].text;
    return all;
}

Layout ReadLayout(std::string_view source) {
    return LayoutReader(source).Read();
}

std::string Where(std::size_t table, std::size_t row) {
    return " (table " + std::to_string(table + 1) + ", row " + std::to_string(row + 1) + ")";
}

}  // namespace templatecheck::layout
