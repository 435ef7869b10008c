#include "tools/templategen/rtf/spacing.h"

#include <algorithm>
#include <cctype>

#include "tools/templategen/roles/tokens.h"

namespace templates::rtf {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Letters (Polish ones are bytes above 0x7F in UTF-8), digits and the inside of a token all continue a word.
bool ContinuesWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80 || c == '<' ||
           c == '>';
}

// The length of the value that ends just before `end`: a number ("85", "0,75", "11.2") or a token ("<CZASEXP>"),
// standing as a word of its own; 0 when none ends there.
std::size_t ValueBefore(std::string_view text, std::size_t end) {
    if (end == 0)
        return 0;
    if (text[end - 1] == '>') {
        std::size_t open = text.rfind('<', end - 1);
        if (open != std::string_view::npos && TokenLength(text, open) == end - open)
            return end - open;
        return 0;
    }
    std::size_t begin = end;
    while (begin > 0 && (IsDigit(text[begin - 1]) || text[begin - 1] == ',' || text[begin - 1] == '.'))
        --begin;
    while (begin < end && !IsDigit(text[begin]))
        ++begin;  // a comma or a full stop before the number is punctuation
    if (begin == end || !IsDigit(text[end - 1]))
        return 0;
    if (begin > 0 && ContinuesWord(text[begin - 1]))
        return 0;  // "PM10 m", "L<N>2": part of a word, not a value
    return end - begin;
}

// The word that starts at `begin`, without the punctuation that may close a sentence or a bracket after it.
std::string_view WordAfter(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && text[end] != ' ' && text.substr(end, kNoBreakSpace.size()) != kNoBreakSpace)
        ++end;
    std::string_view word = text.substr(begin, end - begin);
    while (!word.empty() && std::string_view(".,;:)").find(word.back()) != std::string_view::npos) {
        if (IsUnit(word))
            break;  // "min." and "wł./cm3" end in a full stop of their own
        word.remove_suffix(1);
    }
    return word;
}

// Sentences the host's users know as the host writes them: they keep their plain spaces, byte for byte.
constexpr std::string_view kHostSentences[] = {
    ", czas trwania zmiany roboczej <TZMIANYH> min.",
    "<PUNKTNORMY> - wymagane eksploatacyjne natężenie oświetlenia Em = <ESREKSPLOATACYJNE> lx",
};

// The length of the host's sentence that starts at `at`, 0 when none does.
std::size_t HostSentenceAt(std::string_view text, std::size_t at) {
    for (std::string_view sentence : kHostSentences) {
        if (text.substr(at).starts_with(sentence))
            return sentence.size();
    }
    return 0;
}

}  // namespace

bool IsUnit(std::string_view word) {
    static constexpr std::string_view kUnits[] = {
        "dB",     "dB(A)",   "dB(C)", "lx", "cd/m2", "%",     "h",      "min",   "min.", "s",       "ms",
        "m",      "mm",      "cm",    "km", "m2",    "m3",    "Hz",     "kHz",   "m/s",  "m/s2",    "mg/m3",
        "µg/m3",  "wł./cm3", "°C",    "K",  "clo",   "m2K/W", "m2·K/W", "W/m2",  "W",    "kJ/min",  "kJ/h",
        "kcal/h", "kJ",      "kg",    "g",  "Pa",    "kPa",   "ppm",    "l/min", "dm3",  "dm3/min",
    };
    return std::find(std::begin(kUnits), std::end(kUnits), word) != std::end(kUnits);
}

std::string BindValuesToUnits(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::size_t sentence = HostSentenceAt(text, i)) {
            out += text.substr(i, sentence);
            i += sentence - 1;
            continue;
        }
        if (std::size_t token = TokenLength(text, i)) {
            out += text.substr(i, token);
            i += token - 1;
            continue;
        }
        if (text[i] != ' ') {
            out += text[i];
            continue;
        }
        bool around_equals = (i + 2 < text.size() && text[i + 1] == '=' && text[i + 2] == ' ' && i > 0) ||
                             (i >= 2 && text[i - 1] == '=' && text[i - 2] == ' ' && i + 1 < text.size());
        bool before_unit = ValueBefore(text, i) > 0 && IsUnit(WordAfter(text, i + 1));
        out += around_equals || before_unit ? std::string(kNoBreakSpace) : std::string(" ");
    }
    return out;
}

}  // namespace templates::rtf
