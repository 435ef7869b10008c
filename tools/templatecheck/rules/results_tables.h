#pragma once

#include <string_view>
#include <vector>

// What the results tables of each measurement domain must show, written out by hand from what the tables are
// for, so that the checker does not just repeat the generator's own tables.
namespace templatecheck::results {

struct DomainRule {
    std::string_view tab;          // prefix of the TAB pieces
    std::string_view title;        // after "TABELA <NRTABELI>. "
    std::string_view detail;       // a detail of the family's own in the head ("" none)
    std::string_view lead_tokens;  // the activity cells of a value row (merged in sample tables)
    std::string_view cell_tokens;  // the sample or measurement cells of a value row
    std::string_view assessment;   // heading of the assessment block ("" none)
    std::string_view indicators;   // exposures and multiples the assessment shows, in this order
};

const std::vector<DomainRule>& DomainRules();
const DomainRule* FindDomainRule(std::string_view tab);

// Space-separated tokens as a list.
std::vector<std::string_view> Split(std::string_view tokens);

// The head every results table opens with: the title, the details with their labels and the subcontracting row.
std::vector<std::string_view> HeadTexts(std::string_view title_line, std::string_view detail, bool workstation);

// The closers of the results tables, byte for byte. The checker states them on its own rather than reading the
// generator's closers.h: a closer the generator got wrong must not pass because the checker read the same bytes.
inline constexpr std::string_view kLegend136 =
    "\\pard \\qj \\sb60\\nowidctlpar\\widctlpar\\adjustright \r\n{\\f16\\fs16\\b OBJA\\'8cNIENIA:}{\\f16\\fs16  }"
    "{\\f16\\fs16\\i <WSPROZH>}{\\f16\\fs16 \r\n\\par }";
inline constexpr std::string_view kLegend138 =
    "\\pard \\sb120\\nowidctlpar\\widctlpar\\adjustright \r\n{\\f16\\fs16\\b OBJA\\'8cNIENIA:}{\\f16\\fs16  }"
    "{\\f16\\fs16\\i <WSPROZH>}{\\f16\\fs16 \r\n\\par \\par }";
inline constexpr std::string_view kEmpty58 = "\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f16\\fs16 \\par }";
inline constexpr std::string_view kEmpty60 = "\\pard \\nowidctlpar\\widctlpar\\adjustright \r\n{\\f16\\fs16 \\par }";

}  // namespace templatecheck::results
