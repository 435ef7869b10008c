#include "base/utf.h"

#include <string>

namespace base {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The front character without the look at its neighbour that DecodeFront adds.
std::optional<Decoded> DecodeOne(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t code_point = 0;
    char32_t smallest = 0;  // below it the same code point has a shorter form
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code_point = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code_point = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code_point = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;  // a continuation byte, C0 and C1 (always overlong), F5..FF (beyond U+10FFFF)
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code_point = (code_point << 6) | (next & 0x3F);
    }
    if (code_point < smallest || code_point > kMaxCodePoint)
        return std::nullopt;
    return Decoded{code_point, length};
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

[[noreturn]] void Malformed(std::size_t offset) {
    throw EncodingError("malformed UTF-8 at byte " + std::to_string(offset));
}

// Calls `each` with every character of the text in order, or throws at the first malformed one.
template <typename Each>
void ForEachCharacter(std::string_view utf8, Each each) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto decoded = DecodeFront(utf8.substr(i));
        if (!decoded)
            Malformed(i);
        each(decoded->code_point, i);
        i += decoded->length;
    }
}

}  // namespace

std::optional<Decoded> DecodeFront(std::string_view text) noexcept {
    auto decoded = DecodeOne(text);
    // A high surrogate followed by a low one is a pair, and a pair has one form only: four bytes. Accepting the
    // six-byte spelling as well would give two texts for one name.
    if (decoded && IsHighSurrogate(decoded->code_point)) {
        const auto next = DecodeOne(text.substr(decoded->length));
        if (next && IsLowSurrogate(next->code_point))
            return std::nullopt;
    }
    return decoded;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    ForEachCharacter(utf8, [&out](char32_t c, std::size_t) {
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    });
    return out;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (IsHighSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1]))
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        AppendUtf8(out, c);
    }
    return out;
}

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string out;
    ForEachCharacter(utf8, [&out](char32_t c, std::size_t offset) {
        if (IsSurrogate(c))
            Malformed(offset);
        out += c;
    });
    return out;
}

std::string FromUtf32(std::u32string_view code_points) {
    std::string out;
    for (std::size_t i = 0; i < code_points.size(); ++i) {
        const char32_t c = code_points[i];
        if (IsSurrogate(c) || c > kMaxCodePoint)
            throw EncodingError("not a Unicode character at position " + std::to_string(i));
        AppendUtf8(out, c);
    }
    return out;
}

char32_t LastCodePoint(std::string_view utf8) noexcept {
    if (utf8.empty())
        return 0;
    const std::size_t start = LastCharacterStart(utf8);
    const auto decoded = DecodeOne(utf8.substr(start));
    if (!decoded || start + decoded->length != utf8.size())
        return kReplacement;
    return decoded->code_point;
}

std::size_t LastCharacterStart(std::string_view utf8) noexcept {
    if (utf8.empty())
        return 0;
    // A character is at most four bytes: look back past at most three continuation bytes for its lead.
    std::size_t start = utf8.size() - 1;
    while (start > 0 && utf8.size() - start < 4 && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    ForEachCharacter(utf8, [&count](char32_t, std::size_t) { ++count; });
    return count;
}

}  // namespace base
