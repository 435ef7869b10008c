#pragma once
// Stand-ins for the system services, for the native tests of the wizard's pages.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "deploy/target_files.h"
#include "deploy/template_source.h"
#include "forms/application.h"
#include "location/host_services.h"
#include "location/registry.h"

namespace test_support {

// A registry in memory. Values hold raw bytes as Windows stores them (strings in UTF-16LE).
class MemoryRegistry : public location::RegistryApi {
public:
    using Value = location::RegistryKey::Value;

    static std::vector<std::uint8_t> Utf16(const std::string& utf8, bool terminate = true);

    void SetValue(location::RegistryRoot root, const std::string& key, const std::string& name, Value value);
    void AddKey(location::RegistryRoot root, const std::string& key);
    // An administrator's access list: opening the key with all access (or at all) is denied.
    void MakeReadOnly(const std::string& key) { read_only_.insert(key); }
    void DenyAccess(const std::string& key) { denied_.insert(key); }
    void FailDataFetch() { fail_fetch_ = true; }

    int open_keys = 0;
    int reads = 0;
    std::vector<std::uint32_t> access_masks;

    Opened OpenKey(location::RegistryRoot root, std::string_view path, std::uint32_t access) override;

private:
    class Key;
    using Path = std::pair<location::RegistryRoot, std::string>;
    std::map<Path, std::map<std::string, Value>> keys_;
    std::set<std::string> read_only_;
    std::set<std::string> denied_;
    bool fail_fetch_ = false;
};

// Answers each opening of the dialog from a script of results.
class ScriptedFolderDialog : public location::FolderDialog {
public:
    std::vector<std::optional<std::string>> answers;
    // Runs while the dialog is open, as the messages its own loop dispatches would.
    std::function<void()> while_open;
    std::vector<std::string> prompts;
    std::vector<std::string> start_folders;
    std::optional<std::string> Choose(std::string_view prompt, std::string_view start_folder) override;
};

class FakeHostFiles : public location::HostFiles {
public:
    std::string exe_folder = "C:\\Program Files\\Instalator";
    std::set<std::string> directories;
    std::string OwnExecutableFolder() override { return exe_folder; }
    bool DirectoryExists(std::string_view path) override { return directories.count(std::string(path)) > 0; }
};

// Templates held in memory; names not listed are missing. Counts what is open at once.
class MemoryTemplates : public deploy::TemplateSource {
public:
    std::map<std::string, std::string> contents;
    int open_now = 0;
    int most_open = 0;
    std::unique_ptr<deploy::TemplateStream> Open(std::string_view resource_name) override;
};

// Records each target write; a chosen path fails.
class RecordingTargets : public deploy::TargetFiles {
public:
    std::vector<std::string> reset;
    std::map<std::string, std::string> written;
    std::vector<std::string> order;
    std::optional<std::string> failing_path;
    void ResetAttributes(const std::string& path) noexcept override { reset.push_back(path); }
    void Write(const std::string& path, std::span<const std::byte> bytes) override;
};

class RecordingErrorBox : public forms::ErrorBox {
public:
    std::vector<std::pair<std::string, std::string>> shown;
    // Runs while the box is open, as the messages its own loop dispatches would.
    std::function<void()> while_open;
    void Show(const std::string& caption, const std::string& message) override {
        shown.emplace_back(caption, message);
        if (while_open)
            while_open();
    }
};

}  // namespace test_support
