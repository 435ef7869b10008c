#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/templategen/roles/roles.h"

// What holds for the set as a whole rather than for one template: how many templates each family and each envelope
// has, which templates share their bytes, and which files a folder of the set must hold. The roles test holds the
// roles table to these figures and the whole-set checker holds the written files to them.
namespace templates {

inline constexpr std::size_t kTemplateCount = 432;

struct FamilySize {
    Family family;
    int templates;
};

inline constexpr std::array<FamilySize, kFamilyCount> kFamilySizes = {{
    {Family::kDocumentFrame, 16},
    {Family::kTitleBlock, 13},
    {Family::kReportSections, 12},
    {Family::kShortReport, 12},
    {Family::kMethodSections, 85},
    {Family::kTabResults, 104},
    {Family::kTabelaResults, 111},
    {Family::kAssessment, 27},
    {Family::kPermissibleValues, 18},
    {Family::kEnvironmentalNoise, 34},
}};

// An envelope as the first bytes show it: the kind, and the marker of a marked document or the opening of a
// fragment.
struct Envelope {
    Kind kind;
    StartMarker marker = StartMarker::kNone;
    FragmentOpening opening = FragmentOpening::kNone;
    int templates = 0;
};

inline constexpr std::array<Envelope, 7> kEnvelopeCounts = {{
    {.kind = Kind::kMarked, .marker = StartMarker::kStart, .templates = 140},
    {.kind = Kind::kMarked, .marker = StartMarker::kStartT, .templates = 190},
    {.kind = Kind::kWholeLayout, .templates = 35},
    {.kind = Kind::kOpening, .templates = 8},
    {.kind = Kind::kFragment, .opening = FragmentOpening::kPard, .templates = 43},
    {.kind = Kind::kFragment, .opening = FragmentOpening::kTrowd, .templates = 6},
    {.kind = Kind::kFragment, .opening = FragmentOpening::kGroup, .templates = 10},
}};

// "marked, <SZABLONSTARTT>", "fragment, \trowd", "opening"...
std::string EnvelopeName(const Envelope& envelope);

// Templates that must hold the very same bytes, and that many bytes. No other two templates may be alike.
struct IdenticalGroup {
    std::size_t bytes;
    std::set<std::string> names;
};

const std::vector<IdenticalGroup>& IdenticalGroups();

// The two documents that hold formula objects, and the one that holds a field (the page count).
inline constexpr std::array<std::string_view, 2> kFormulaDocuments = {"HSROWSTEPF", "HalasSrodowiskowy"};
inline constexpr std::string_view kFieldDocument = "OSTATNIAZAWARTOSC";

bool HoldsFormulas(std::string_view name);

// The template names (without ".rtf") that a set of file names lacks and the names it holds beyond the set.
struct SetDifference {
    std::vector<std::string> missing;
    std::vector<std::string> stray;
};

SetDifference CompareWithSet(const std::set<std::string, std::less<>>& present);

// The names (without ".rtf") of the .rtf files in a folder.
std::set<std::string, std::less<>> TemplateFilesIn(const std::filesystem::path& folder);

}  // namespace templates
