#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "tools/templategen/roles/conventions.h"

// What every one of the 432 report templates is: its family, its role inside the family and the envelope that the
// role fixes. The generator builds each file from its row and the checker verifies each file against the same row,
// so this table is the one place where a template's shape is decided.
namespace templates {

enum class Family {
    kDocumentFrame,       // opening documents and section breaks
    kTitleBlock,          // report title block and closing pieces
    kReportSections,      // numbered report sections
    kShortReport,         // short report, scope-and-method table, equipment table
    kMethodSections,      // five sections per measurement method
    kTabResults,          // results tables assembled from ...TAB... pieces
    kTabelaResults,       // Tabela2 / Tabela3 pieces and whole-layout results tables
    kAssessment,          // pieces that replace the <OCENA> block
    kPermissibleValues,   // NDS... templates
    kEnvironmentalNoise,  // HSRO..., HSRTAB... and the whole environmental-noise report
};
inline constexpr int kFamilyCount = 10;

enum class Kind {
    kMarked,       // complete document: instruction paragraphs, start marker, body, stop marker
    kWholeLayout,  // complete document holding a whole table or report, no markers
    kOpening,      // complete header whose outermost group is left open for the host to fill
    kFragment,     // no header at all; pasted by the host between other pieces
};

enum class StartMarker { kNone, kStart, kStartT };

// How a fragment's first bytes look; the host pastes fragments verbatim, so this is part of their contract.
enum class FragmentOpening { kNone, kPard, kTrowd, kGroup };

// Fonts a complete document lists besides Times New Roman and Calibri.
enum ExtraFonts : unsigned {
    kNoExtraFonts = 0,
    kComicSymbolWingdings = 1u << 0,
    kArial = 1u << 1,
    kCambria = 1u << 2,
};

struct TemplateRole {
    std::string_view name;  // file name without ".rtf", letter case as written to disk
    Family family;
    std::string_view group;  // the sub-family prefix where a family has several (method "HS", table "CHEMDO")
    std::string_view role;   // role inside the family, e.g. "NAG", "3CC", "METODA", or the name for singletons
    Kind kind;
    StartMarker marker;       // kNone unless kind is kMarked
    FragmentOpening opening;  // kNone unless kind is kFragment
    bool landscape;
    int calibri_font;      // font number under which Calibri is defined and used: 16 or 17
    unsigned extra_fonts;  // ExtraFonts bits
};

// All 432 rows in deployment order (the order of deploy/template_manifest.txt, checked complete at build time).
std::span<const TemplateRole> AllRoles();

// nullptr when no template has that exact name.
const TemplateRole* FindRole(std::string_view name);

std::string_view FamilyName(Family family);
std::string_view KindName(Kind kind);
std::string_view MarkerText(StartMarker marker);  // "<SZABLONSTART>", "<SZABLONSTARTT>" or ""

}  // namespace templates
