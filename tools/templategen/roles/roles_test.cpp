/*
 * Checks the roles table from AllRoles against the set-wide figures in set_facts.h and against a
 * few fixed facts. These cover template counts per family and per envelope, page and font tallies,
 * fixed places in the list, and the five sections of each method. Each test walks the whole table
 * once, tallies into maps or counters and compares the tallies at the end. A role that is added,
 * dropped or put in the wrong family or envelope therefore shows up as a count that differs.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "tools/templategen/roles/roles.h"
#include "tools/templategen/roles/set_facts.h"

namespace templates {
namespace {

// The order and the completeness of the table against the list of templates are checked as it compiles.

TEST(Roles, FamiliesAndEnvelopesHoldTheSetsFigures) {
    std::map<Family, int> families;
    std::map<std::tuple<Kind, StartMarker, FragmentOpening>, int> envelopes;
    for (const TemplateRole& r : AllRoles()) {
        ++families[r.family];
        ++envelopes[{r.kind, r.marker, r.opening}];
        // A marker is set exactly when the kind is marked, and an opening exactly when the kind is
        // fragment, so whole-layout and opening roles carry neither.
        EXPECT_EQ(r.marker != StartMarker::kNone, r.kind == Kind::kMarked) << r.name;
        EXPECT_EQ(r.opening != FragmentOpening::kNone, r.kind == Kind::kFragment) << r.name;
    }
    EXPECT_EQ(AllRoles().size(), kTemplateCount);
    std::map<Family, int> expected_families;
    for (const FamilySize& f : kFamilySizes)
        expected_families[f.family] = f.templates;
    EXPECT_EQ(families, expected_families);
    std::map<std::tuple<Kind, StartMarker, FragmentOpening>, int> expected_envelopes;
    for (const Envelope& e : kEnvelopeCounts)
        expected_envelopes[{e.kind, e.marker, e.opening}] = e.templates;
    // Comparing whole maps also catches a family or envelope tuple that one side has and the other
    // lacks, not only a count that differs.
    EXPECT_EQ(envelopes, expected_envelopes);
}

TEST(Roles, CountsPerPageAndFont) {
    int landscape = 0, calibri17 = 0, comic = 0, arial = 0, cambria = 0;
    for (const TemplateRole& r : AllRoles()) {
        landscape += r.landscape;
        // extra_fonts is a bit set, so each flag is tested on its own and one role can count under
        // several fonts.
        calibri17 += r.calibri_font == 17;
        comic += (r.extra_fonts & kComicSymbolWingdings) != 0;
        arial += (r.extra_fonts & kArial) != 0;
        cambria += (r.extra_fonts & kCambria) != 0;
    }
    EXPECT_EQ(landscape, 16);
    EXPECT_EQ(calibri17, 26);
    EXPECT_EQ(comic, 333);
    EXPECT_EQ(arial, 32);
    EXPECT_EQ(cambria, 10);  // the two documents with formulas and the eight openings the formula text is pasted into
}

TEST(Roles, FollowTheDeploymentOrder) {
    // A few fixed points of the program's list: its first, last and a middle entry.
    auto roles = AllRoles();
    EXPECT_EQ(roles.front().name, "AAA");
    EXPECT_EQ(roles.back().name, "HSROPODSNAG");
    EXPECT_EQ(roles[29].name, "ChemiaDiTabela3D");
    // The pointers are compared by address, so FindRole must point into the same storage that
    // roles views, not at an equal copy elsewhere.
    EXPECT_EQ(FindRole("ChemiaDiTabela3D"), &roles[29]);
    EXPECT_EQ(FindRole("chemiaditabela3d"), nullptr);  // names keep their letter case
}

TEST(Roles, EveryMethodHasItsFiveSections) {
    std::map<std::string, std::set<std::string>> sections;
    for (const TemplateRole& r : AllRoles()) {
        if (r.family == Family::kMethodSections)
            sections[std::string(r.group)].insert(std::string(r.role));
    }
    // 17 methods of five sections each give 85 roles, which is the kMethodSections figure in
    // kFamilySizes.
    EXPECT_EQ(sections.size(), 17u);
    for (const auto& [method, roles] : sections) {
        EXPECT_EQ(roles, (std::set<std::string>{"NAGLOWEK", "METODA", "APARATURA", "WARUNKI", "PODWYKONASTWO"}))
            << method;
    }
}

TEST(Roles, LandscapeDocumentsAreTheNamedOnes) {
    std::set<std::string> landscape;
    for (const TemplateRole& r : AllRoles()) {
        if (r.landscape)
            landscape.insert(std::string(r.name));
    }
    std::set<std::string> expected = {"MikZiTabela", "ChemiaGtTabela3D", "ChemiaStTabela3B", "HalasWTabela3B"};
    for (const char* prefix : {"ChemiaDi", "ChemiaGt", "ChemiaSt", "DrganiaM", "DrganiaO", "Halas", "MikroklimatG",
                               "MikroklimatU", "MikroklimatZ", "PylDi", "PylSt", "PylWl"}) {
        expected.insert(std::string(prefix) + "Tabela3");
    }
    // Four named tables plus one Tabela3 for each of the 12 prefixes make 4 + 12 = 16, the
    // landscape count checked in CountsPerPageAndFont.
    EXPECT_EQ(landscape, expected);
}

}  // namespace
}  // namespace templates
