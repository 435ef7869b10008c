#pragma once
// File primitives over the portable file system library and POSIX: what the tests run the safe
// write and the deployment against, in real temporary folders. A file is held with an exclusive
// lock (flock), as Windows holds one with its sharing mode.

#include <string>

#include "deploy/safe_target_files.h"

namespace deploy {

class StdFilePrimitives : public FilePrimitives {
public:
    StdFilePrimitives() = default;
    ~StdFilePrimitives() override;
    StdFilePrimitives(const StdFilePrimitives&) = delete;
    StdFilePrimitives& operator=(const StdFilePrimitives&) = delete;

    void ResetAttributes(const std::string& path) noexcept override;
    bool WriteNew(const std::string& path, std::span<const std::byte> bytes) override;
    bool RemoveLeftover(const std::string& path, std::span<const std::byte> bytes) override;
    void Replace(const std::string& source, const std::string& target) override;
    void Remove(const std::string& path) noexcept override;

private:
    void LetGo() noexcept;

    std::string held_path_;
    int held_ = -1;  // the locked descriptor of the file written last
};

}  // namespace deploy
