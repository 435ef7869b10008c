#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/templategen/roles/conventions.h"
#include "tools/templategen/roles/roles.h"
#include "tools/templategen/rtf/blocks.h"
#include "tools/templategen/rtf/header.h"
#include "tools/templategen/rtf/writer.h"

// Whole documents of each envelope kind, built around a body that a family writes.
namespace templates::rtf {

// What the instruction paragraphs of a marked document tell the person editing it.
struct Instructions {
    bool edit_only_line = true;            // the first line; only AAA goes without any instructions
    std::vector<std::string> notes;        // paragraphs right after the first line
    std::vector<std::string> related;      // names of the family's other templates
    std::string closing;                   // the family's closing template, named with "nie edytuj tego szablonu"
    std::vector<std::string> identifiers;  // lines after "Dostępne identyfikatory to:", e.g. "<NRC> - numer"
    std::vector<std::string> after_notes;  // paragraphs after the identifiers (warnings about block tokens)
    int trailing_empty_paragraphs = 2;     // empty paragraphs before the start marker
};

using BodyWriter = std::function<void(Writer&)>;

// The run style of body text in a document of this role: Calibri under the role's number, at `half_points`.
RunStyle Calibri(const TemplateRole& role, int half_points = 0, bool bold = false, bool italic = false);

// A marker alone in a red 9 pt paragraph: {\f16\fs18\cf6 <SZABLONSTART>\par }
void MarkerParagraph(Writer& w, const TemplateRole& role, std::string_view marker);

void WriteInstructions(Writer& w, const TemplateRole& role, const Instructions& instructions);

// Header, empty page header, instructions, start marker, body, stop marker and the closing brace.
std::string MarkedDocument(const TemplateRole& role,
                           const Instructions& instructions,
                           const BodyWriter& body,
                           const HeaderOptions& header = {});

// Header, body, closing brace. No instructions, no markers.
std::string WholeLayoutDocument(const TemplateRole& role, const BodyWriter& body, const HeaderOptions& header = {});

// A fragment: nothing but the body; `line_breaks` false gives a single line.
std::string Fragment(const BodyWriter& body, bool line_breaks = true);

}  // namespace templates::rtf
