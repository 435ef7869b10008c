#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templategen/rtf/writer.h"

// Paragraphs, runs and table rows in the one form every template uses, so that formatting is decided here once.
namespace templates::rtf {

// Paragraph properties every paragraph carries after \pard; the host's own templates were saved this way.
inline constexpr std::string_view kParagraphDefaults = "\\nowidctlpar\\widctlpar\\adjustright";

enum class Align { kLeft, kCenter, kRight, kJustify };

struct RunStyle {
    int font = 16;        // font number; Calibri is 16 (17 in a few documents, see TemplateRole::calibri_font)
    int half_points = 0;  // \fsN; 0 keeps the paragraph's size (10 pt from "Normal")
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0;  // colour table index; 6 is red
};

// A stretch of text in one style.
struct Span {
    std::string text;  // UTF-8
    RunStyle style;
};

struct ParagraphStyle {
    Align align = Align::kLeft;
    bool in_table = false;
    int space_before = 0;  // twips
    int space_after = 0;
    int left_indent = 0;
    bool keep_next = false;
    bool page_break_before = false;
    int exact_line = 0;  // twips: the line is exactly this high whatever its font
};

// "{\f16\fs22\b " : the opening of a run group with its formatting.
std::string RunControls(const RunStyle& style);

// "\pard \nowidctlpar\widctlpar\qc\adjustright" and so on.
void ParagraphStart(Writer& w, const ParagraphStyle& style);

// One run as a group: {\f16\fs22 text}
void Run(Writer& w, const RunStyle& style, std::string_view text);

// The paragraph mark in its own run group: {\f16\fs22 \par }
void ParagraphEnd(Writer& w, const RunStyle& style);

// A whole paragraph of one run whose mark sits inside the run: \pard ... {\f16\fs22\b text\par }
void Paragraph(Writer& w, const ParagraphStyle& para, const RunStyle& style, std::string_view text);

// A paragraph of several runs; the mark takes the last run's style.
void Paragraph(Writer& w, const ParagraphStyle& para, const std::vector<Span>& spans);

void EmptyParagraph(Writer& w, const RunStyle& style, const ParagraphStyle& para = {});

// ---- tables ----

struct Borders {
    bool top = true;
    bool left = true;
    bool bottom = true;
    bool right = true;
    int width = 10;  // \brdrwN in twips; 20 is a 1 pt line

    static Borders All(int width = 10) { return {true, true, true, true, width}; }
    static Borders None() { return {false, false, false, false, 10}; }
    static Borders Bottom(int width = 10) { return {false, false, true, false, width}; }
    static Borders Top(int width = 10) { return {true, false, false, false, width}; }
};

enum class Merge { kNone, kFirst, kContinue };  // vertical merge: \clvmgf starts, \clvmrg continues
enum class VAlign { kTop, kCenter, kBottom };

struct Cell {
    int right = 0;                              // \cellx: the cell's right edge in twips from the left margin
    std::vector<std::vector<Span>> paragraphs;  // one or more paragraphs; empty means an empty cell
    Align align = Align::kLeft;
    Borders borders = Borders::All();
    Merge merge = Merge::kNone;
    VAlign valign = VAlign::kCenter;
    int shading = 0;  // \clcbpatN background colour index (0: none)
};

struct Row {
    std::vector<Cell> cells;
    int gap = 70;    // \trgaphN: half the space between cells
    int left = -70;  // \trleftN
    bool centered = false;
    bool header = false;        // \trhdr: repeated at the top of each page
    bool keep = false;          // \trkeep: the row is not split across pages
    bool keep_next = false;     // \keepn: the row stays on the page of the row below (heading rows always do)
    int empty_half_points = 0;  // size of the marks of empty cells and of the row; 0 keeps 10 pt. 2 keeps the row low.
    int height = 0;             // \trrhN, 0 for automatic
    int fallback_font = 16;     // font of the paragraph marks that close cells and the row
};

// A simple cell: one paragraph in one style.
Cell TextCell(int right,
              std::string_view text,
              const RunStyle& style,
              Align align = Align::kLeft,
              Borders borders = Borders::All());

// The row definition alone (\trowd ... \cellx...), for section-break tables that repeat it.
void RowDefinition(Writer& w, const Row& row);

// A complete table row: definition, cells, \row.
void TableRow(Writer& w, const Row& row);

}  // namespace templates::rtf
