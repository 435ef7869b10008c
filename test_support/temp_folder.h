#pragma once
// A real temporary folder for tests, removed afterwards. Paths use backslashes as the program
// writes them; the portable file primitives read them as folders.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace deploy {

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        root_ = std::filesystem::temp_directory_path() / ("instalator-test-" + std::to_string(random()));
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Root() const { return Backslashed(root_.string()); }
    std::string Path(const std::string& relative) const { return Root() + "\\" + Backslashed(relative); }
    std::filesystem::path Native(const std::string& relative) const {
        std::string r = relative;
        std::replace(r.begin(), r.end(), '\\', '/');
        return root_ / r;
    }
    void MakeFolder(const std::string& relative) const { std::filesystem::create_directories(Native(relative)); }
    void Write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(Native(relative), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(Native(relative), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> FileNames(const std::string& relative = "") const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Native(relative))) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static std::string Backslashed(std::string p) {
        std::replace(p.begin(), p.end(), '/', '\\');
        return p;
    }
    std::filesystem::path root_;
};

}  // namespace deploy
