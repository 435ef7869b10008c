#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templategen/families/results_domains.h"

// The pieces of the results tables as the host pastes them together, shared by the TAB pieces, the Tabela2 and
// Tabela3 pieces and the whole tables that show the pieces assembled with example rows.
namespace templates::families::results {

// ---- closers: a paragraph outside the table after its last row ----

// "OBJAŚNIENIA:" in bold and "<WSPROZH>" in italics. The variants differ in size, spacing and alignment; the
// closers of one byte-identical group use the same variant.
struct LegendVariant {
    int half_points = 16;
    int space_before = 0;
    bool justify = false;
    bool two_marks = false;  // a second paragraph mark: an empty line after the legend
};
std::string LegendCloser(const LegendVariant& variant);

inline constexpr LegendVariant kSharedLegend{.half_points = 16, .space_before = 60, .justify = true};    // 136 bytes
inline constexpr LegendVariant kNoiseLegend{.half_points = 16, .space_before = 120, .two_marks = true};  // 138 bytes

// ---- TAB pieces ----

// Width of a table in a document of this role: landscape documents get the wider page.
int TableWidth(const TemplateRole& role);

// The body of a marked TAB piece (the text between its markers), for the role suffix "NAG", "OWY", "WY", ...
void TabPieceBody(Writer& w, const TemplateRole& role, const Domain& d, std::string_view suffix);

// The bytes of a TAB fragment ("WYEND", "WIDMOEND", "OPREND").
std::string TabCloser(const Domain& d, std::string_view suffix);

// The identifier lines of a piece's instruction paragraphs: each token of its body with what it brings in, then
// the domain's own lines for the pieces that carry measured values.
std::vector<std::string> IdentifierLines(std::string_view body,
                                         const Domain& domain,
                                         const std::vector<std::string>& extra = {});

// Columns of a value row: the lead columns followed by the sample or measurement cells.
std::vector<Column> AllColumns(const Domain& d);

}  // namespace templates::families::results
