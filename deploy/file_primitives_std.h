#pragma once
// File primitives over the portable file system library: what the tests run the safe write
// and the deployment against, in real temporary folders.

#include "deploy/safe_target_files.h"

namespace deploy {

class StdFilePrimitives : public FilePrimitives {
public:
    void ResetAttributes(const std::string& path) noexcept override;
    bool WriteNew(const std::string& path, std::span<const std::byte> bytes) override;
    bool HoldsStartOf(const std::string& path, std::span<const std::byte> bytes) override;
    void Replace(const std::string& source, const std::string& target) override;
    void Remove(const std::string& path) noexcept override;
};

}  // namespace deploy
