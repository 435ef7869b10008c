#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "deploy/file_primitives_std.h"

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

bool StdFilePrimitives::WriteNew(const std::string& path, std::span<const std::byte> bytes) {
    const fs::path native = Native(path);
    // "x": created exclusively, failing with EEXIST when any file, folder or link has the name.
    std::FILE* file = std::fopen(native.c_str(), "wbx");
    if (!file) {
        if (errno == EEXIST)
            return false;
        throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::error_code ec;
        fs::remove(native, ec);
        throw std::runtime_error("cannot write " + path);
    }
    return true;
}

bool StdFilePrimitives::HoldsStartOf(const std::string& path, std::span<const std::byte> bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(Native(path), ec)))
        return false;
    std::ifstream in(Native(path), std::ios::binary);
    std::vector<char> contents(bytes.size() + 1);
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    const auto count = static_cast<size_t>(in.gcount());
    return in.eof() && count <= bytes.size() && std::memcmp(contents.data(), bytes.data(), count) == 0;
}

void StdFilePrimitives::Replace(const std::string& source, const std::string& target) {
    fs::rename(Native(source), Native(target));  // atomic on one file system
}

void StdFilePrimitives::Remove(const std::string& path) noexcept {
    std::error_code ec;
    fs::remove(Native(path), ec);
}

}  // namespace deploy
