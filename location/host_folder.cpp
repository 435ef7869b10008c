#include "location/host_folder.h"

#include "location/page2_texts.h"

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

std::string TemplatesFolderOf(std::string_view host_dir) {
    return std::string(host_dir) + "\\" + std::string(texts::kTemplatesFolder);
}

bool IsUsableHostFolder(HostFiles& files, std::string_view host_dir) {
    // The drive's root chosen in the dialog is "R:", a full path once "\SZABLONY" follows.
    const std::string templates = TemplatesFolderOf(host_dir);
    return IsFullPath(templates) && files.DirectoryExists(templates);
}

}  // namespace location
