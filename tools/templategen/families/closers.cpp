#include "tools/templategen/families/closers.h"

#include <array>

namespace templates::families {
namespace {

struct Group {
    std::string_view closer;
    std::array<std::string_view, 6> names;  // unused slots stay empty
};

constexpr Group kGroups[] = {
    {kLegendCloser, {"ChemiaDiTabela3D", "ChemiaStTabela3E", "MikroklimatUTabela3D", "PylDiTabela3D", "PylStTabela3E"}},
    {kNoiseLegendCloser, {"HalasTabela3D", "HalasWTabela3D"}},
    {kEmptyCalibri8LineCloser,
     {"DRGOGTABWYEND", "HalasTabela2F", "HalasWTabela2F", "MIKUMTABWYEND", "OSWEWTABOPREND", "WEMTTABWYEND"}},
    {kEmptyCalibri8Closer,
     {"HALASTABWIDMOEND", "HALASTABWYEND", "HALASWTABWIDMOEND", "HALASWTABWYEND", "HSROWSTEPAZRODLAEND"}},
    {kJustifiedCalibri11Closer, {"HSROWYPEND", "WYPEND"}},
    {kJustifiedCalibri11LineCloser, {"NDSCHEMIAEND", "NDSPYLEND", "NDSWLOEND"}},
};

}  // namespace

std::optional<std::string_view> SharedCloser(std::string_view name) {
    for (const Group& group : kGroups) {
        for (std::string_view member : group.names) {
            if (!member.empty() && member == name)
                return group.closer;
        }
    }
    return std::nullopt;
}

}  // namespace templates::families
