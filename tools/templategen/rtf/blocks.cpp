/*
 * Turns the style structs of blocks.h into RTF control words on a Writer. A paragraph opens with
 * ParagraphStart, its text goes out in brace-grouped runs typeset for exponents and indices, and
 * it is closed by a mark that carries a run style. A table row is a definition with one \cellx per
 * cell, then each cell as a paragraph ending in \cell, then a last paragraph ending in \row. Each
 * Open is paired with a Close in the same function, so callers get balanced groups.
 */
#include "tools/templategen/rtf/blocks.h"

#include "tools/templategen/rtf/spacing.h"
#include "tools/templategen/rtf/typography.h"

namespace templates::rtf {
namespace {

std::string_view AlignControl(Align align) {
    switch (align) {
        case Align::kLeft:
            return "\\ql";
        case Align::kCenter:
            return "\\qc";
        case Align::kRight:
            return "\\qr";
        case Align::kJustify:
            return "\\qj";
    }
    // Reached only for a value outside the named enumerators; it falls back to left.
    return "\\ql";
}

std::string BorderControls(std::string_view prefix, const Borders& b) {
    std::string out;
    auto side = [&](bool on, std::string_view name) {
        if (!on)
            return;
        out += prefix;
        out += name;
        // Each enabled side writes prefix, side letter, single line and width. With prefix \clbrdr
        // and width 10 the top side gives "\clbrdrt\brdrs\brdrw10 ". Sides come out in the order
        // top, left, bottom, right.
        out += "\\brdrs\\brdrw" + std::to_string(b.width) + " ";
    };
    side(b.top, "t");
    side(b.left, "l");
    side(b.bottom, "b");
    side(b.right, "r");
    return out;
}

// Text with its units and symbols raised or lowered where they need an exponent or an index, and no line break
// between a value and its unit.
void TypesetText(Writer& w, std::string_view text) {
    // Each piece marked as super- or subscript gets its own group, so the script control ends at
    // the closing brace and the text after it is back on the line.
    for (const ScriptedPiece& piece : Typeset(BindValuesToUnits(text))) {
        if (piece.script == Script::kLine)
            w.Text(piece.text);
        else
            w.Open().Control(piece.script == Script::kSuper ? "\\super" : "\\sub").Text(piece.text).Close();
    }
}

}  // namespace

std::string RunControls(const RunStyle& style) {
    // The font is always written, and size, bold, italic, underline and colour only when set, so a
    // default RunStyle gives just "\f16".
    std::string out = "\\f" + std::to_string(style.font);
    if (style.half_points > 0)
        out += "\\fs" + std::to_string(style.half_points);
    if (style.bold)
        out += "\\b";
    if (style.italic)
        out += "\\i";
    if (style.underline)
        out += "\\ul";
    if (style.color > 0)
        out += "\\cf" + std::to_string(style.color);
    return out;
}

void ParagraphStart(Writer& w, const ParagraphStyle& style) {
    w.NewLine();
    std::string controls = "\\pard ";
    if (style.page_break_before)
        controls += "\\pagebb ";
    // Left alignment is what \pard resets to, so it is not written.
    if (style.align != Align::kLeft)
        controls += std::string(AlignControl(style.align)) + " ";
    if (style.keep_next)
        controls += "\\keepn";
    if (style.space_before > 0)
        controls += "\\sb" + std::to_string(style.space_before);
    if (style.space_after > 0)
        controls += "\\sa" + std::to_string(style.space_after);
    if (style.left_indent > 0)
        controls += "\\li" + std::to_string(style.left_indent);
    // The defaults come after spacing and indent and before the line height. For example,
    // keep_next with space_after 120 gives "\pard \keepn\sa120\nowidctlpar...".
    controls += kParagraphDefaults;
    if (style.exact_line > 0)
        controls += "\\sl-" + std::to_string(style.exact_line) + "\\slmult0";
    if (style.in_table)
        controls += "\\intbl";
    w.Control(controls);
}

void Run(Writer& w, const RunStyle& style, std::string_view text) {
    w.Open().Control(RunControls(style));
    TypesetText(w, text);
    w.Close();
}

void ParagraphEnd(Writer& w, const RunStyle& style) {
    w.Open().Control(RunControls(style)).Control(" \\par ").Close();
}

void Paragraph(Writer& w, const ParagraphStyle& para, const RunStyle& style, std::string_view text) {
    ParagraphStart(w, para);
    w.Control(" ").Open().Control(RunControls(style));
    // The mark sits inside the same group as the text, so it takes the run's style. An empty text
    // writes only " \par " after the run controls.
    if (text.empty()) {
        w.Control(" \\par ");
    } else {
        TypesetText(w, text);
        w.Control("\\par ");
    }
    w.Close();
}

void Paragraph(Writer& w, const ParagraphStyle& para, const std::vector<Span>& spans) {
    ParagraphStart(w, para);
    w.Control(" ");
    for (const Span& span : spans)
        Run(w, span.style, span.text);
    // With no spans the mark falls back to a default RunStyle; otherwise it repeats the last
    // span's style, so the mark matches the text before it.
    ParagraphEnd(w, spans.empty() ? RunStyle{} : spans.back().style);
}

void EmptyParagraph(Writer& w, const RunStyle& style, const ParagraphStyle& para) {
    Paragraph(w, para, style, "");
}

Cell TextCell(int right, std::string_view text, const RunStyle& style, Align align, Borders borders) {
    Cell cell;
    cell.right = right;
    cell.align = align;
    cell.borders = borders;
    // An empty text leaves paragraphs empty, and TableRow then writes the cell as only its \cell
    // mark in the row's fallback style.
    if (!text.empty())
        cell.paragraphs.push_back({Span{std::string(text), style}});
    return cell;
}

void RowDefinition(Writer& w, const Row& row) {
    w.NewLine();
    std::string controls = "\\trowd \\trgaph" + std::to_string(row.gap) + "\\trleft" + std::to_string(row.left);
    if (row.centered)
        controls += "\\trqc";
    if (row.header)
        controls += "\\trhdr";
    if (row.keep)
        controls += "\\trkeep";
    if (row.height != 0)
        controls += "\\trrh" + std::to_string(row.height);
    w.Control(controls);
    // One definition per cell, in the order of row.cells, each ending in its \cellx right edge; a
    // row without cells writes only the \trowd line.
    for (const Cell& cell : row.cells) {
        w.NewLine();
        std::string def;
        // Only kFirst and kContinue write a merge control, and top alignment writes no valign
        // control.
        if (cell.merge == Merge::kFirst)
            def += "\\clvmgf";
        if (cell.merge == Merge::kContinue)
            def += "\\clvmrg";
        if (cell.valign == VAlign::kCenter)
            def += "\\clvertalc";
        if (cell.valign == VAlign::kBottom)
            def += "\\clvertalb";
        def += BorderControls("\\clbrdr", cell.borders);
        if (cell.shading > 0)
            def += "\\clcbpat" + std::to_string(cell.shading);
        def += "\\cellx" + std::to_string(cell.right);
        w.Control(def);
    }
}

void TableRow(Writer& w, const Row& row) {
    RowDefinition(w, row);
    // mark styles every paragraph mark that has no span of its own: the marks of empty cells and
    // empty paragraphs, and the \row mark.
    RunStyle mark{.font = row.fallback_font, .half_points = row.empty_half_points};
    // A text that runs down into the rows below would be cut by a page break after its first row, and a heading
    // left alone at the foot of a page heads nothing: such rows keep with the next one.
    bool keep_next = row.keep_next || row.header;
    // One cell that starts a vertical merge is enough to keep the whole row with the next.
    for (const Cell& cell : row.cells)
        keep_next = keep_next || cell.merge == Merge::kFirst;
    for (const Cell& cell : row.cells) {
        ParagraphStyle para{.align = cell.align, .in_table = true, .keep_next = keep_next};
        ParagraphStart(w, para);
        w.Control(" ");
        for (std::size_t p = 0; p < cell.paragraphs.size(); ++p) {
            const auto& spans = cell.paragraphs[p];
            for (const Span& span : spans)
                Run(w, span.style, span.text);
            // Paragraphs within a cell are separated by \par marks, but the last one is ended by
            // \cell instead. A cell of two paragraphs therefore writes one ParagraphEnd, and an
            // empty paragraph's mark takes mark's style.
            if (p + 1 < cell.paragraphs.size())
                ParagraphEnd(w, spans.empty() ? mark : spans.back().style);
        }
        RunStyle last = mark;
        // The \cell mark takes the style of the last span of the last paragraph, or mark when
        // there is none.
        if (!cell.paragraphs.empty() && !cell.paragraphs.back().empty())
            last = cell.paragraphs.back().back().style;
        w.Open().Control(RunControls(last)).Control(" \\cell ").Close();
    }
    // The row ends in its own in-table paragraph holding \row, kept with the next row by the same
    // rule as its cells.
    ParagraphStart(w, ParagraphStyle{.in_table = true, .keep_next = keep_next});
    w.Control(" ").Open().Control(RunControls(mark)).Control(" \\row ").Close();
}

}  // namespace templates::rtf
