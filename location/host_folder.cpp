#include "location/host_folder.h"

#include "host/layout.h"

namespace location {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool IsFullPath(std::string_view path) {
    if (path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]))
        return true;
    return path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
}

std::optional<std::string> HostOfTemplatesFolder(std::string_view folder) {
    const std::size_t separator = folder.find_last_of("\\/");
    if (separator == std::string_view::npos || separator == 0)
        return std::nullopt;
    const std::string_view name = folder.substr(separator + 1);
    const std::string_view expected = host::kTemplatesFolder;
    if (name.size() != expected.size())
        return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = IsAsciiLetter(name[i]) ? static_cast<char>(name[i] & ~0x20) : name[i];
        if (c != expected[i])
            return std::nullopt;
    }
    return std::string(folder.substr(0, separator));
}

bool IsUsableHostFolder(HostFiles& files, std::string_view host_dir) {
    // The drive's root chosen in the dialog is "R:", a full path once "\SZABLONY" follows.
    const std::string templates = host::TemplatesFolderOf(host_dir);
    return IsFullPath(templates) && files.DirectoryExists(templates);
}

}  // namespace location
