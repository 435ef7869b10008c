#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "deploy/failure.h"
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

bool WriteAll(int fd, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return true;
}

bool StartsWith(int fd, std::span<const std::byte> bytes) {
    std::vector<char> contents(bytes.size() + 1);
    size_t count = 0;
    for (ssize_t n; count < contents.size() && (n = ::read(fd, contents.data() + count, contents.size() - count)) > 0;)
        count += static_cast<size_t>(n);
    return count <= bytes.size() && std::memcmp(contents.data(), bytes.data(), count) == 0;
}
}  // namespace

StdFilePrimitives::~StdFilePrimitives() {
    LetGo();
}

void StdFilePrimitives::LetGo() noexcept {
    if (held_ >= 0)
        ::close(held_);
    held_ = -1;
    held_path_.clear();
}

void StdFilePrimitives::ResetAttributes(const std::string& path) noexcept {
    std::error_code ec;
    fs::permissions(Native(path), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
}

bool StdFilePrimitives::WriteNew(const std::string& path, std::span<const std::byte> bytes) {
    LetGo();
    const fs::path native = Native(path);
    // O_EXCL: created exclusively, failing with EEXIST when any file, folder or link has the name.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        Fail("cannot create", path);
    }
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!locked || !WriteAll(fd, bytes)) {
        ::unlink(native.c_str());
        ::close(fd);
        Fail("cannot write", path);
    }
    held_ = fd;
    held_path_ = path;
    return true;
}

bool StdFilePrimitives::RemoveLeftover(const std::string& path, std::span<const std::byte> bytes) {
    const fs::path native = Native(path);
    const int fd = ::open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool leftover = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                          StartsWith(fd, bytes);
    const bool removed = leftover && ::unlink(native.c_str()) == 0;
    ::close(fd);
    return removed;
}

void StdFilePrimitives::Replace(const std::string& source, const std::string& target) {
    fs::rename(Native(source), Native(target));  // atomic on one file system
    if (source == held_path_)
        LetGo();
}

void StdFilePrimitives::Remove(const std::string& path) noexcept {
    std::error_code ec;
    fs::remove(Native(path), ec);
    if (path == held_path_)
        LetGo();
}

}  // namespace deploy
