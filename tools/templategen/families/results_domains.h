#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templategen/families/results_layout.h"

// What each measurement domain's results table holds: its title, details, columns, value tokens and assessment.
// The TAB pieces, the Tabela2 and Tabela3 pieces and the whole tables of one domain are all built from its row
// here, so a column or a token changes in one place for every layout.
namespace templates::families::results {

enum class Shape {
    kRows,             // one row per activity or measuring point (WY)
    kSamples,          // one row per sample, the activity cells merged downwards (OWY, WYSCAL)
    kUnmergedSamples,  // one row per activity and its sample, nothing merged (CHEMGT)
};

// A summary row under an activity's samples: its label and one value per concentration column.
struct Summary {
    std::string_view label;
    std::vector<std::string_view> values;
};

struct Domain {
    std::string_view tab;    // prefix of the TAB pieces, e.g. "HALAS"
    std::string_view title;  // after "TABELA <NRTABELI>. "
    std::vector<Detail> details;
    Shape shape = Shape::kRows;
    std::vector<Column> lead;      // "Lp." and the activity: merged in sample tables
    std::vector<Column> cells;     // the cells of each sample or measurement
    std::string_view limit_label;  // the limit of quantification row (OZN)
    std::vector<std::string_view> limits;
    std::vector<Summary> summary;  // the activity's summary rows (WYPODS)
    Summary short_term;            // the row "Do oceny z NDSCh" (CHEMGT)
    bool has_assessment = true;
    Assessment assessment;
    std::vector<std::string> instruction_only;  // identifier lines that only the instruction paragraphs name
    std::vector<Detail> own_explanations;       // where a token means something else in this domain
};

// The 19 domains in the order of their TAB prefixes; nullptr for an unknown prefix.
const std::vector<Domain>& Domains();
const Domain* FindDomain(std::string_view tab);

// The octave bands of the noise tables: "<LPDO>", "<WI31>" ... "<WI8K>", "dB".
const std::vector<Column>& OctaveBandColumns();

// The luminaires and the zone results of the emergency lighting table.
const std::vector<Column>& LuminaireColumns();

// The explanation that the instruction paragraphs give after a token, or "" when they give none.
std::string_view Explanation(std::string_view token);
std::string_view Explanation(std::string_view token, const Domain& domain);

}  // namespace templates::families::results
