#pragma once
// The safe write's file operations over Windows.

#include "deploy/safe_target_files.h"

namespace deploy {

class Win32FilePrimitives : public FilePrimitives {
public:
    void ResetAttributes(const std::string& path) noexcept override;
    bool WriteNew(const std::string& path, std::span<const std::byte> bytes) override;
    bool HoldsStartOf(const std::string& path, std::span<const std::byte> bytes) override;
    void Replace(const std::string& source, const std::string& target) override;
    void Remove(const std::string& path) noexcept override;
};

}  // namespace deploy
