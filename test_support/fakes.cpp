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

std::optional<MemoryRegistry::Key> MemoryRegistry::OpenKey(location::RegistryRoot root,
                                                           std::string_view path,
                                                           std::uint32_t access) {
    access_masks.push_back(access);
    const Path p{root, std::string(path)};
    if (!keys_.count(p) || denied_.count(p.second))
        return std::nullopt;
    ++open_keys;
    open_[next_] = p;
    return next_++;
}

void MemoryRegistry::CloseKey(Key key) {
    if (open_.erase(key))
        --open_keys;
}

std::optional<MemoryRegistry::ValueInfo> MemoryRegistry::QueryValue(Key key, std::string_view name) {
    const auto& values = keys_.at(open_.at(key));
    const auto it = values.find(std::string(name));
    if (it == values.end())
        return std::nullopt;
    return ValueInfo{it->second.type, static_cast<std::uint32_t>(it->second.data.size())};
}

bool MemoryRegistry::ReadValueData(Key key, std::string_view name, std::vector<std::uint8_t>& data) {
    ++reads;
    if (fail_fetch_)
        return false;
    data = keys_.at(open_.at(key)).at(std::string(name)).data;
    return true;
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
