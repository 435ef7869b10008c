#pragma once

#include <string>
#include <vector>

namespace templates {

// The template names of deploy/template_manifest.txt in order (comment lines start with '#'). Throws
// std::runtime_error when the file cannot be read.
std::vector<std::string> ReadManifest(const std::string& path);

// Empty when the roles table lists exactly the manifest's names in the manifest's order; otherwise one message
// per difference.
std::vector<std::string> CompareWithRoles(const std::vector<std::string>& manifest);

}  // namespace templates
