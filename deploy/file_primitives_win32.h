#pragma once
// The safe write's file operations over Windows.

#include <string>

#include "base/win32/scoped_handle.h"
#include "deploy/safe_target_files.h"

namespace deploy {

class Win32FilePrimitives : public FilePrimitives {
public:
    void ResetAttributes(const std::string& path) noexcept override;
    bool WriteNew(const std::string& path, std::span<const std::byte> bytes) override;
    bool RemoveLeftover(const std::string& path, std::span<const std::byte> bytes) override;
    void Replace(const std::string& source, const std::string& target) override;
    void Remove(const std::string& path) noexcept override;

private:
    // The temporary file written last, open until it has replaced its target or been removed.
    std::string held_path_;
    base::FileHandle held_;
};

}  // namespace deploy
