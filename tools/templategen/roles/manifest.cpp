/*
 * Reads template names from a text file, one per line, and compares them with AllRoles position by
 * position. CompareWithRoles takes what ReadManifest returns and gives readable messages, or none
 * when the two agree.
 */
#include "manifest.h"

#include <fstream>
#include <stdexcept>

#include "roles.h"

namespace templates {

std::vector<std::string> ReadManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // Trailing carriage returns and spaces are dropped, so CRLF files and padded lines give
        // the same names. Leading spaces stay part of the name.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        names.push_back(line);
    }
    return names;
}

std::vector<std::string> CompareWithRoles(const std::vector<std::string>& manifest) {
    std::vector<std::string> problems;
    auto roles = AllRoles();
    if (manifest.size() != roles.size()) {
        problems.push_back("manifest has " + std::to_string(manifest.size()) + " names, roles table " +
                           std::to_string(roles.size()));
    }
    // Only the common prefix is compared. For example, 3 names against 5 roles give the count
    // message plus at most 3 entry messages, numbered from 1.
    for (std::size_t i = 0; i < std::min(manifest.size(), roles.size()); ++i) {
        if (manifest[i] != roles[i].name) {
            problems.push_back("entry " + std::to_string(i + 1) + ": manifest " + manifest[i] + ", roles table " +
                               std::string(roles[i].name));
        }
    }
    return problems;
}

}  // namespace templates
