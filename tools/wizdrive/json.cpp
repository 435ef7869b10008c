#include "tools/wizdrive/json.h"

#include <cstdio>

#include "base/utf.h"

namespace wizdrive {

namespace {

std::string UnicodeEscape(char32_t unit) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(unit));
    return buf;
}

}  // namespace

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto decoded = base::DecodeFront(utf8.substr(i));
        if (!decoded) {
            out += UnicodeEscape(0xFFFD);
            ++i;
            continue;
        }
        const char32_t c = decoded->code_point;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF))
                    out += UnicodeEscape(c);
                else
                    out.append(utf8.substr(i, decoded->length));
        }
        i += decoded->length;
    }
    return out + "\"";
}

void JsonObject::Key(std::string_view key) {
    if (!body_.empty())
        body_ += ",";
    body_ += JsonString(key) + ":";
}

JsonObject& JsonObject::Add(std::string_view key, std::string_view value) {
    Key(key);
    body_ += JsonString(value);
    return *this;
}

JsonObject& JsonObject::Add(std::string_view key, long long value) {
    Key(key);
    body_ += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::AddBool(std::string_view key, bool value) {
    Key(key);
    body_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::AddRaw(std::string_view key, std::string_view json) {
    Key(key);
    body_ += json;
    return *this;
}

void JsonArray::AddRaw(std::string_view json) {
    if (!body_.empty())
        body_ += ",";
    body_ += json;
}

}  // namespace wizdrive
