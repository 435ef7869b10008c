#include "tools/templategen/rtf/typography.h"

#include <algorithm>
#include <cctype>

#include "base/utf.h"
#include "tools/templategen/roles/tokens.h"

namespace templates::rtf {
namespace {

// Whether a code point belongs to a word: ASCII letters and digits, and the Latin letters beyond ASCII (Polish
// letters among them), but not signs such as "±", "°" or "–" that may stand right before a symbol ("±U95").
bool IsWordCodePoint(char32_t cp) {
    if (cp < 0x80)
        return std::isalnum(static_cast<int>(cp)) != 0;
    return cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7;
}

// Whether the character that ends just before text[i], or the one that starts at text[i], is part of a word. A
// malformed character is no letter.
bool WordBefore(std::string_view text, std::size_t i) {
    return IsWordCodePoint(base::LastCodePoint(text.substr(0, i)));
}
bool WordAt(std::string_view text, std::size_t i) {
    const auto decoded = base::DecodeFront(text.substr(i));
    return decoded && IsWordCodePoint(decoded->code_point);
}

struct Compiled {
    std::string plain;
    std::vector<ScriptedPiece> pieces;
};

// Longest forms first, so "m2·K/W" wins over "m2" and "LAeq,Te" over "LAeq".
const std::vector<Compiled>& CompiledForms() {
    static const std::vector<Compiled> kForms = [] {
        std::vector<Compiled> forms;
        for (std::string_view markup : SymbolForms())
            forms.push_back({PlainForm(markup), MarkupPieces(markup)});
        std::stable_sort(forms.begin(), forms.end(),
                         [](const Compiled& a, const Compiled& b) { return a.plain.size() > b.plain.size(); });
        return forms;
    }();
    return kForms;
}

void Append(std::vector<ScriptedPiece>& out, std::string_view text, Script script) {
    if (text.empty())
        return;
    if (!out.empty() && out.back().script == script)
        out.back().text += text;
    else
        out.push_back({std::string(text), script});
}

}  // namespace

const std::vector<std::string_view>& SymbolForms() {
    // One group of the table to a line.
    // clang-format off
    static const std::vector<std::string_view> kForms = {
        // units with an exponent
        "m^{2}·K/W", "cm^{3}", "mm^{2}", "m^{3}", "m^{2}", "s^{2}",
        // noise
        "L_{EX,8h}", "L_{EX,W}", "L_{Aeq,Te}", "L_{AeqD}", "L_{AeqN}", "L_{Aeq}", "L_{Amax}", "L_{Cpeak}", "L_{Ak}",
        "L_{Aek,i}", "L_{Aek}", "T_{e} [", "U_{95}", "t_{i}", "u_{B}",
        // vibration
        "a_{hwx}", "a_{hwy}", "a_{hwz}", "a_{hv}", "a_{wx}", "a_{wy}", "a_{wz}",
        // chemical agents and dust
        "X_{g,i}", "X_{i}", "GG_{i}", "DG_{i}", "C_{w}", "C_{ch}",
        // thermal environments
        "t_{WC}", "t_{a} [", "t_{g} [", "t_{nw} [", "v_{a} [", "WBGT_{eff}", "I_{cl}", "IREQ_{neutral}", "IREQ_{min}",
        "D_{lim}",
        // lighting
        "E_{m}", "E_{min}", "E_{max}", "E_{śr}", "U_{o}", "R_{a}",
    };
    // clang-format on
    return kForms;
}

std::vector<ScriptedPiece> MarkupPieces(std::string_view markup) {
    std::vector<ScriptedPiece> pieces;
    std::size_t i = 0;
    while (i < markup.size()) {
        if ((markup[i] == '^' || markup[i] == '_') && i + 1 < markup.size() && markup[i + 1] == '{') {
            std::size_t end = markup.find('}', i + 2);
            Append(pieces, markup.substr(i + 2, end - i - 2), markup[i] == '^' ? Script::kSuper : Script::kSub);
            i = end + 1;
        } else {
            std::size_t next = markup.find_first_of("^_", i + 1);
            if (next == std::string_view::npos)
                next = markup.size();
            Append(pieces, markup.substr(i, next - i), Script::kLine);
            i = next;
        }
    }
    return pieces;
}

std::string PlainForm(std::string_view markup) {
    std::string plain;
    for (const ScriptedPiece& piece : MarkupPieces(markup))
        plain += piece.text;
    return plain;
}

std::vector<ScriptedPiece> Typeset(std::string_view text) {
    std::vector<ScriptedPiece> out;
    std::size_t line_start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::size_t token = TokenLength(text, i)) {
            i += token;
            continue;
        }
        const Compiled* found = nullptr;
        if (!WordBefore(text, i)) {
            for (const Compiled& form : CompiledForms()) {
                std::string_view plain = form.plain;
                if (text.substr(i, plain.size()) != plain)
                    continue;
                // A form ending in a bracket already carries its right edge; the others must end a word.
                std::size_t end = i + plain.size();
                if (plain.back() != '[' && WordAt(text, end))
                    continue;
                found = &form;
                break;
            }
        }
        if (found == nullptr) {
            ++i;
            continue;
        }
        Append(out, text.substr(line_start, i - line_start), Script::kLine);
        for (const ScriptedPiece& piece : found->pieces)
            Append(out, piece.text, piece.script);
        i += found->plain.size();
        line_start = i;
    }
    Append(out, text.substr(line_start), Script::kLine);
    return out;
}

}  // namespace templates::rtf
