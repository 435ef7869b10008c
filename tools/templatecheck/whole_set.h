#pragma once

#include <string>
#include <vector>

#include "tools/templatecheck/template_folder.h"

// What holds only for the complete set of 432 templates, as opposed to each template on its own: how many of each
// envelope kind there are, the families' sizes, the placeholder vocabulary, which templates share their bytes, the
// smallest and the largest file, and that no provisional document is left.
namespace templatecheck {

struct Proof {
    std::string claim;                  // what is proven, e.g. "envelope kinds"
    std::vector<std::string> failures;  // empty when the claim holds; otherwise what differs, one line each
    std::vector<std::string> figures;   // what was counted, for the log
};

std::vector<Proof> ProveWholeSet(const TemplateFiles& files);

}  // namespace templatecheck
