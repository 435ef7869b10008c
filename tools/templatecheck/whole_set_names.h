#pragma once

#include <set>
#include <string>

// The placeholder vocabulary of the whole set, by name without the angle brackets.
namespace templatecheck {

// Every name that stands in the content of the set: the bodies of the marked documents and the whole of every
// other template (598 names).
std::set<std::string> ExpectedContentNames();

// The names that the instruction paragraphs mention but no content holds (71 names).
std::set<std::string> ExpectedInstructionOnlyNames();

}  // namespace templatecheck
