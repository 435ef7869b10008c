/*
 * Implements the set-wide helpers: a readable label for an envelope, the fixed groups of
 * byte-identical templates, a lookup in the formula documents, and a comparison of a folder's .rtf
 * names with the roles table. TemplateFilesIn yields the name set that CompareWithSet takes, and
 * the comparison reports both directions of difference.
 */
#include "tools/templategen/roles/set_facts.h"

#include <algorithm>

namespace templates {

std::string EnvelopeName(const Envelope& envelope) {
    // The label is the kind's name, then the marker text for a marked envelope, then the fragment
    // opening as RTF writes it. For example, a kTrowd fragment gives the kind's name followed by
    // ", \trowd".
    std::string name(KindName(envelope.kind));
    if (envelope.marker != StartMarker::kNone)
        name += ", " + std::string(MarkerText(envelope.marker));
    switch (envelope.opening) {
        case FragmentOpening::kPard:
            return name + ", \\pard";
        case FragmentOpening::kTrowd:
            return name + ", \\trowd";
        case FragmentOpening::kGroup:
            return name + ", {";
        case FragmentOpening::kNone:
            break;
    }
    return name;
}

const std::vector<IdenticalGroup>& IdenticalGroups() {
    // A function-local static is built on the first call and lives to program end, so the returned
    // reference stays valid for every caller.
    static const std::vector<IdenticalGroup> kGroups = {
        {136, {"ChemiaDiTabela3D", "ChemiaStTabela3E", "MikroklimatUTabela3D", "PylDiTabela3D", "PylStTabela3E"}},
        {138, {"HalasTabela3D", "HalasWTabela3D"}},
        {60, {"DRGOGTABWYEND", "HalasTabela2F", "HalasWTabela2F", "MIKUMTABWYEND", "OSWEWTABOPREND", "WEMTTABWYEND"}},
        {58, {"HALASTABWIDMOEND", "HALASTABWYEND", "HALASWTABWIDMOEND", "HALASWTABWYEND", "HSROWSTEPAZRODLAEND"}},
        {63, {"HSROWYPEND", "WYPEND"}},
        {65, {"NDSCHEMIAEND", "NDSPYLEND", "NDSWLOEND"}},
    };
    return kGroups;
}

bool HoldsFormulas(std::string_view name) {
    return std::find(kFormulaDocuments.begin(), kFormulaDocuments.end(), name) != kFormulaDocuments.end();
}

SetDifference CompareWithSet(const std::set<std::string, std::less<>>& present) {
    SetDifference difference;
    // Holds views of the roles' names. missing follows the order of AllRoles, while stray follows
    // the sorted order of present.
    std::set<std::string_view> names;
    for (const TemplateRole& role : AllRoles()) {
        names.insert(role.name);
        if (!present.contains(role.name))
            difference.missing.emplace_back(role.name);
    }
    for (const std::string& name : present) {
        if (!names.contains(name))
            difference.stray.push_back(name);
    }
    return difference;
}

std::set<std::string, std::less<>> TemplateFilesIn(const std::filesystem::path& folder) {
    std::set<std::string, std::less<>> names;
    if (!std::filesystem::is_directory(folder))
        return names;  // then every template is missing
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The extension is compared case-sensitively and the stem drops only the last extension,
        // so "X.rtf" gives "X" and "X.RTF" is not taken.
        if (entry.path().extension() == ".rtf")
            names.insert(entry.path().stem().string());
    }
    return names;
}

}  // namespace templates
