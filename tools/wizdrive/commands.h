#pragma once
// The command language of wizdrive: one command per line, its words separated by tabs, one JSON
// object per line in answer, always with "ok" and, when ok is false, "error".

#include <string>
#include <vector>

namespace wizdrive {

// Runs one command; sets quit when the command asks the driver to end.
std::string RunCommand(const std::vector<std::string>& words, bool& quit);

}  // namespace wizdrive
