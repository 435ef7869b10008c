/*
 * Assembles whole RTF documents around a body callback. MarkedDocument writes the header, an empty
 * page header, the instructions and the red start marker, then the body and the stop marker.
 * WholeLayoutDocument writes the header and the body only, and both end with a Close that writes
 * the closing brace. Fragment writes the body alone, so the body must leave its own groups
 * balanced.
 */
#include "tools/templategen/rtf/document.h"

#include "tools/templategen/rtf/header.h"

namespace templates::rtf {

RunStyle Calibri(const TemplateRole& role, int half_points, bool bold, bool italic) {
    return RunStyle{.font = role.calibri_font, .half_points = half_points, .bold = bold, .italic = italic};
}

void MarkerParagraph(Writer& w, const TemplateRole& role, std::string_view marker) {
    // The marker keeps the role's body font at 18 half-points, coloured with the kRed colour table
    // index.
    RunStyle red{.font = role.calibri_font, .half_points = 18, .color = kRed};
    Paragraph(w, ParagraphStyle{}, red, marker);
}

void WriteInstructions(Writer& w, const TemplateRole& role, const Instructions& in) {
    const RunStyle text = Calibri(role);
    const RunStyle bold = Calibri(role, 0, true);
    // The order is fixed: the edit-only line, notes, the related-templates block, identifiers,
    // later notes, then the empty paragraphs before the start marker.
    if (in.edit_only_line)
        Paragraph(w, {}, bold, kEditOnlyLine);
    for (const std::string& note : in.notes)
        Paragraph(w, {}, text, note);
    // The related heading is written when either the list or the closing name is set. The closing
    // template comes last, joined to the do-not-edit text by " - ".
    if (!in.related.empty() || !in.closing.empty()) {
        Paragraph(w, {}, bold, kRelatedLine);
        for (const std::string& name : in.related)
            Paragraph(w, {}, text, name);
        if (!in.closing.empty())
            Paragraph(w, {}, text, in.closing + " - " + std::string(kDoNotEdit));
    }
    if (!in.identifiers.empty()) {
        Paragraph(w, {}, bold, kIdentifiersLine);
        for (const std::string& line : in.identifiers)
            Paragraph(w, {}, text, line);
    }
    for (const std::string& line : in.after_notes)
        Paragraph(w, {}, text, line);
    // A count of zero or less writes no empty paragraphs.
    for (int i = 0; i < in.trailing_empty_paragraphs; ++i)
        EmptyParagraph(w, text);
}

std::string MarkedDocument(const TemplateRole& role,
                           const Instructions& instructions,
                           const BodyWriter& body,
                           const HeaderOptions& header) {
    Writer w;
    WriteHeader(w, role, header);
    WriteEmptyPageHeader(w, role);
    WriteInstructions(w, role, instructions);
    MarkerParagraph(w, role, MarkerText(role.marker));
    body(w);
    MarkerParagraph(w, role, kStopMarker);
    w.Close().NewLine();
    return w.Take();
}

std::string WholeLayoutDocument(const TemplateRole& role, const BodyWriter& body, const HeaderOptions& header) {
    Writer w;
    WriteHeader(w, role, header);
    body(w);
    w.Close().NewLine();
    return w.Take();
}

std::string Fragment(const BodyWriter& body, bool line_breaks) {
    Writer w(line_breaks);
    body(w);
    std::string out = w.Take();
    // A fragment is pasted between other pieces; a leading line break would only add noise to the report.
    if (out.starts_with("\r\n"))
        out.erase(0, 2);
    return out;
}

}  // namespace templates::rtf
