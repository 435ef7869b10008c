#pragma once

#include <string_view>

// The placeholder names the host program knows. A token with any other name would be left in the finished report
// as it stands, so a misspelt name is a fault even when the document is otherwise well formed.
namespace templatecheck {

// A name that may stand in a template's content (bodies, fragments, whole layouts, page headers and footers).
// "TabPodstawa" is known only in its triple-bracket form "<<<TabPodstawa>>>".
bool IsContentToken(std::string_view token);

// A name that may also stand in instruction paragraphs, which mention a few names the bodies never use.
bool IsInstructionToken(std::string_view token);

}  // namespace templatecheck
