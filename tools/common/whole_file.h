#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tools {

// Every byte of a file, as it is on disk; nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace tools
