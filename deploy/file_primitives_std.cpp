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

std::string StdFilePrimitives::TempPathBeside(const std::string& target) {
    return target + std::string(kTempSuffix);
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
