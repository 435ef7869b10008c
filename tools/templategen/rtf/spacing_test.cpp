#include "tools/templategen/rtf/spacing.h"

#include <gtest/gtest.h>

#include "tools/templategen/rtf/blocks.h"

namespace templates::rtf {
namespace {

// "~" for each non-breaking space, to compare with one readable string.
std::string Marked(std::string_view text) {
    std::string out = BindValuesToUnits(text);
    for (std::size_t at = out.find(kNoBreakSpace); at != std::string::npos; at = out.find(kNoBreakSpace))
        out.replace(at, kNoBreakSpace.size(), "~");
    return out;
}

TEST(Spacing, BindsValuesToUnitsAndSymbolsToValues) {
    struct Case {
        const char* text;
        const char* bound;
    } cases[] = {
        {"nie więcej niż 3 dB, w tym 95 %", "nie więcej niż 3~dB, w tym 95~%"},
        {"w ciągu <CZASEXP> min.", "w ciągu <CZASEXP>~min."},
        {"(11,2 m/s2);", "(11,2~m/s2);"},
        {"na wysokości h = 0,75 m nad podłogą", "na wysokości h~=~0,75~m nad podłogą"},
        {"współczynnik rozszerzenia k = 2.", "współczynnik rozszerzenia k~=~2."},
        {"<NDSREW> wł./cm3 i <TEMP> °C", "<NDSREW>~wł./cm3 i <TEMP>~°C"},
        // numbers that are not followed by a unit, or belong to a word, keep their space
        {"z dnia 27 kwietnia 2001 r., pozycja 13 b)", "z dnia 27 kwietnia 2001 r., pozycja 13 b)"},
        {"PM10 m <LP> h", "PM10 m <LP>~h"},
        {"8 godzin, 10 min", "8 godzin, 10~min"},
        {"L<N>2 dB", "L<N>2 dB"},
        // the host's own sentences keep their plain spaces; our text around them does not
        {"<SYSTEMPRACYH>, czas trwania zmiany roboczej <TZMIANYH> min. i 8 h",
         "<SYSTEMPRACYH>, czas trwania zmiany roboczej <TZMIANYH> min. i 8~h"},
        {"<LPNDNOSW>) <PUNKTNORMY> - wymagane eksploatacyjne natężenie oświetlenia Em = <ESREKSPLOATACYJNE> lx, "
         "wymagana",
         "<LPNDNOSW>) <PUNKTNORMY> - wymagane eksploatacyjne natężenie oświetlenia Em = <ESREKSPLOATACYJNE> lx, "
         "wymagana"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marked(c.text), c.bound) << c.text;
}

TEST(Spacing, WritesTheNonBreakingSpaceAsRtfsOwn) {
    Writer w(false);
    rtf::Run(w, RunStyle{}, "85 dB");
    EXPECT_EQ(w.str(), "{\\f16 85\\~dB}");
}

}  // namespace
}  // namespace templates::rtf
