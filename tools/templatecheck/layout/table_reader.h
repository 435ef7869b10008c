#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/templatecheck/rtf_reader.h"

// The tables of one RTF document as a layout engine sees them: rows with their geometry (left edge, cell edges,
// gap, heading and keep flags, border widths) and the text of each cell with its character formatting. Rows follow
// one another in a table until a paragraph outside any table separates them.
namespace templatecheck::layout {

struct TextRun {
    std::string text;                // UTF-8
    std::vector<CharFormat> format;  // per byte of text
    int mark_half_points = 24;       // size of the paragraph's mark: the height of an empty paragraph
};

struct TableCell {
    int left = 0;                        // twips from the left margin: the previous cell's edge, or the row's left edge
    int right = 0;                       // \cellx
    int pad_left = -1;                   // \clpadl when given (twips), else -1: the row's padding applies
    int pad_right = -1;                  // \clpadr
    int max_border = 0;                  // widest border of the cell in twips; 0 when it has none
    bool merge_first = false;            // \clvmgf: the text runs down into the rows below
    bool merge_continue = false;         // \clvmrg or \clmrg: the text belongs to the cell it continues
    bool merge_continues_above = false;  // \clvmrg: the cell it continues is the one above
    bool line_below = false;             // \clbrdrb with a width
    std::vector<TextRun> paragraphs;     // with the paragraph's indents folded into the cell below
    int indent_left = 0;                 // \li of the cell's widest-indented paragraph
    int indent_right = 0;                // \ri

    bool Blank() const;
    std::string Text() const;  // paragraphs joined by '\n'
};

struct TableRow {
    int gap = 0;             // \trgaph: half the space between the texts of two cells
    int pad_left = -1;       // \trpaddl: the left padding of every cell, in place of the gap; -1 when not given
    int pad_right = -1;      // \trpaddr
    int left = 0;            // \trleft
    bool heading = false;    // \trhdr
    bool keep = false;       // \trkeep
    bool keep_next = false;  // \keepn in its cells: kept on one page with the row below
    std::vector<TableCell> cells;
    bool continues_piece = false;  // first row right after a table start marker, not a heading: continues a table
    std::size_t offset = 0;        // source offset of \trowd
};

struct Table {
    std::vector<TableRow> rows;
    bool in_header_or_footer = false;
};

struct Layout {
    std::map<int, std::string> fonts;  // \fN to the font's name, from the document's font table
    std::vector<Table> tables;
};

// How a finding names a row: " (table T, row R)", counted from 1.
std::string Where(std::size_t table, std::size_t row);

// `source` is a whole document or a fragment; a fragment has no font table and leaves `fonts` empty.
Layout ReadLayout(std::string_view source);

}  // namespace templatecheck::layout
