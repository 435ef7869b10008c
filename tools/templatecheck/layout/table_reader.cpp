#include "tools/templatecheck/layout/table_reader.h"

#include <algorithm>

#include "tools/templategen/roles/conventions.h"
#include "tools/templategen/rtf/cp1250.h"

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

std::map<int, std::string> ReadFontTable(std::string_view source) {
    std::map<int, std::string> fonts;
    std::vector<Token> tokens = Tokenize(source);
    std::vector<GroupRange> groups = FindGroups(tokens, source, "fonttbl");
    if (groups.empty())
        return fonts;
    int depth = 0;
    int number = -1;
    std::string name;
    for (const Token& t : tokens) {
        if (t.offset < groups[0].begin || t.offset >= groups[0].end)
            continue;
        if (t.kind == TokenKind::kOpen) {
            ++depth;
            number = -1;
            name.clear();
        } else if (t.kind == TokenKind::kClose) {
            --depth;
        } else if (t.kind == TokenKind::kWord && t.word == "f" && t.has_param && depth == 2) {
            number = static_cast<int>(t.param);
        } else if (t.kind == TokenKind::kText && number >= 0 && depth == 2) {
            name += t.word;
            std::size_t semicolon = name.find(';');
            if (semicolon != std::string::npos) {
                std::string clean = name.substr(0, semicolon);
                clean.erase(0, clean.find_first_not_of(' '));
                fonts[number] = clean;
                number = -1;
            }
        }
    }
    return fonts;
}

Layout ReadLayout(std::string_view source) {
    Layout layout;
    layout.fonts = ReadFontTable(source);
    std::vector<Token> tokens = Tokenize(source);

    struct State {
        bool skip = false;
        bool header_or_footer = false;
        CharFormat format;
    };
    std::vector<State> stack{State{}};
    bool star_open = false;
    bool group_start = false;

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
    auto end_paragraph = [&](bool cell) {
        paragraph.mark_half_points = stack.back().format.half_points;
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
    auto add_text = [&](const std::string& utf8) {
        if (stack.back().skip)
            return;
        for (char ch : utf8) {
            paragraph.text += ch;
            CharFormat f = stack.back().format;
            // Word and LibreOffice set raised and lowered text at about two thirds of the size.
            if (f.smaller)
                f.half_points = f.half_points * 2 / 3;
            paragraph.format.push_back(f);
        }
    };

    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        bool was_group_start = group_start;
        group_start = false;
        switch (t.kind) {
            case TokenKind::kOpen:
                stack.push_back(stack.back());
                group_start = true;
                break;
            case TokenKind::kClose:
                if (stack.size() > 1)
                    stack.pop_back();
                star_open = false;
                break;
            case TokenKind::kLineBreak:
                break;
            case TokenKind::kHex:
                add_text(templates::rtf::Cp1250ToUtf8(static_cast<unsigned char>(t.hex_value)));
                break;
            case TokenKind::kText:
                add_text(t.word);
                break;
            case TokenKind::kSymbol:
                if (t.word == "*") {
                    if (was_group_start)
                        star_open = true;
                } else if (t.word == "\\" || t.word == "{" || t.word == "}") {
                    add_text(t.word);
                } else if (t.word == "~") {
                    add_text("\xc2\xa0");  // a space that does not break the line
                } else if (t.word == "_") {
                    add_text("\xe2\x80\x91");  // a hyphen that does not break the line
                }
                break;
            case TokenKind::kWord: {
                State& st = stack.back();
                const std::string& w = t.word;
                if (star_open) {
                    st.skip = true;
                    star_open = false;
                    break;
                }
                if (IsSkippedDestination(w)) {
                    st.skip = true;
                    break;
                }
                if (st.skip)
                    break;
                if (w.starts_with("header") || w.starts_with("footer")) {
                    if (!st.header_or_footer)
                        end_table();
                    st.header_or_footer = true;
                } else if (w == "par") {
                    end_paragraph(false);
                } else if (w == "cell") {
                    end_paragraph(true);
                } else if (w == "row") {
                    if (!filling.cells.empty() || !definition.cells.empty()) {
                        if (filling.cells.empty())
                            filling = definition;
                        if (!current.rows.empty() && current.in_header_or_footer != st.header_or_footer)
                            end_table();
                        current.in_header_or_footer = st.header_or_footer;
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
                } else if (ApplyCharacterFormat(t, st.format)) {
                    // character formatting, read into the group's state
                } else if (w == "tab") {
                    add_text("\t");
                } else if (w == "line") {
                    add_text(" ");
                }
                break;
            }
        }
    }
    end_table();
    return layout;
}

}  // namespace templatecheck::layout
