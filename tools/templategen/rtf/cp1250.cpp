/*
 * Escapes UTF-8 for RTF one code point at a time. Backslash, braces, tab and no-break space get
 * their RTF forms, and every other character is mapped to code page 1250. A mapped byte is written
 * raw below 0x80 or as a lowercase \'xx escape above.
 */
#include "tools/templategen/rtf/cp1250.h"

#include <stdexcept>
#include <string>

#include "base/cp1250.h"
#include "base/utf.h"

namespace templates::rtf {

std::string EscapeText(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(utf8.size() + 8);
    for (const char32_t cp : base::ToUtf32(utf8)) {
        // These three would otherwise start a control word or a group.
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
            continue;
        }
        if (cp == '\t') {
            out += "\\tab ";
            continue;
        }
        if (cp == 0xA0) {
            out += "\\~";  // RTF's own non-breaking space; readers take \'a0 as a code page character
            continue;
        }
        const auto byte = base::ToCp1250(cp);
        // Control characters other than tab, newline among them, throw just as an unmapped
        // character does.
        if (!byte || *byte < 0x20) {
            throw std::invalid_argument("character not in code page 1250: U+" +
                                        std::to_string(static_cast<unsigned>(cp)));
        }
        if (*byte < 0x80) {
            out += static_cast<char>(*byte);
        } else {
            // For example, byte 0xB9 writes \'b9: the high nibble, then the low nibble, in
            // lowercase hex.
            out += "\\'";
            out += kHex[*byte >> 4];
            out += kHex[*byte & 0xF];
        }
    }
    return out;
}

std::string Cp1250ToUtf8(unsigned char byte) {
    // The byte becomes one code point, wrapped in a one-character UTF-32 string and encoded as
    // UTF-8.
    return base::FromUtf32(std::u32string(1, base::FromCp1250(byte)));
}

}  // namespace templates::rtf
