#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The placeholder tokens that the host replaces: "<NAME>" and, for one name, "<<<NAME>>>". The writer keeps them
// whole when it wraps lines, the typography table leaves them alone, and the checkers read them, all by this one
// definition of a token's shape.
namespace templates {

// Length of the token that begins at text[i] ("<NRC>", "<METSRkJ>", "<<<TabPodstawa>>>"), or 0 when none does.
// A name is one or more ASCII letters and digits.
std::size_t TokenLength(std::string_view text, std::size_t i);

struct FoundToken {
    std::size_t offset;     // where it begins in the text
    std::string_view text;  // as written, with its brackets; a view into the text searched
};

// The tokens of a text, leftmost first.
std::vector<FoundToken> FindTokens(std::string_view text);

}  // namespace templates
