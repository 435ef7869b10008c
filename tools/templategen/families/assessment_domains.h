#pragma once

#include <string_view>
#include <vector>

// The domains of the occupational-exposure assessment. The host builds the assessment of one workstation from a
// start piece, one piece per domain that was measured and a closing piece, in a text form or a table form; both
// forms and the whole-layout table take their rows from this one table.
namespace templates::families {

struct AssessmentIndicator {
    std::string_view name;         // as the table's first column shows it, e.g. "LEX,8h"
    std::string_view norm;         // the norm with its unit, or a token that brings it; "–" where there is none
    std::string_view unit;         // unit of the value in the text form, empty for dimensionless indicators
    std::string_view value;        // WSKAZNIK...OCENA
    std::string_view uncertainty;  // NIEPEWNOSC...OCENA, empty where the indicator has none
    std::string_view multiple;     // KROTNOSC...OCENA, empty where no multiple of the norm is given
};

struct AssessmentDomain {
    std::string_view text_piece;   // OCENATABWY...
    std::string_view table_piece;  // OCENATABLICA...
    std::string_view label;        // the domain's label row in the table form
    std::string_view sentence;     // opening of the text form's sentence, ending in a colon
    std::string_view agent;        // token naming the agent assessed (chemical, dust), empty for other domains
    std::vector<AssessmentIndicator> indicators;
};

const std::vector<AssessmentDomain>& AssessmentDomains();

}  // namespace templates::families
