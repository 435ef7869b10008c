#include "tools/templatecheck/layout/table_reader.h"

#include <algorithm>

#include "tools/templategen/roles/conventions.h"

namespace templatecheck::layout {
namespace {

bool IsBorderSide(std::string_view w) {
    return w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr";
}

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
    Layout layout;
    layout.fonts = ReadFontTable(source);
    std::vector<Token> tokens = Tokenize(source);

    // Paragraph properties last given after \pard; they are not scoped by groups in the documents we read.
    bool in_table = false;
    bool keep_next = false;
    int indent_left = 0;
    int indent_right = 0;

    // The row definition being read and the row whose cells are being filled.
    TableRow definition;
    TableCell cell_definition;
    bool border_side = false;  // the last \clbrdrX still takes its \brdrw
    TableRow filling;
    std::size_t cell_index = 0;
    TextRun paragraph;

    Table current;
    bool continue_next = false;  // a table start marker was just read

    auto end_table = [&] {
        if (!current.rows.empty())
            layout.tables.push_back(std::move(current));
        current = Table{};
    };
    auto cell_at = [&]() -> TableCell* {
        if (filling.cells.empty())
            filling = definition;
        return cell_index < filling.cells.size() ? &filling.cells[cell_index] : nullptr;
    };
    auto end_paragraph = [&](const GroupState& group, bool cell) {
        paragraph.mark_half_points = group.format.half_points;
        if (in_table || cell) {
            if (TableCell* c = cell_at()) {
                filling.keep_next = filling.keep_next || keep_next;
                c->paragraphs.push_back(std::move(paragraph));
                c->indent_left = std::max(c->indent_left, indent_left);
                c->indent_right = std::max(c->indent_right, indent_right);
            }
            if (cell)
                ++cell_index;
        } else {
            bool marker = paragraph.text.find(templates::kStartTableMarker) != std::string::npos;
            end_table();
            continue_next = marker;
        }
        paragraph = TextRun{};
    };
    auto add_text = [&](const std::string& utf8, const GroupState& group) {
        for (char ch : utf8) {
            paragraph.text += ch;
            CharFormat f = group.format;
            // Word and LibreOffice set raised and lowered text at about two thirds of the size.
            if (f.smaller)
                f.half_points = f.half_points * 2 / 3;
            paragraph.format.push_back(f);
        }
    };

    // Every control word the walk hands on; those of no interest here pass by.
    auto control = [&](const Token& t, std::size_t, GroupState& group) {
        const std::string& w = t.word;
        const bool header_or_footer = group.destination != Destination::kMain;
        if (t.kind == TokenKind::kSymbol) {
            if (w == "~")
                add_text("\xc2\xa0", group);  // a space that does not break the line
            else if (w == "_")
                add_text("\xe2\x80\x91", group);  // a hyphen that does not break the line
        } else if (w == "par") {
            end_paragraph(group, false);
        } else if (w == "cell") {
            end_paragraph(group, true);
        } else if (w == "row") {
            if (!filling.cells.empty() || !definition.cells.empty()) {
                if (filling.cells.empty())
                    filling = definition;
                if (!current.rows.empty() && current.in_header_or_footer != header_or_footer)
                    end_table();
                current.in_header_or_footer = header_or_footer;
                // A piece that opens with heading rows is the head of its table.
                filling.continues_piece = current.rows.empty() && continue_next && !filling.heading;
                current.rows.push_back(std::move(filling));
                continue_next = false;
            }
            filling = TableRow{};
            cell_index = 0;
            paragraph = TextRun{};
        } else if (w == "trowd") {
            definition = TableRow{.offset = t.offset};
            cell_definition = TableCell{};
            border_side = false;
        } else if (w == "trgaph") {
            definition.gap = static_cast<int>(t.param);
        } else if (w == "trleft") {
            definition.left = static_cast<int>(t.param);
        } else if (w == "trhdr") {
            definition.heading = true;
        } else if (w == "trkeep") {
            definition.keep = true;
        } else if (IsBorderSide(w)) {
            border_side = true;
        } else if (w == "brdrw" && border_side) {
            cell_definition.max_border = std::max(cell_definition.max_border, static_cast<int>(t.param));
        } else if (w.starts_with("trbrdr")) {
            border_side = false;
        } else if (w == "clvmgf") {
            cell_definition.merge_first = true;
        } else if (w == "clvmrg" || w == "clmrg") {
            cell_definition.merge_continue = true;
        } else if (w == "trpaddl") {
            definition.pad_left = static_cast<int>(t.param);
        } else if (w == "trpaddr") {
            definition.pad_right = static_cast<int>(t.param);
        } else if (w == "clpadl") {
            cell_definition.pad_left = static_cast<int>(t.param);
        } else if (w == "clpadr") {
            cell_definition.pad_right = static_cast<int>(t.param);
        } else if (w == "cellx") {
            cell_definition.right = static_cast<int>(t.param);
            cell_definition.left = definition.cells.empty() ? definition.left : definition.cells.back().right;
            definition.cells.push_back(cell_definition);
            cell_definition = TableCell{};
            border_side = false;
        } else if (w == "pard") {
            in_table = false;
            keep_next = false;
            indent_left = 0;
            indent_right = 0;
        } else if (w == "intbl") {
            in_table = true;
        } else if (w == "keepn") {
            keep_next = true;
        } else if (w == "li") {
            indent_left = static_cast<int>(t.param);
        } else if (w == "ri") {
            indent_right = static_cast<int>(t.param);
        } else if (w == "tab") {
            add_text("\t", group);
        } else if (w == "line") {
            add_text(" ", group);
        }
    };
    Walk(tokens, {.text = [&](const std::string& utf8, std::size_t, const GroupState& group) { add_text(utf8, group); },
                  .control = control});
    end_table();
    return layout;
}

std::string Where(std::size_t table, std::size_t row) {
    return " (table " + std::to_string(table + 1) + ", row " + std::to_string(row + 1) + ")";
}

}  // namespace templatecheck::layout
