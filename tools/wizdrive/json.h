#pragma once
// A tiny JSON writer and the UTF-8/UTF-16 conversions at the Win32 edge. The tests read every
// answer of wizdrive as one JSON object per line, so only objects, arrays and scalars are needed.

#include <string>
#include <string_view>

namespace wizdrive {

std::string Utf8FromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);

// Builds one JSON object field by field; strings are escaped as they are added.
class JsonObject {
public:
    JsonObject& Add(std::string_view key, std::string_view value);
    JsonObject& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
    JsonObject& Add(std::string_view key, long long value);
    JsonObject& Add(std::string_view key, int value) { return Add(key, static_cast<long long>(value)); }
    JsonObject& Add(std::string_view key, unsigned long value) { return Add(key, static_cast<long long>(value)); }
    JsonObject& AddBool(std::string_view key, bool value);
    // value must already be valid JSON (a nested object or array).
    JsonObject& AddRaw(std::string_view key, std::string_view json);
    std::string Str() const { return "{" + body_ + "}"; }

private:
    void Key(std::string_view key);
    std::string body_;
};

class JsonArray {
public:
    void AddRaw(std::string_view json);
    std::string Str() const { return "[" + body_ + "]"; }

private:
    std::string body_;
};

std::string JsonString(std::string_view utf8);

}  // namespace wizdrive
