#pragma once

#include <span>
#include <string_view>
#include <vector>

// What the bodies of built templates must hold, one table per family. The body is the text between the markers
// of a marked document, and the whole text (page headers and footers included) of any other kind.
namespace templatecheck {

struct BodyRule {
    std::string_view name;                       // the template
    std::vector<std::string_view> texts;         // must appear in the body text, in this order (UTF-8)
    std::vector<std::string_view> tokens;        // the exact set of tokens of the body; empty: not checked
    std::vector<std::string_view> bold;          // texts that must be set in bold wherever they appear
    std::string_view exact_bytes;                // the whole file, byte for byte, when not empty
    int min_rows = 0;                            // at least this many table rows in the body
    bool no_tokens = false;                      // the body holds no token at all
    std::string_view begins;                     // the body's first non-empty paragraph begins with this text
    std::vector<std::string_view> source;        // RTF source pieces the file must contain (cell edges, borders...)
    std::vector<std::string_view> source_lacks;  // RTF source pieces the file must not contain
    std::string_view ends_with;                  // the file's last bytes
};

// One function per family, each in rules/<family>.cpp; a family not built yet returns an empty table.
std::vector<BodyRule> DocumentFrameRules();
std::vector<BodyRule> TitleBlockRules();
std::vector<BodyRule> ReportSectionsRules();
std::vector<BodyRule> ShortReportRules();
std::vector<BodyRule> MethodSectionsRules();
std::vector<BodyRule> TabResultsRules();
std::vector<BodyRule> TabelaResultsRules();
std::vector<BodyRule> AssessmentRules();
std::vector<BodyRule> PermissibleValuesRules();
std::vector<BodyRule> EnvironmentalNoiseRules();

// All rules of all families; nullptr when a template has none.
const BodyRule* FindBodyRule(std::string_view name);

}  // namespace templatecheck
