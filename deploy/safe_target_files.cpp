#include "deploy/safe_target_files.h"

namespace deploy {

void SafeTargetFiles::Write(const std::string& path, std::span<const std::byte> bytes) {
    const std::string temp = files_.TempPathBeside(path);
    try {
        files_.WriteAll(temp, bytes);
        files_.Replace(temp, path);
    } catch (...) {
        files_.Remove(temp);
        throw;
    }
}

}  // namespace deploy
