#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "manifest.h"
#include "roles.h"

namespace templates {
namespace {

TEST(Roles, FollowTheManifestInOrder) {
    EXPECT_EQ(CompareWithRoles(ReadManifest(TEMPLATE_MANIFEST)), std::vector<std::string>{});
}

TEST(Roles, CountsPerKindMarkerOpeningFamilyAndFont) {
    std::map<Kind, int> kinds;
    std::map<StartMarker, int> markers;
    std::map<FragmentOpening, int> openings;
    std::map<Family, int> families;
    int landscape = 0, calibri17 = 0, comic = 0, arial = 0, cambria = 0;
    for (const TemplateRole& r : AllRoles()) {
        ++kinds[r.kind];
        ++markers[r.marker];
        ++openings[r.opening];
        ++families[r.family];
        landscape += r.landscape;
        calibri17 += r.calibriFont == 17;
        comic += (r.extraFonts & kComicSymbolWingdings) != 0;
        arial += (r.extraFonts & kArial) != 0;
        cambria += (r.extraFonts & kCambria) != 0;
        EXPECT_EQ(r.marker != StartMarker::kNone, r.kind == Kind::kMarked) << r.name;
        EXPECT_EQ(r.opening != FragmentOpening::kNone, r.kind == Kind::kFragment) << r.name;
    }
    EXPECT_EQ(kinds, (std::map<Kind, int>{
                         {Kind::kMarked, 330}, {Kind::kWholeLayout, 35}, {Kind::kOpening, 8}, {Kind::kFragment, 59}}));
    EXPECT_EQ(markers[StartMarker::kStart], 140);
    EXPECT_EQ(markers[StartMarker::kStartT], 190);
    EXPECT_EQ(openings[FragmentOpening::kPard], 43);
    EXPECT_EQ(openings[FragmentOpening::kTrowd], 6);
    EXPECT_EQ(openings[FragmentOpening::kGroup], 10);
    EXPECT_EQ(families, (std::map<Family, int>{{Family::kDocumentFrame, 16},
                                               {Family::kTitleBlock, 13},
                                               {Family::kReportSections, 12},
                                               {Family::kShortReport, 12},
                                               {Family::kMethodSections, 85},
                                               {Family::kTabResults, 104},
                                               {Family::kTabelaResults, 111},
                                               {Family::kAssessment, 27},
                                               {Family::kPermissibleValues, 18},
                                               {Family::kEnvironmentalNoise, 34}}));
    EXPECT_EQ(landscape, 16);
    EXPECT_EQ(calibri17, 26);
    EXPECT_EQ(comic, 333);
    EXPECT_EQ(arial, 32);
    EXPECT_EQ(cambria, 10);  // the two documents with formulas and the eight openings the formula text is pasted into
}

TEST(Roles, EveryMethodHasItsFiveSections) {
    std::map<std::string, std::set<std::string>> sections;
    for (const TemplateRole& r : AllRoles()) {
        if (r.family == Family::kMethodSections)
            sections[std::string(r.group)].insert(std::string(r.role));
    }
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
    EXPECT_EQ(landscape, expected);
}

}  // namespace
}  // namespace templates
