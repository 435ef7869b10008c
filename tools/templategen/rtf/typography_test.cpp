#include "tools/templategen/rtf/typography.h"

#include <gtest/gtest.h>

#include "tools/templategen/rtf/blocks.h"

namespace templates::rtf {
namespace {

// The pieces as markup again, to compare with one readable string.
std::string AsMarkup(std::string_view text) {
    std::string out;
    for (const ScriptedPiece& p : Typeset(text)) {
        if (p.script == Script::kLine)
            out += p.text;
        else
            out += (p.script == Script::kSuper ? "^{" : "_{") + p.text + "}";
    }
    return out;
}

TEST(Typography, RaisesAndLowersKnownUnitsAndSymbolsOnly) {
    struct Case {
        const char* text;
        const char* markup;
    } cases[] = {
        {"Stężenie [mg/m3]", "Stężenie [mg/m^{3}]"},
        {"IREQmin [m2·K/W]", "IREQ_{min} [m^{2}·K/W]"},
        {"Równoważny poziom dźwięku LAeq,Te [dB]", "Równoważny poziom dźwięku L_{Aeq,Te} [dB]"},
        {"Czas ekspozycji Te [min]", "Czas ekspozycji T_{e} [min]"},
        {"A(8) = 2,8 m/s2, Eśr / Emin", "A(8) = 2,8 m/s^{2}, E_{śr} / E_{min}"},
        // the symbols of the environmental-noise formulas in the sentences before them
        {"czasów pracy ti stanów, aparatury uB:", "czasów pracy t_{i} stanów, aparatury u_{B}:"},
        // tokens are never looked into, nor are longer words that begin like a symbol
        {"<CW> <UCW> <ULEX8> <<<TabPodstawa>>> <METSRkJ>", "<CW> <UCW> <ULEX8> <<<TabPodstawa>>> <METSRkJ>"},
        {"Cwiczenie LAmaxy Em3", "Cwiczenie LAmaxy Em3"},
        // "ta" and "Te" are Polish words unless a unit follows
        {"ta jest, Te wyniki; ta [°C]", "ta jest, Te wyniki; t_{a} [°C]"},
        {"<CW>Cw", "<CW>C_{w}"},
        // signs before a symbol are no letters of it; Polish letters are
        {"±U95, –LAmax, żEm", "±U_{95}, –L_{Amax}, żEm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AsMarkup(c.text), c.markup) << c.text;
}

TEST(Typography, RunsWriteScriptsAsGroupsAndKeepTokensWhole) {
    Writer w(false);
    rtf::Run(w, RunStyle{.font = 16, .half_points = 16}, "<NDSC> mg/m3");
    EXPECT_EQ(w.str(), "{\\f16\\fs16 <NDSC>\\~mg/m{\\super 3}}");
}

}  // namespace
}  // namespace templates::rtf
