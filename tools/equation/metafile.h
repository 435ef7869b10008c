#pragma once

#include "tools/equation/layout.h"

#include <string>

namespace equation {

// A standard Windows metafile (no placeable header, as RTF's \wmetafile expects) that draws the
// picture in logical units of one twip.
std::string WriteMetafile(const Picture& picture);

}  // namespace equation
