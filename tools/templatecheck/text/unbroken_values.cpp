#include "tools/templatecheck/text/unbroken_values.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace templatecheck::text {
namespace {

// Units of measure the reports print after a value, as the reader shows them (exponents on the line). Listed apart
// from the generator's own list, so that the check does not take the generator's word for what is a unit.
bool IsUnitWord(std::string_view word) {
    static constexpr std::string_view kUnits[] = {
        "dB",
        "dB(A)",
        "dB(C)",
        "lx",
        "cd/m2",
        "%",
        "h",
        "min",
        "min.",
        "s",
        "ms",
        "m",
        "mm",
        "cm",
        "km",
        "m2",
        "m3",
        "Hz",
        "kHz",
        "m/s",
        "m/s2",
        "mg/m3",
        "\xc2\xb5g/m3",
        "w\xc5\x82./cm3",
        "\xc2\xb0"
        "C",
        "K",
        "clo",
        "m2K/W",
        "m2\xc2\xb7K/W",
        "W/m2",
        "W",
        "kJ/min",
        "kJ/h",
        "kcal/h",
        "kJ",
        "kg",
        "g",
        "Pa",
        "kPa",
        "ppm",
        "l/min",
        "dm3",
        "dm3/min",
    };
    return std::find(std::begin(kUnits), std::end(kUnits), word) != std::end(kUnits);
}

// The word after a value without the punctuation that closes a sentence or a bracket ("dB);" is "dB").
std::string_view UnitOf(std::string_view word) {
    while (!word.empty() && !IsUnitWord(word) && std::string_view(".,;:)").find(word.back()) != std::string_view::npos)
        word.remove_suffix(1);
    return word;
}

bool InWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80 || c == '<' ||
           c == '>';
}

// The host's own sentences keep their plain spaces byte for byte, as the host writes them. Stated here
// apart from the generator's list, so that the check does not take the generator's word for them.
constexpr std::string_view kHostSentences[] = {
    ", czas trwania zmiany roboczej <TZMIANYH> min.",
    "<PUNKTNORMY> - wymagane eksploatacyjne natężenie oświetlenia Em = <ESREKSPLOATACYJNE> lx",
};

bool InHostSentence(const std::string& text, std::size_t at) {
    for (std::string_view sentence : kHostSentences) {
        for (std::size_t s = text.find(sentence); s != std::string::npos; s = text.find(sentence, s + 1)) {
            if (s <= at && at < s + sentence.size())
                return true;
        }
    }
    return false;
}

}  // namespace

void UnbrokenValues(std::string_view name,
                    const Document& doc,
                    const std::vector<const Paragraph*>& report,
                    std::vector<std::string>& out) {
    static const std::regex kValueAndWord("([0-9]+(?:[.,][0-9]+)?|<[A-Z0-9]+>) ([^ ]+)");
    static const std::regex kEquals("[^ ]+ = [^ ]+");
    for (const Paragraph* p : report) {
        // A space the reader shows may be a plain one (a line may end there) or RTF's non-breaking one.
        auto breaks = [&](std::size_t at) {
            const Token& t = doc.tokens[static_cast<std::size_t>(p->origin[at])];
            return !(t.kind == TokenKind::kSymbol && t.word == "~");
        };
        auto report_pair = [&](const std::string& pair, const char* what) {
            out.push_back(std::string(name) + ".rtf: " + what + " may be split at the end of a line: \"" + pair +
                          "\" (join them with \\~)");
        };
        const std::string& text = p->text;
        for (auto m = std::sregex_iterator(text.begin(), text.end(), kValueAndWord); m != std::sregex_iterator(); ++m) {
            auto at = static_cast<std::size_t>(m->position(0));
            if (at > 0 && InWord(text[at - 1]))
                continue;  // "PM10 m": a name, not a value
            if (!IsUnitWord(UnitOf(m->str(2))) || InHostSentence(text, at))
                continue;
            if (breaks(at + static_cast<std::size_t>(m->length(1))))
                report_pair(m->str(0), "a value and its unit");
        }
        for (auto m = std::sregex_iterator(text.begin(), text.end(), kEquals); m != std::sregex_iterator(); ++m) {
            std::size_t equals = static_cast<std::size_t>(m->position(0)) + m->str(0).find(" = ") + 1;
            if (InHostSentence(text, equals))
                continue;
            if (breaks(equals - 1) || breaks(equals + 1))
                report_pair(m->str(0), "a symbol, \"=\" and its value");
        }
    }
}

}  // namespace templatecheck::text
