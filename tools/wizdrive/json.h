#pragma once
// A tiny JSON writer. The tests read every answer of wizdrive as one JSON object per line, so only
// objects, arrays and scalars are needed.

#include <string>
#include <string_view>

namespace wizdrive {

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

// A JSON string literal. Window texts come as WTF-8 (base/utf.h), so a lone surrogate is written as its \u
// escape, which a JSON reader turns back into the same unit; bytes that are not even WTF-8 become \ufffd, so
// that the answer stays a line any reader can decode.
std::string JsonString(std::string_view utf8);

}  // namespace wizdrive
