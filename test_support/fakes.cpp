#include "test_support/fakes.h"

#include <stdexcept>

#include "base/utf.h"

namespace test_support {

std::vector<std::uint8_t> MemoryRegistry::Utf16(const std::string& utf8, bool terminate) {
    std::vector<std::uint8_t> bytes;
    std::u16string text = base::ToUtf16(utf8);
    if (terminate)
        text += u'\0';
    for (char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

void MemoryRegistry::SetValue(location::RegistryRoot root,
                              const std::string& key,
                              const std::string& name,
                              Value value) {
    keys_[{root, key}][name] = std::move(value);
}

void MemoryRegistry::AddKey(location::RegistryRoot root, const std::string& key) {
    keys_[{root, key}];
}

class MemoryRegistry::Key : public location::RegistryKey {
public:
    Key(MemoryRegistry& registry, const std::map<std::string, Value>& values) : registry_(registry), values_(values) {
        ++registry_.open_keys;
    }
    ~Key() override { --registry_.open_keys; }

    std::optional<Value> Read(std::string_view name) override {
        ++registry_.reads;
        const auto it = values_.find(std::string(name));
        if (it == values_.end())
            return std::nullopt;
        Value value = it->second;
        if (registry_.fail_fetch_ && !value.data.empty()) {
            value.data.clear();
            value.fetched = false;
        }
        return value;
    }

private:
    MemoryRegistry& registry_;
    const std::map<std::string, Value>& values_;
};

location::RegistryApi::Opened MemoryRegistry::OpenKey(location::RegistryRoot root,
                                                      std::string_view path,
                                                      std::uint32_t access) {
    access_masks.push_back(access);
    const Path p{root, std::string(path)};
    if (!keys_.count(p))
        return {.key = nullptr, .error = location::kErrorFileNotFound};
    if (denied_.count(p.second) || (read_only_.count(p.second) && access != location::kKeyRead))
        return {.key = nullptr, .error = location::kErrorAccessDenied};
    return {.key = std::make_unique<Key>(*this, keys_.at(p))};
}

std::optional<std::string> ScriptedFolderDialog::Choose(std::string_view prompt, std::string_view start_folder) {
    prompts.emplace_back(prompt);
    start_folders.emplace_back(start_folder);
    if (while_open)
        while_open();
    if (answers.empty())
        throw std::logic_error("the dialog opened more often than scripted");
    auto answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

namespace {
class MemoryStream : public deploy::TemplateStream {
public:
    MemoryStream(const std::string& bytes, int& open_now) : bytes_(bytes), open_now_(open_now) {}
    ~MemoryStream() override { --open_now_; }
    std::span<const std::byte> Bytes() const override {
        return {reinterpret_cast<const std::byte*>(bytes_.data()), bytes_.size()};
    }

private:
    const std::string& bytes_;
    int& open_now_;
};
}  // namespace

std::unique_ptr<deploy::TemplateStream> MemoryTemplates::Open(std::string_view resource_name) {
    const auto it = contents.find(std::string(resource_name));
    if (it == contents.end())
        throw std::runtime_error("no resource " + std::string(resource_name));
    ++open_now;
    if (open_now > most_open)
        most_open = open_now;
    return std::make_unique<MemoryStream>(it->second, open_now);
}

void RecordingTargets::Write(const std::string& path, std::span<const std::byte> bytes) {
    order.push_back(path);
    if (failing_path && *failing_path == path)
        throw std::runtime_error("write failed");
    written[path] = std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace test_support
