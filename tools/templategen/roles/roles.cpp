/*
 * Builds, entirely at compile time, the table that describes every template. Each row of kRows is
 * made by a helper (Marked, TableBody, WholeLayout, Opening or a fragment helper), and the helper
 * fixes the kind, the start marker, the fragment opening, the Calibri number and the font set for
 * that envelope and family; kRows is grouped by family. The generated list kDeploymentOrder gives
 * the order the set is deployed in. Sorted copies of the list and of the row names feed
 * static_asserts that stop the build unless both hold the same names, each exactly once, and the
 * compiler message names the first pair that differs. kRoles then reorders the rows into list
 * order. AllRoles, FindRole and the name functions read only that constant array, so the module
 * keeps no run-time state.
 */
#include "tools/templategen/roles/roles.h"

#include <algorithm>
#include <array>

#include "tools/templategen/roles/conventions.h"

namespace templates {
namespace {

// The roles table is keyed by name; the order of the set is that of deploy/template_manifest.txt, the one list
// of the templates, which the program's own build turns into its table and resource script. The build turns it
// into this include as well, so that the program never needs the template tools to be built, and the tools
// follow whatever order the program deploys.
constexpr std::string_view kDeploymentOrder[] = {
#include "template_names.inc"
};

// What differs from row to row. The helpers below add what the envelope kind and the family fix.
struct Row {
    // Must be unique across kRows and must appear exactly once in the generated list, or the
    // compile-time checks below fail the build.
    std::string_view name;        // file name without ".rtf"
    // Copied unchanged into TemplateRole. Rows whose family has no sub-families leave it empty, as
    // do the single NDS rows such as NDSHALSA.
    std::string_view group = {};  // the sub-family prefix where a family has several
    std::string_view role = {};   // empty: the template is alone in its role, which is then its name
    // Copied unchanged into TemplateRole. In this table only rows of the Tabela results family set
    // it, both whole layouts such as ChemiaDiTabela3 and table bodies such as ChemiaStTabela3B.
    bool landscape = false;
    // A nonzero value wins over whatever the helper passes to Make. HSROWSTEPF sets 16 to undo the
    // 17 that Marked gives every other environmental-noise marked row.
    int calibri_font = 0;                 // 0: the number the kind and the family give Calibri
    // Make combines this with the helper's fonts by bitwise OR, so a row can add fonts but never
    // remove any. HalasSrodowiskowy and HSROWSTEPF add kCambria this way.
    unsigned more_fonts = kNoExtraFonts;  // fonts beyond those of the kind
};

// Common builder behind every helper. It starts marker and opening at kNone, and only Marked,
// TableBody and Fragment overwrite them afterwards. An empty row role falls back to the name: AAA
// gets role AAA, while CHDIMETODA keeps METODA. A nonzero row calibri_font beats the calibri_font
// argument, which defaults to 16. The font set is the kind's fonts OR-ed with row.more_fonts, so
// Marked for HalasSrodowiskowy-style rows yields kComicSymbolWingdings | kCambria.
constexpr TemplateRole Make(Family family, const Row& row, Kind kind, unsigned fonts, int calibri_font = 16) {
    return {
        .name = row.name,
        .family = family,
        .group = row.group,
        .role = row.role.empty() ? row.name : row.role,
        .kind = kind,
        .marker = StartMarker::kNone,
        .opening = FragmentOpening::kNone,
        .landscape = row.landscape,
        .calibri_font = row.calibri_font != 0 ? row.calibri_font : calibri_font,
        .extra_fonts = fonts | row.more_fonts,
    };
}

// The environmental-noise pieces were laid out with Calibri numbered 17, so that they keep the numbering of the
// report they come from.
constexpr int MarkedCalibri(Family family) {
    // Only Marked and TableBody call this. WholeLayout, Opening and the fragments keep Make's
    // default of 16 even in the environmental-noise family. So HSROWSTEPA gets 17, while the
    // whole-layout HalasSrodowiskowy and the fragment HSROWSTEPEND get 16.
    return family == Family::kEnvironmentalNoise ? 17 : 16;
}

// A complete document whose body stands between <SZABLONSTART> and <SZABLONSTOP>.
constexpr TemplateRole Marked(Family family, const Row& row) {
    // Kind kMarked with the kComicSymbolWingdings fonts. The marker is set afterwards because Make
    // always leaves it at kNone, and MarkerText maps kStart to kStartMarker.
    TemplateRole r = Make(family, row, Kind::kMarked, kComicSymbolWingdings, MarkedCalibri(family));
    r.marker = StartMarker::kStart;
    return r;
}

// A marked document whose body is rows of a table (<SZABLONSTARTT>).
constexpr TemplateRole TableBody(Family family, const Row& row) {
    // Same kind, fonts and Calibri number as Marked; only the marker differs. Code that must tell
    // a table body from a plain marked document therefore has to look at marker, because kind is
    // kMarked for both.
    TemplateRole r = Make(family, row, Kind::kMarked, kComicSymbolWingdings, MarkedCalibri(family));
    r.marker = StartMarker::kStartT;
    return r;
}

// Whole-layout results tables carry Arial for their dense grids.
constexpr TemplateRole WholeLayout(Family family, const Row& row) {
    // No marker and no fragment opening, and Calibri stays at Make's 16 for every family. Tabela
    // results rows such as ChemGtTabela get kArial in place of the comic, symbol and wingdings
    // set. SprawozdanieZwiezle, OCENATABLICA and HalasSrodowiskowy keep kComicSymbolWingdings, the
    // last with kCambria added by its row.
    return Make(family, row, Kind::kWholeLayout, family == Family::kTabelaResults ? kArial : kComicSymbolWingdings);
}

// The opening documents carry Cambria (and Calibri once more as 17), because the pieces pasted into them use both.
constexpr TemplateRole Opening(const Row& row) {
    // Always in the document frame family, with kind kOpening, kCambria as the kind's fonts and
    // Calibri 16 from Make's default. No row in the frame section adds fonts or a Calibri number,
    // so every START... row ends up alike apart from name and role.
    return Make(Family::kDocumentFrame, row, Kind::kOpening, kCambria);
}

// A fragment has no marker and no fonts of its own beyond what its row adds, and its Calibri
// number is Make's 16. The opening value is the only field that tells the three fragment helpers
// below apart.
constexpr TemplateRole Fragment(Family family, const Row& row, FragmentOpening opening) {
    TemplateRole r = Make(family, row, Kind::kFragment, kNoExtraFonts);
    r.opening = opening;
    return r;
}
// Used for the closing pieces, such as WYPEND, the ...WYEND rows, the ...3D or ...3E ends of
// Tabela groups and the NDS...END rows.
constexpr TemplateRole PardFragment(Family family, const Row& row) {
    return Fragment(family, row, FragmentOpening::kPard);
}
// Used only by title-block pieces such as KLIENT, NRSPRAWOZDANIA and WYKONAWCY.
constexpr TemplateRole RowFragment(Family family, const Row& row) {
    return Fragment(family, row, FragmentOpening::kTrowd);
}
// Used for the ENDPOZ... and ENDPSTR... section breaks and for the two TYTULSPRAWOZDANIA title
// pieces.
constexpr TemplateRole GroupFragment(Family family, const Row& row) {
    return Fragment(family, row, FragmentOpening::kGroup);
}

// Short aliases, used only inside kRows, so that each row stays on one line.
constexpr Family kFrame = Family::kDocumentFrame;
constexpr Family kTitle = Family::kTitleBlock;
constexpr Family kSections = Family::kReportSections;
constexpr Family kShort = Family::kShortReport;
constexpr Family kMethod = Family::kMethodSections;
constexpr Family kTab = Family::kTabResults;
constexpr Family kTabela = Family::kTabelaResults;
constexpr Family kAssessment = Family::kAssessment;
constexpr Family kPermissible = Family::kPermissibleValues;
constexpr Family kNoise = Family::kEnvironmentalNoise;

// One row per template, by family. The two documents with formula objects carry Cambria besides.
constexpr TemplateRole kRows[] = {
    // Document frame: the opening documents the report is poured into, and the section breaks.
    GroupFragment(kFrame, {.name = "ENDPOZ", .role = "section break"}),
    GroupFragment(kFrame, {.name = "ENDPOZN", .role = "section break"}),
    GroupFragment(kFrame, {.name = "ENDPOZNIS", .role = "section break"}),
    GroupFragment(kFrame, {.name = "ENDPOZS", .role = "section break"}),
    GroupFragment(kFrame, {.name = "ENDPSTR", .role = "section break"}),
    GroupFragment(kFrame, {.name = "ENDPSTRN", .role = "section break"}),
    GroupFragment(kFrame, {.name = "ENDPSTRNIS", .role = "section break"}),
    GroupFragment(kFrame, {.name = "ENDPSTRS", .role = "section break"}),
    Opening({.name = "START", .role = "opening"}),
    Opening({.name = "STARTD", .role = "opening"}),
    Opening({.name = "STARTDN", .role = "opening"}),
    Opening({.name = "STARTDNS", .role = "opening"}),
    Opening({.name = "STARTDS", .role = "opening"}),
    Opening({.name = "STARTN", .role = "opening"}),
    Opening({.name = "STARTNS", .role = "opening"}),
    Opening({.name = "STARTS", .role = "opening"}),

    // Title block and the closing pieces of the report.
    Marked(kTitle, {.name = "AAA"}),
    RowFragment(kTitle, {.name = "KLIENT"}),
    RowFragment(kTitle, {.name = "NRSPRAWOZDANIA"}),
    RowFragment(kTitle, {.name = "NUMERZLECENIA"}),
    Marked(kTitle, {.name = "OSTATNIACZESCINFO"}),
    Marked(kTitle, {.name = "OSTATNIAKONIEC"}),
    Marked(kTitle, {.name = "OSTATNIAOSWIADCZENIE"}),
    Marked(kTitle, {.name = "OSTATNIAZAWARTOSC"}),
    GroupFragment(kTitle, {.name = "TYTULSPRAWOZDANIA"}),
    GroupFragment(kTitle, {.name = "TYTULSPRAWOZDANIAHE"}),
    RowFragment(kTitle, {.name = "WYKONAWCY"}),
    RowFragment(kTitle, {.name = "WYKONAWCYINRSPR"}),
    RowFragment(kTitle, {.name = "ZARZODZANIE"}),

    // Numbered report sections.
    Marked(kSections, {.name = "CELBADAN"}),
    Marked(kSections, {.name = "CELBADANIZAKRES"}),
    Marked(kSections, {.name = "DATABADAN"}),
    Marked(kSections, {.name = "KLIENTOPIS"}),
    Marked(kSections, {.name = "METODYKAOGOLNA"}),
    Marked(kSections, {.name = "OCENAPODSTAWA"}),
    Marked(kSections, {.name = "OCENAPODSTAWAIDOP"}),
    Marked(kSections, {.name = "OCENAWYNIKOW"}),
    Marked(kSections, {.name = "PODSTAWAPOM"}),
    Marked(kSections, {.name = "UPRAWNIENIALAB"}),
    Marked(kSections, {.name = "WARUNKUMETEO"}),
    Marked(kSections, {.name = "WYNIKIPOM"}),

    // Short report, scope-and-method table, equipment table.
    WholeLayout(kShort, {.name = "SprawozdanieZwiezle"}),
    Marked(kShort, {.name = "SPTABLCD1"}),
    Marked(kShort, {.name = "SPTABLKONIEC"}),
    Marked(kShort, {.name = "SPTABLSTART"}),
    PardFragment(kShort, {.name = "WYPEND"}),
    TableBody(kShort, {.name = "WYPNAG"}),
    TableBody(kShort, {.name = "WYPWIERSZ"}),
    PardFragment(kShort, {.name = "ZAKRESIMETODAEND"}),
    TableBody(kShort, {.name = "ZAKRESIMETODAS"}),
    TableBody(kShort, {.name = "ZAKRESIMETODAW"}),
    TableBody(kShort, {.name = "ZAKRESIMETODAZERO"}),
    TableBody(kShort, {.name = "ZAKRIMETODANAG"}),

    // Method sections: five per measurement method.
    Marked(kMethod, {.name = "CHDIAPARATURA", .group = "CHDI", .role = "APARATURA"}),
    Marked(kMethod, {.name = "CHDIMETODA", .group = "CHDI", .role = "METODA"}),
    Marked(kMethod, {.name = "CHDINAGLOWEK", .group = "CHDI", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "CHDIPODWYKONASTWO", .group = "CHDI", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "CHDIWARUNKI", .group = "CHDI", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "CHGTAPARATURA", .group = "CHGT", .role = "APARATURA"}),
    Marked(kMethod, {.name = "CHGTMETODA", .group = "CHGT", .role = "METODA"}),
    Marked(kMethod, {.name = "CHGTNAGLOWEK", .group = "CHGT", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "CHGTPODWYKONASTWO", .group = "CHGT", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "CHGTWARUNKI", .group = "CHGT", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "CHSTAPARATURA", .group = "CHST", .role = "APARATURA"}),
    Marked(kMethod, {.name = "CHSTMETODA", .group = "CHST", .role = "METODA"}),
    Marked(kMethod, {.name = "CHSTNAGLOWEK", .group = "CHST", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "CHSTPODWYKONASTWO", .group = "CHST", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "CHSTWARUNKI", .group = "CHST", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "DMAPARATURA", .group = "DM", .role = "APARATURA"}),
    Marked(kMethod, {.name = "DMMETODA", .group = "DM", .role = "METODA"}),
    Marked(kMethod, {.name = "DMNAGLOWEK", .group = "DM", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "DMPODWYKONASTWO", .group = "DM", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "DMWARUNKI", .group = "DM", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "DOAPARATURA", .group = "DO", .role = "APARATURA"}),
    Marked(kMethod, {.name = "DOMETODA", .group = "DO", .role = "METODA"}),
    Marked(kMethod, {.name = "DONAGLOWEK", .group = "DO", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "DOPODWYKONASTWO", .group = "DO", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "DOWARUNKI", .group = "DO", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "HSAPARATURA", .group = "HS", .role = "APARATURA"}),
    Marked(kMethod, {.name = "HSMETODA", .group = "HS", .role = "METODA"}),
    Marked(kMethod, {.name = "HSNAGLOWEK", .group = "HS", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "HSPODWYKONASTWO", .group = "HS", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "HSWARUNKI", .group = "HS", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "HWAPARATURA", .group = "HW", .role = "APARATURA"}),
    Marked(kMethod, {.name = "HWMETODA", .group = "HW", .role = "METODA"}),
    Marked(kMethod, {.name = "HWNAGLOWEK", .group = "HW", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "HWPODWYKONASTWO", .group = "HW", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "HWWARUNKI", .group = "HW", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "MGAPARATURA", .group = "MG", .role = "APARATURA"}),
    Marked(kMethod, {.name = "MGMETODA", .group = "MG", .role = "METODA"}),
    Marked(kMethod, {.name = "MGNAGLOWEK", .group = "MG", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "MGPODWYKONASTWO", .group = "MG", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "MGWARUNKI", .group = "MG", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "MUAPARATURA", .group = "MU", .role = "APARATURA"}),
    Marked(kMethod, {.name = "MUMETODA", .group = "MU", .role = "METODA"}),
    Marked(kMethod, {.name = "MUNAGLOWEK", .group = "MU", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "MUPODWYKONASTWO", .group = "MU", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "MUWARUNKI", .group = "MU", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "MZAPARATURA", .group = "MZ", .role = "APARATURA"}),
    Marked(kMethod, {.name = "MZMETODA", .group = "MZ", .role = "METODA"}),
    Marked(kMethod, {.name = "MZNAGLOWEK", .group = "MZ", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "MZPODWYKONASTWO", .group = "MZ", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "MZWARUNKI", .group = "MZ", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "OEAPARATURA", .group = "OE", .role = "APARATURA"}),
    Marked(kMethod, {.name = "OEMETODA", .group = "OE", .role = "METODA"}),
    Marked(kMethod, {.name = "OENAGLOWEK", .group = "OE", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "OEPODWYKONASTWO", .group = "OE", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "OEWARUNKI", .group = "OE", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "OSAPARATURA", .group = "OS", .role = "APARATURA"}),
    Marked(kMethod, {.name = "OSMETODA", .group = "OS", .role = "METODA"}),
    Marked(kMethod, {.name = "OSNAGLOWEK", .group = "OS", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "OSPODWYKONASTWO", .group = "OS", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "OSWARUNKI", .group = "OS", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "PDAPARATURA", .group = "PD", .role = "APARATURA"}),
    Marked(kMethod, {.name = "PDMETODA", .group = "PD", .role = "METODA"}),
    Marked(kMethod, {.name = "PDNAGLOWEK", .group = "PD", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "PDPODWYKONASTWO", .group = "PD", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "PDWARUNKI", .group = "PD", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "PSAPARATURA", .group = "PS", .role = "APARATURA"}),
    Marked(kMethod, {.name = "PSMETODA", .group = "PS", .role = "METODA"}),
    Marked(kMethod, {.name = "PSNAGLOWEK", .group = "PS", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "PSPODWYKONASTWO", .group = "PS", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "PSWARUNKI", .group = "PS", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "PWAPARATURA", .group = "PW", .role = "APARATURA"}),
    Marked(kMethod, {.name = "PWMETODA", .group = "PW", .role = "METODA"}),
    Marked(kMethod, {.name = "PWNAGLOWEK", .group = "PW", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "PWPODWYKONASTWO", .group = "PW", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "PWWARUNKI", .group = "PW", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "WLAPARATURA", .group = "WL", .role = "APARATURA"}),
    Marked(kMethod, {.name = "WLMETODA", .group = "WL", .role = "METODA"}),
    Marked(kMethod, {.name = "WLNAGLOWEK", .group = "WL", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "WLPODWYKONASTWO", .group = "WL", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "WLWARUNKI", .group = "WL", .role = "WARUNKI"}),
    Marked(kMethod, {.name = "WWAPARATURA", .group = "WW", .role = "APARATURA"}),
    Marked(kMethod, {.name = "WWMETODA", .group = "WW", .role = "METODA"}),
    Marked(kMethod, {.name = "WWNAGLOWEK", .group = "WW", .role = "NAGLOWEK"}),
    Marked(kMethod, {.name = "WWPODWYKONASTWO", .group = "WW", .role = "PODWYKONASTWO"}),
    Marked(kMethod, {.name = "WWWARUNKI", .group = "WW", .role = "WARUNKI"}),

    // Results tables assembled from ...TAB... pieces.
    TableBody(kTab, {.name = "CHEMDOTABNAG", .group = "CHEMDO", .role = "NAG"}),
    Marked(kTab, {.name = "CHEMDOTABOCENA", .group = "CHEMDO", .role = "OCENA"}),
    TableBody(kTab, {.name = "CHEMDOTABOWY", .group = "CHEMDO", .role = "OWY"}),
    TableBody(kTab, {.name = "CHEMDOTABOWYCH", .group = "CHEMDO", .role = "OWYCH"}),
    TableBody(kTab, {.name = "CHEMDOTABOZN", .group = "CHEMDO", .role = "OZN"}),
    TableBody(kTab, {.name = "CHEMDOTABWYSCAL", .group = "CHEMDO", .role = "WYSCAL"}),
    TableBody(kTab, {.name = "CHEMDOTABWYZERO", .group = "CHEMDO", .role = "WYZERO"}),
    TableBody(kTab, {.name = "CHEMGTTABNAG", .group = "CHEMGT", .role = "NAG"}),
    Marked(kTab, {.name = "CHEMGTTABOCENA", .group = "CHEMGT", .role = "OCENA"}),
    TableBody(kTab, {.name = "CHEMGTTABOWY", .group = "CHEMGT", .role = "OWY"}),
    TableBody(kTab, {.name = "CHEMGTTABOZN", .group = "CHEMGT", .role = "OZN"}),
    TableBody(kTab, {.name = "CHEMGTTABWYNDSCH", .group = "CHEMGT", .role = "WYNDSCH"}),
    TableBody(kTab, {.name = "CHEMSTTABNAG", .group = "CHEMST", .role = "NAG"}),
    Marked(kTab, {.name = "CHEMSTTABOCENA", .group = "CHEMST", .role = "OCENA"}),
    TableBody(kTab, {.name = "CHEMSTTABOWY", .group = "CHEMST", .role = "OWY"}),
    TableBody(kTab, {.name = "CHEMSTTABOZN", .group = "CHEMST", .role = "OZN"}),
    TableBody(kTab, {.name = "CHEMSTTABWYPODS", .group = "CHEMST", .role = "WYPODS"}),
    TableBody(kTab, {.name = "CHEMSTTABWYSCAL", .group = "CHEMST", .role = "WYSCAL"}),
    TableBody(kTab, {.name = "CHEMSTTABWYZERO", .group = "CHEMST", .role = "WYZERO"}),
    TableBody(kTab, {.name = "DRGMITABNAG", .group = "DRGMI", .role = "NAG"}),
    Marked(kTab, {.name = "DRGMITABOCENA", .group = "DRGMI", .role = "OCENA"}),
    TableBody(kTab, {.name = "DRGMITABWY", .group = "DRGMI", .role = "WY"}),
    PardFragment(kTab, {.name = "DRGMITABWYEND", .group = "DRGMI", .role = "WYEND"}),
    TableBody(kTab, {.name = "DRGOGTABNAG", .group = "DRGOG", .role = "NAG"}),
    Marked(kTab, {.name = "DRGOGTABOCENA", .group = "DRGOG", .role = "OCENA"}),
    TableBody(kTab, {.name = "DRGOGTABWY", .group = "DRGOG", .role = "WY"}),
    PardFragment(kTab, {.name = "DRGOGTABWYEND", .group = "DRGOG", .role = "WYEND"}),
    TableBody(kTab, {.name = "HALASTABNAG", .group = "HALAS", .role = "NAG"}),
    Marked(kTab, {.name = "HALASTABOCENA", .group = "HALAS", .role = "OCENA"}),
    PardFragment(kTab, {.name = "HALASTABWIDMOEND", .group = "HALAS", .role = "WIDMOEND"}),
    TableBody(kTab, {.name = "HALASTABWIDMONAG", .group = "HALAS", .role = "WIDMONAG"}),
    TableBody(kTab, {.name = "HALASTABWIDMOWY", .group = "HALAS", .role = "WIDMOWY"}),
    TableBody(kTab, {.name = "HALASTABWY", .group = "HALAS", .role = "WY"}),
    PardFragment(kTab, {.name = "HALASTABWYEND", .group = "HALAS", .role = "WYEND"}),
    TableBody(kTab, {.name = "HALASWTABNAG", .group = "HALASW", .role = "NAG"}),
    Marked(kTab, {.name = "HALASWTABOCENA", .group = "HALASW", .role = "OCENA"}),
    PardFragment(kTab, {.name = "HALASWTABWIDMOEND", .group = "HALASW", .role = "WIDMOEND"}),
    TableBody(kTab, {.name = "HALASWTABWIDMONAG", .group = "HALASW", .role = "WIDMONAG"}),
    TableBody(kTab, {.name = "HALASWTABWIDMOWY", .group = "HALASW", .role = "WIDMOWY"}),
    TableBody(kTab, {.name = "HALASWTABWY", .group = "HALASW", .role = "WY"}),
    PardFragment(kTab, {.name = "HALASWTABWYEND", .group = "HALASW", .role = "WYEND"}),
    TableBody(kTab, {.name = "MIKGOTABNAG", .group = "MIKGO", .role = "NAG"}),
    Marked(kTab, {.name = "MIKGOTABOCENA", .group = "MIKGO", .role = "OCENA"}),
    TableBody(kTab, {.name = "MIKGOTABWY", .group = "MIKGO", .role = "WY"}),
    PardFragment(kTab, {.name = "MIKGOTABWYEND", .group = "MIKGO", .role = "WYEND"}),
    TableBody(kTab, {.name = "MIKUMTABNAG", .group = "MIKUM", .role = "NAG"}),
    Marked(kTab, {.name = "MIKUMTABOCENA", .group = "MIKUM", .role = "OCENA"}),
    TableBody(kTab, {.name = "MIKUMTABWY", .group = "MIKUM", .role = "WY"}),
    PardFragment(kTab, {.name = "MIKUMTABWYEND", .group = "MIKUM", .role = "WYEND"}),
    TableBody(kTab, {.name = "MIKZITABNAG", .group = "MIKZI", .role = "NAG"}),
    Marked(kTab, {.name = "MIKZITABOCENA", .group = "MIKZI", .role = "OCENA"}),
    TableBody(kTab, {.name = "MIKZITABWY", .group = "MIKZI", .role = "WY"}),
    PardFragment(kTab, {.name = "MIKZITABWYEND", .group = "MIKZI", .role = "WYEND"}),
    TableBody(kTab, {.name = "OSWEWTABNAG", .group = "OSWEW", .role = "NAG"}),
    TableBody(kTab, {.name = "OSWEWTABOPR", .group = "OSWEW", .role = "OPR"}),
    PardFragment(kTab, {.name = "OSWEWTABOPREND", .group = "OSWEW", .role = "OPREND"}),
    TableBody(kTab, {.name = "OSWEWTABWY", .group = "OSWEW", .role = "WY"}),
    PardFragment(kTab, {.name = "OSWEWTABWYEND", .group = "OSWEW", .role = "WYEND"}),
    TableBody(kTab, {.name = "OSWEWTABWYNAG", .group = "OSWEW", .role = "WYNAG"}),
    TableBody(kTab, {.name = "OSWEWTABWYSCAL", .group = "OSWEW", .role = "WYSCAL"}),
    TableBody(kTab, {.name = "OSWEWTABWYSTREFA", .group = "OSWEW", .role = "WYSTREFA"}),
    TableBody(kTab, {.name = "OSWTABNAG", .group = "OSW", .role = "NAG"}),
    TableBody(kTab, {.name = "OSWTABWY", .group = "OSW", .role = "WY"}),
    PardFragment(kTab, {.name = "OSWTABWYEND", .group = "OSW", .role = "WYEND"}),
    TableBody(kTab, {.name = "PYLCADOTABNAG", .group = "PYLCADO", .role = "NAG"}),
    Marked(kTab, {.name = "PYLCADOTABOCENA", .group = "PYLCADO", .role = "OCENA"}),
    TableBody(kTab, {.name = "PYLCADOTABOWY", .group = "PYLCADO", .role = "OWY"}),
    TableBody(kTab, {.name = "PYLCADOTABOZN", .group = "PYLCADO", .role = "OZN"}),
    TableBody(kTab, {.name = "PYLCADOTABWYSCAL", .group = "PYLCADO", .role = "WYSCAL"}),
    TableBody(kTab, {.name = "PYLCADOTABWYZERO", .group = "PYLCADO", .role = "WYZERO"}),
    TableBody(kTab, {.name = "PYLCASTTABNAG", .group = "PYLCAST", .role = "NAG"}),
    Marked(kTab, {.name = "PYLCASTTABOCENA", .group = "PYLCAST", .role = "OCENA"}),
    TableBody(kTab, {.name = "PYLCASTTABOWY", .group = "PYLCAST", .role = "OWY"}),
    TableBody(kTab, {.name = "PYLCASTTABOZN", .group = "PYLCAST", .role = "OZN"}),
    TableBody(kTab, {.name = "PYLCASTTABWYPODS", .group = "PYLCAST", .role = "WYPODS"}),
    TableBody(kTab, {.name = "PYLCASTTABWYSCAL", .group = "PYLCAST", .role = "WYSCAL"}),
    TableBody(kTab, {.name = "PYLCASTTABWYZERO", .group = "PYLCAST", .role = "WYZERO"}),
    TableBody(kTab, {.name = "PYLDOTABNAG", .group = "PYLDO", .role = "NAG"}),
    Marked(kTab, {.name = "PYLDOTABOCENA", .group = "PYLDO", .role = "OCENA"}),
    TableBody(kTab, {.name = "PYLDOTABOWY", .group = "PYLDO", .role = "OWY"}),
    TableBody(kTab, {.name = "PYLDOTABOZN", .group = "PYLDO", .role = "OZN"}),
    TableBody(kTab, {.name = "PYLDOTABWYSCAL", .group = "PYLDO", .role = "WYSCAL"}),
    TableBody(kTab, {.name = "PYLDOTABWYZERO", .group = "PYLDO", .role = "WYZERO"}),
    TableBody(kTab, {.name = "PYLSTTABNAG", .group = "PYLST", .role = "NAG"}),
    Marked(kTab, {.name = "PYLSTTABOCENA", .group = "PYLST", .role = "OCENA"}),
    TableBody(kTab, {.name = "PYLSTTABOWY", .group = "PYLST", .role = "OWY"}),
    TableBody(kTab, {.name = "PYLSTTABOZN", .group = "PYLST", .role = "OZN"}),
    TableBody(kTab, {.name = "PYLSTTABWYPODS", .group = "PYLST", .role = "WYPODS"}),
    TableBody(kTab, {.name = "PYLSTTABWYSCAL", .group = "PYLST", .role = "WYSCAL"}),
    TableBody(kTab, {.name = "PYLSTTABWYZERO", .group = "PYLST", .role = "WYZERO"}),
    TableBody(kTab, {.name = "PYLWLTABNAG", .group = "PYLWL", .role = "NAG"}),
    Marked(kTab, {.name = "PYLWLTABOCENA", .group = "PYLWL", .role = "OCENA"}),
    TableBody(kTab, {.name = "PYLWLTABOWY", .group = "PYLWL", .role = "OWY"}),
    TableBody(kTab, {.name = "PYLWLTABOZN", .group = "PYLWL", .role = "OZN"}),
    TableBody(kTab, {.name = "PYLWLTABWYSCAL", .group = "PYLWL", .role = "WYSCAL"}),
    TableBody(kTab, {.name = "PYLWLTABWYZERO", .group = "PYLWL", .role = "WYZERO"}),
    TableBody(kTab, {.name = "WEMTTABNAG", .group = "WEMT", .role = "NAG"}),
    Marked(kTab, {.name = "WEMTTABOCENA", .group = "WEMT", .role = "OCENA"}),
    TableBody(kTab, {.name = "WEMTTABWY", .group = "WEMT", .role = "WY"}),
    PardFragment(kTab, {.name = "WEMTTABWYEND", .group = "WEMT", .role = "WYEND"}),
    TableBody(kTab, {.name = "WEMWTABNAG", .group = "WEMW", .role = "NAG"}),
    Marked(kTab, {.name = "WEMWTABOCENA", .group = "WEMW", .role = "OCENA"}),
    TableBody(kTab, {.name = "WEMWTABWY", .group = "WEMW", .role = "WY"}),
    PardFragment(kTab, {.name = "WEMWTABWYEND", .group = "WEMW", .role = "WYEND"}),

    // Tabela2 / Tabela3 pieces and whole-layout results tables.
    WholeLayout(kTabela, {.name = "ChemGtTabela", .group = "ChemGt", .role = "whole"}),
    WholeLayout(kTabela, {.name = "ChemiaDiTabela", .group = "ChemiaDi", .role = "whole"}),
    WholeLayout(kTabela, {.name = "ChemiaDiTabela3", .group = "ChemiaDi", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "ChemiaDiTabela3A", .group = "ChemiaDi", .role = "3A"}),
    TableBody(kTabela, {.name = "ChemiaDiTabela3B", .group = "ChemiaDi", .role = "3B"}),
    TableBody(kTabela, {.name = "ChemiaDiTabela3C", .group = "ChemiaDi", .role = "3C"}),
    TableBody(kTabela, {.name = "ChemiaDiTabela3CC", .group = "ChemiaDi", .role = "3CC"}),
    TableBody(kTabela, {.name = "ChemiaDiTabela3CCC", .group = "ChemiaDi", .role = "3CCC"}),
    TableBody(kTabela, {.name = "ChemiaDiTabela3CZ", .group = "ChemiaDi", .role = "3CZ"}),
    PardFragment(kTabela, {.name = "ChemiaDiTabela3D", .group = "ChemiaDi", .role = "3D"}),
    WholeLayout(kTabela, {.name = "ChemiaGtTabela3", .group = "ChemiaGt", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "ChemiaGtTabela3A", .group = "ChemiaGt", .role = "3A"}),
    TableBody(kTabela, {.name = "ChemiaGtTabela3B", .group = "ChemiaGt", .role = "3B"}),
    TableBody(kTabela, {.name = "ChemiaGtTabela3C", .group = "ChemiaGt", .role = "3C"}),
    TableBody(kTabela, {.name = "ChemiaGtTabela3D", .group = "ChemiaGt", .role = "3D", .landscape = true}),
    PardFragment(kTabela, {.name = "ChemiaGtTabela3E", .group = "ChemiaGt", .role = "3E"}),
    WholeLayout(kTabela, {.name = "ChemiaStTabela3", .group = "ChemiaSt", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "ChemiaStTabela3A", .group = "ChemiaSt", .role = "3A"}),
    TableBody(kTabela, {.name = "ChemiaStTabela3B", .group = "ChemiaSt", .role = "3B", .landscape = true}),
    TableBody(kTabela, {.name = "ChemiaStTabela3C", .group = "ChemiaSt", .role = "3C"}),
    TableBody(kTabela, {.name = "ChemiaStTabela3CC", .group = "ChemiaSt", .role = "3CC"}),
    TableBody(kTabela, {.name = "ChemiaStTabela3CZ", .group = "ChemiaSt", .role = "3CZ"}),
    TableBody(kTabela, {.name = "ChemiaStTabela3D", .group = "ChemiaSt", .role = "3D"}),
    PardFragment(kTabela, {.name = "ChemiaStTabela3E", .group = "ChemiaSt", .role = "3E"}),
    WholeLayout(kTabela, {.name = "ChemStTabela", .group = "ChemSt", .role = "whole"}),
    WholeLayout(kTabela, {.name = "DrganiaMTabela", .group = "DrganiaM", .role = "whole"}),
    WholeLayout(kTabela, {.name = "DrganiaMTabela3", .group = "DrganiaM", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "DrganiaMTabela3A", .group = "DrganiaM", .role = "3A"}),
    TableBody(kTabela, {.name = "DrganiaMTabela3B", .group = "DrganiaM", .role = "3B"}),
    TableBody(kTabela, {.name = "DrganiaMTabela3C", .group = "DrganiaM", .role = "3C"}),
    PardFragment(kTabela, {.name = "DrganiaMTabela3D", .group = "DrganiaM", .role = "3D"}),
    WholeLayout(kTabela, {.name = "DrganiaOTabela", .group = "DrganiaO", .role = "whole"}),
    WholeLayout(kTabela, {.name = "DrganiaOTabela3", .group = "DrganiaO", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "DrganiaOTabela3A", .group = "DrganiaO", .role = "3A"}),
    TableBody(kTabela, {.name = "DrganiaOTabela3B", .group = "DrganiaO", .role = "3B"}),
    TableBody(kTabela, {.name = "DrganiaOTabela3C", .group = "DrganiaO", .role = "3C"}),
    PardFragment(kTabela, {.name = "DrganiaOTabela3D", .group = "DrganiaO", .role = "3D"}),
    WholeLayout(kTabela, {.name = "HalasTabela", .group = "Halas", .role = "whole"}),
    WholeLayout(kTabela, {.name = "HalasTabela2", .group = "Halas", .role = "whole"}),
    TableBody(kTabela, {.name = "HalasTabela2A", .group = "Halas", .role = "2A"}),
    TableBody(kTabela, {.name = "HalasTabela2B", .group = "Halas", .role = "2B"}),
    TableBody(kTabela, {.name = "HalasTabela2C", .group = "Halas", .role = "2C"}),
    TableBody(kTabela, {.name = "HalasTabela2D", .group = "Halas", .role = "2D"}),
    Marked(kTabela, {.name = "HalasTabela2E", .group = "Halas", .role = "2E"}),
    PardFragment(kTabela, {.name = "HalasTabela2F", .group = "Halas", .role = "2F"}),
    WholeLayout(kTabela, {.name = "HalasTabela3", .group = "Halas", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "HalasTabela3A", .group = "Halas", .role = "3A"}),
    TableBody(kTabela, {.name = "HalasTabela3B", .group = "Halas", .role = "3B"}),
    TableBody(kTabela, {.name = "HalasTabela3C", .group = "Halas", .role = "3C"}),
    PardFragment(kTabela, {.name = "HalasTabela3D", .group = "Halas", .role = "3D"}),
    WholeLayout(kTabela, {.name = "HalasWTabela", .group = "HalasW", .role = "whole"}),
    TableBody(kTabela, {.name = "HalasWTabela2A", .group = "HalasW", .role = "2A"}),
    TableBody(kTabela, {.name = "HalasWTabela2B", .group = "HalasW", .role = "2B"}),
    TableBody(kTabela, {.name = "HalasWTabela2C", .group = "HalasW", .role = "2C"}),
    TableBody(kTabela, {.name = "HalasWTabela2D", .group = "HalasW", .role = "2D"}),
    Marked(kTabela, {.name = "HalasWTabela2E", .group = "HalasW", .role = "2E"}),
    PardFragment(kTabela, {.name = "HalasWTabela2F", .group = "HalasW", .role = "2F"}),
    TableBody(kTabela, {.name = "HalasWTabela3A", .group = "HalasW", .role = "3A"}),
    TableBody(kTabela, {.name = "HalasWTabela3B", .group = "HalasW", .role = "3B", .landscape = true}),
    TableBody(kTabela, {.name = "HalasWTabela3C", .group = "HalasW", .role = "3C"}),
    PardFragment(kTabela, {.name = "HalasWTabela3D", .group = "HalasW", .role = "3D"}),
    WholeLayout(kTabela, {.name = "MikGoTabela", .group = "MikGo", .role = "whole"}),
    WholeLayout(kTabela, {.name = "MikroklimatGTabela3", .group = "MikroklimatG", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "MikroklimatGTabela3A", .group = "MikroklimatG", .role = "3A"}),
    TableBody(kTabela, {.name = "MikroklimatGTabela3B", .group = "MikroklimatG", .role = "3B"}),
    TableBody(kTabela, {.name = "MikroklimatGTabela3C", .group = "MikroklimatG", .role = "3C"}),
    PardFragment(kTabela, {.name = "MikroklimatGTabela3D", .group = "MikroklimatG", .role = "3D"}),
    WholeLayout(kTabela, {.name = "MikroklimatUTabela3", .group = "MikroklimatU", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "MikroklimatUTabela3A", .group = "MikroklimatU", .role = "3A"}),
    TableBody(kTabela, {.name = "MikroklimatUTabela3B", .group = "MikroklimatU", .role = "3B"}),
    TableBody(kTabela, {.name = "MikroklimatUTabela3C", .group = "MikroklimatU", .role = "3C"}),
    PardFragment(kTabela, {.name = "MikroklimatUTabela3D", .group = "MikroklimatU", .role = "3D"}),
    WholeLayout(kTabela, {.name = "MikroklimatZTabela3", .group = "MikroklimatZ", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "MikroklimatZTabela3A", .group = "MikroklimatZ", .role = "3A"}),
    TableBody(kTabela, {.name = "MikroklimatZTabela3B", .group = "MikroklimatZ", .role = "3B"}),
    TableBody(kTabela, {.name = "MikroklimatZTabela3C", .group = "MikroklimatZ", .role = "3C"}),
    PardFragment(kTabela, {.name = "MikroklimatZTabela3D", .group = "MikroklimatZ", .role = "3D"}),
    WholeLayout(kTabela, {.name = "MikUmTabela", .group = "MikUm", .role = "whole"}),
    WholeLayout(kTabela, {.name = "MikZiTabela", .group = "MikZi", .role = "whole", .landscape = true}),
    WholeLayout(kTabela, {.name = "OswEwTabela", .group = "OswEw", .role = "whole"}),
    WholeLayout(kTabela, {.name = "OswTabela", .group = "Osw", .role = "whole"}),
    WholeLayout(kTabela, {.name = "PylCDiTabela", .group = "PylCDi", .role = "whole"}),
    WholeLayout(kTabela, {.name = "PylCiRDiTabela", .group = "PylCiRDi", .role = "whole"}),
    WholeLayout(kTabela, {.name = "PylCStTabela", .group = "PylCSt", .role = "whole"}),
    WholeLayout(kTabela, {.name = "PylDiTabela3", .group = "PylDi", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "PylDiTabela3A", .group = "PylDi", .role = "3A"}),
    TableBody(kTabela, {.name = "PylDiTabela3B", .group = "PylDi", .role = "3B"}),
    TableBody(kTabela, {.name = "PylDiTabela3C", .group = "PylDi", .role = "3C"}),
    TableBody(kTabela, {.name = "PylDiTabela3CC", .group = "PylDi", .role = "3CC"}),
    TableBody(kTabela, {.name = "PylDiTabela3CCC", .group = "PylDi", .role = "3CCC"}),
    TableBody(kTabela, {.name = "PylDiTabela3CZ", .group = "PylDi", .role = "3CZ"}),
    PardFragment(kTabela, {.name = "PylDiTabela3D", .group = "PylDi", .role = "3D"}),
    WholeLayout(kTabela, {.name = "PylStTabela", .group = "PylSt", .role = "whole"}),
    WholeLayout(kTabela, {.name = "PylStTabela3", .group = "PylSt", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "PylStTabela3A", .group = "PylSt", .role = "3A"}),
    TableBody(kTabela, {.name = "PylStTabela3B", .group = "PylSt", .role = "3B"}),
    TableBody(kTabela, {.name = "PylStTabela3C", .group = "PylSt", .role = "3C"}),
    TableBody(kTabela, {.name = "PylStTabela3CC", .group = "PylSt", .role = "3CC"}),
    TableBody(kTabela, {.name = "PylStTabela3CZ", .group = "PylSt", .role = "3CZ"}),
    TableBody(kTabela, {.name = "PylStTabela3D", .group = "PylSt", .role = "3D"}),
    PardFragment(kTabela, {.name = "PylStTabela3E", .group = "PylSt", .role = "3E"}),
    WholeLayout(kTabela, {.name = "PylWlTabela", .group = "PylWl", .role = "whole"}),
    WholeLayout(kTabela, {.name = "PylWlTabela3", .group = "PylWl", .role = "whole", .landscape = true}),
    TableBody(kTabela, {.name = "PylWlTabela3A", .group = "PylWl", .role = "3A"}),
    TableBody(kTabela, {.name = "PylWlTabela3B", .group = "PylWl", .role = "3B"}),
    TableBody(kTabela, {.name = "PylWlTabela3C", .group = "PylWl", .role = "3C"}),
    TableBody(kTabela, {.name = "PylWlTabela3CC", .group = "PylWl", .role = "3CC"}),
    TableBody(kTabela, {.name = "PylWlTabela3CCC", .group = "PylWl", .role = "3CCC"}),
    PardFragment(kTabela, {.name = "PylWlTabela3D", .group = "PylWl", .role = "3D"}),
    WholeLayout(kTabela, {.name = "WydatekMLTabela", .group = "WydatekML", .role = "whole"}),
    WholeLayout(kTabela, {.name = "WydatekMWTabela", .group = "WydatekMW", .role = "whole"}),

    // Pieces that replace the <OCENA> block.
    PardFragment(kAssessment, {.name = "OCENATABEND", .role = "text end"}),
    WholeLayout(kAssessment, {.name = "OCENATABLICA", .role = "whole"}),
    TableBody(kAssessment, {.name = "OCENATABLICACH", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABLICADM", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABLICADO", .role = "table domain"}),
    PardFragment(kAssessment, {.name = "OCENATABLICAENDSTAN", .role = "table end"}),
    TableBody(kAssessment, {.name = "OCENATABLICAHS", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABLICAHW", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABLICAMG", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABLICAMU", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABLICAMZ", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABLICAPL", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABLICAPW", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABLICASTAN", .role = "table start"}),
    TableBody(kAssessment, {.name = "OCENATABLICAWE", .role = "table domain"}),
    TableBody(kAssessment, {.name = "OCENATABST", .role = "text start"}),
    TableBody(kAssessment, {.name = "OCENATABWYC", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYDM", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYDO", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYH", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYHW", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYMG", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYMU", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYMZ", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYP", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYPW", .role = "text domain"}),
    TableBody(kAssessment, {.name = "OCENATABWYWE", .role = "text domain"}),

    // NDS... templates.
    PardFragment(kPermissible, {.name = "NDSCHEMIAEND", .group = "CHEMIA", .role = "END"}),
    TableBody(kPermissible, {.name = "NDSCHEMIANAG", .group = "CHEMIA", .role = "NAG"}),
    TableBody(kPermissible, {.name = "NDSCHEMIAWI", .group = "CHEMIA", .role = "WI"}),
    Marked(kPermissible, {.name = "NDSDRGANIAMI", .role = "single"}),
    Marked(kPermissible, {.name = "NDSDRGANIAOG", .role = "single"}),
    Marked(kPermissible, {.name = "NDSHALSA", .role = "single"}),
    Marked(kPermissible, {.name = "NDSMIKUM", .role = "single"}),
    Marked(kPermissible, {.name = "NDSOSWAW", .role = "single"}),
    PardFragment(kPermissible, {.name = "NDSOSWIETLENIEEND", .group = "OSWIETLENIE", .role = "END"}),
    Marked(kPermissible, {.name = "NDSOSWIETLENIENAG", .group = "OSWIETLENIE", .role = "NAG"}),
    Marked(kPermissible, {.name = "NDSOSWIETLENIEPKT", .group = "OSWIETLENIE", .role = "PKT"}),
    PardFragment(kPermissible, {.name = "NDSPYLEND", .group = "PYL", .role = "END"}),
    TableBody(kPermissible, {.name = "NDSPYLNAG", .group = "PYL", .role = "NAG"}),
    TableBody(kPermissible, {.name = "NDSPYLWI", .group = "PYL", .role = "WI"}),
    PardFragment(kPermissible, {.name = "NDSWLOEND", .group = "WLO", .role = "END"}),
    TableBody(kPermissible, {.name = "NDSWLONAG", .group = "WLO", .role = "NAG"}),
    TableBody(kPermissible, {.name = "NDSWLOWI", .group = "WLO", .role = "WI"}),
    Marked(kPermissible, {.name = "NDSWYDATEK", .role = "single"}),

    // HSRO..., HSRTAB... and the environmental-noise report.
    WholeLayout(kNoise, {.name = "HalasSrodowiskowy", .more_fonts = kCambria}),
    PardFragment(kNoise, {.name = "HSROWARMETEND"}),
    TableBody(kNoise, {.name = "HSROWARMETNAG"}),
    TableBody(kNoise, {.name = "HSROWARMETPKT"}),
    Marked(kNoise, {.name = "HSROWSTEPA"}),
    TableBody(kNoise, {.name = "HSROWSTEPAZRODLA"}),
    PardFragment(kNoise, {.name = "HSROWSTEPAZRODLAEND"}),
    TableBody(kNoise, {.name = "HSROWSTEPAZRODLANAG"}),
    Marked(kNoise, {.name = "HSROWSTEPB"}),
    Marked(kNoise, {.name = "HSROWSTEPC"}),
    Marked(kNoise, {.name = "HSROWSTEPD"}),
    Marked(kNoise, {.name = "HSROWSTEPE"}),
    Marked(kNoise, {.name = "HSROWSTEPF", .calibri_font = 16, .more_fonts = kCambria}),
    TableBody(kNoise, {.name = "HSROWSTEPPUNKTY"}),
    PardFragment(kNoise, {.name = "HSROWSTEPPUNKTYEND"}),
    TableBody(kNoise, {.name = "HSROWSTEPPUNKTYNAG"}),
    PardFragment(kNoise, {.name = "HSROWYPEND"}),
    TableBody(kNoise, {.name = "HSROWYPNAG"}),
    TableBody(kNoise, {.name = "HSROWYPWIERSZE"}),
    Marked(kNoise, {.name = "HSRTABA"}),
    PardFragment(kNoise, {.name = "HSRTABEND"}),
    TableBody(kNoise, {.name = "HSRTABNAG"}),
    Marked(kNoise, {.name = "HSRTABOBJ"}),
    TableBody(kNoise, {.name = "HSRTABWNC"}),
    TableBody(kNoise, {.name = "HSRTABWNC_P"}),
    TableBody(kNoise, {.name = "HSRTABWPUNKT"}),
    TableBody(kNoise, {.name = "HSRTABWWYNIK"}),
    TableBody(kNoise, {.name = "HSRTABWWYNIKNOC"}),
    TableBody(kNoise, {.name = "HSRTABWZRUDLO"}),
    TableBody(kNoise, {.name = "HSRTABWZRUDLONOC"}),
    TableBody(kNoise, {.name = "HSROPODSWIEDZ"}),
    TableBody(kNoise, {.name = "HSROPODSWIENO"}),
    PardFragment(kNoise, {.name = "HSROPODSEND"}),
    TableBody(kNoise, {.name = "HSROPODSNAG"}),
};

// Sorted copies for the checks and the look-ups below, which run as the table compiles: sorting keeps them well
// inside the compiler's budget for constant evaluation.
constexpr auto kListedNames = [] {
    // Sized from the included list, so a name added to the list resizes this array without an edit
    // here.
    std::array<std::string_view, std::size(kDeploymentOrder)> names{};
    std::copy(std::begin(kDeploymentOrder), std::end(kDeploymentOrder), names.begin());
    // std::sort is constexpr since C++20, so this runs inside the compiler. After the sort, a name
    // listed twice sits next to its copy, which is how FirstMismatch finds duplicates with one
    // neighbour comparison.
    std::sort(names.begin(), names.end());
    return names;
}();

constexpr auto kRowsByName = [] {
    // Holds indices into kRows rather than copies of the rows. kRows itself stays in its family
    // order, and after the sort order[0] is the index of the alphabetically first row name.
    std::array<std::size_t, std::size(kRows)> order{};
    // Starts as 0, 1, …, n−1, so each entry names its own row before the sort.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Compares string_view byte by byte, the same order std::sort used for kListedNames. Two
    // sequences holding the same names therefore line up position by position.
    std::sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) { return kRows[a].name < kRows[b].name; });
    return order;
}();

// Equal to the number of rows, which is never a valid position in either sorted sequence, so it
// can stand for "no mismatch".
constexpr std::size_t kNone = std::size(kRows);

// Where, in alphabetical order, the list and the rows part: a name listed twice, a listed name without a row, or a
// row whose name is not listed. kNone when both hold the same names, each once.
constexpr std::size_t FirstMismatch() {
    // Walks both sorted sequences in step and stops at the shorter one. For example, a list sorted
    // to {A, B, C} against rows sorted to {A, C, D} stops at i = 1, where B differs from C.
    for (std::size_t i = 0; i < kListedNames.size() && i < kRowsByName.size(); ++i) {
        // The second test catches a name listed twice even when the rows repeat it too. For
        // example, list {A, A, C} against rows {A, A, C} stops at i = 1. Once the list has no
        // duplicates and the names match position by position, the rows cannot repeat a name
        // either.
        if (kListedNames[i] != kRows[kRowsByName[i]].name || (i > 0 && kListedNames[i] == kListedNames[i - 1]))
            return i;
    }
    // Also returned when one sequence is a matching prefix of the other, such as list {A, B}
    // against rows {A, B, C}. The separate size static_assert below catches that case.
    return kNone;
}

// The name at the first mismatch, as a value the compiler prints when the check below fails.
struct Mismatch {
    char listed[40]{};  // the name the list holds there
    char row[40]{};     // the name the rows hold there
};

// Returns a zero-filled Mismatch when FirstMismatch finds nothing. Otherwise it holds the listed
// name and the row name at the first differing sorted position, so list {A, B, C} against rows {A,
// C, D} gives listed "B" and row "C".
constexpr Mismatch FindMismatch() {
    Mismatch m;
    const std::size_t i = FirstMismatch();
    if (i == kNone)
        return m;
    // Writes into the zero-initialised arrays and stops one byte short of their 40, so at most 39
    // characters are kept and a zero always follows. A 45-character name therefore appears cut
    // after its 39th character in the compiler message.
    auto copy = [](std::string_view name, char* to) {
        for (std::size_t k = 0; k < name.size() && k + 1 < sizeof(Mismatch::listed); ++k)
            to[k] = name[k];
    };
    copy(kListedNames[i], m.listed);
    copy(kRows[kRowsByName[i]].name, m.row);
    return m;
}

// Fails with "[with Mismatch m = {"<listed name>", "<row name>"}]" in the compiler's message.
template <Mismatch m>
constexpr bool EveryListedTemplateHasOneRow() {
    // Instantiated with FindMismatch()'s result as a class-type template argument (allowed since
    // C++20). When this assertion fails, the compiler's diagnostic prints that argument, which
    // shows both names. Each name's first character is nonzero exactly when a mismatch was copied
    // in, given names that are not empty. The function returns true only so that the outer
    // static_assert has a value to test.
    static_assert(m.listed[0] == 0 && m.row[0] == 0,
                  "the list of templates and the roles table part at these names: every listed template needs one "
                  "row, and every row one entry in the list");
    return true;
}

// A plain size check with its own message. It is needed because FirstMismatch stops at the shorter
// sequence, and because kRoles below assumes exactly one row per list entry.
static_assert(std::size(kDeploymentOrder) == std::size(kRows),
              "the list of templates and the roles table hold different numbers of templates");
// Forces FindMismatch and the template check to be evaluated while this file compiles. Together
// with the size assert, it guarantees that each listed name matches exactly one row before kRoles
// is built.
static_assert(EveryListedTemplateHasOneRow<FindMismatch()>());

// The rows in the order of the list.
constexpr auto kRoles = [] {
    std::array<TemplateRole, std::size(kRows)> ordered{};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // Binary search over the sorted indices, comparing the row name at each index with the
        // listed name. The asserts above guarantee that a row with exactly that name exists, so
        // the result is used without an end check.
        const std::size_t* row =
            std::lower_bound(kRowsByName.begin(), kRowsByName.end(), kDeploymentOrder[i],
                             [](std::size_t r, std::string_view name) { return kRows[r].name < name; });
        // Copies the whole TemplateRole, so kRoles holds its own rows in list order while kRows
        // keeps the family order. Position i of AllRoles is the row of the list's i-th name.
        ordered[i] = kRows[*row];
    }
    return ordered;
}();

}  // namespace

// A view of the static kRoles array, valid for the whole run, in list order. Run in main writes or
// verifies the files in this order, and CompareWithRoles checks the manifest against it index by
// index.
std::span<const TemplateRole> AllRoles() {
    return kRoles;
}

const TemplateRole* FindRole(std::string_view name) {
    // A linear search by exact, case-sensitive name. Names are unique by the checks above, so at
    // most one row matches. The returned pointer points into static kRoles and never dangles. An
    // unknown name gives nullptr, which main's --where branch reports before exiting with code 2.
    auto it = std::find_if(kRoles.begin(), kRoles.end(), [&](const TemplateRole& r) { return r.name == name; });
    return it == kRoles.end() ? nullptr : &*it;
}

// Gives the label that goes with each family. For example, kTabResults becomes "TAB results
// tables" and kTabelaResults becomes "Tabela results tables", which keeps the two results families
// apart in printed output.
std::string_view FamilyName(Family family) {
    switch (family) {
        case Family::kDocumentFrame:
            return "document frame";
        case Family::kTitleBlock:
            return "title block";
        case Family::kReportSections:
            return "report sections";
        case Family::kShortReport:
            return "short report";
        case Family::kMethodSections:
            return "method sections";
        case Family::kTabResults:
            return "TAB results tables";
        case Family::kTabelaResults:
            return "Tabela results tables";
        case Family::kAssessment:
            return "assessment";
        case Family::kPermissibleValues:
            return "permissible values";
        case Family::kEnvironmentalNoise:
            return "environmental noise";
    }
    // Reached only by a value that matches none of the cases, such as an integer cast to Family,
    // and gives "?" instead of running off the end of the function.
    return "?";
}

// Gives a label for each envelope kind. Note that table bodies report "marked", because TableBody
// builds them with kind kMarked and only their marker differs.
std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::kMarked:
            return "marked";
        case Kind::kWholeLayout:
            return "whole-layout";
        case Kind::kOpening:
            return "opening";
        case Kind::kFragment:
            return "fragment";
    }
    // Reached only by a value that matches none of the cases, and gives "?" rather than an empty
    // label.
    return "?";
}

// Maps the marker to the exact text defined in conventions.h, so the marker text lives in one
// place. kNone gives an empty view, and kNone is what whole-layout, opening and fragment roles
// carry, because Make starts every row there and only Marked and TableBody change it.
std::string_view MarkerText(StartMarker marker) {
    switch (marker) {
        case StartMarker::kStart:
            return kStartMarker;
        case StartMarker::kStartT:
            return kStartTableMarker;
        case StartMarker::kNone:
            return "";
    }
    // Reached only by a value that matches none of the cases, and answers like kNone with an empty
    // view.
    return "";
}

}  // namespace templates
