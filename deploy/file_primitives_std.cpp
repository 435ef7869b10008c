#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "deploy/std_file_primitives.h"

namespace deploy {
namespace fs = std::filesystem;

namespace {
// Targets are written as "<folder>\SZABLONY\<name>.rtf"; on this side backslashes are folders.
fs::path Native(const std::string& path) {
    std::string p = path;
    for (char& c : p) {
        if (c == '\\')
            c = '/';
    }
    return fs::path(p);
}
}  // namespace

void StdFilePrimitives::ResetAttributes(const std::string& path) noexcept {
    std::error_code ec;
    fs::permissions(Native(path), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
}

std::string StdFilePrimitives::CreateTempBeside(const std::string& target) {
    const fs::path folder = Native(target).parent_path();
    if (!fs::is_directory(folder))
        throw std::runtime_error("no such folder: " + folder.string());
    for (int n = 0;; ++n) {
        const fs::path candidate = folder / ("~tpl" + std::to_string(n) + ".tmp");
        if (fs::exists(candidate))
            continue;
        std::ofstream create(candidate, std::ios::binary);
        if (!create)
            throw std::runtime_error("cannot create " + candidate.string());
        return candidate.string();
    }
}

void StdFilePrimitives::WriteAll(const std::string& path, std::span<const std::byte> bytes) {
    std::ofstream out(Native(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void StdFilePrimitives::Replace(const std::string& source, const std::string& target) {
    fs::rename(Native(source), Native(target));  // atomic on one file system
}

void StdFilePrimitives::Remove(const std::string& path) noexcept {
    std::error_code ec;
    fs::remove(Native(path), ec);
}

}  // namespace deploy
