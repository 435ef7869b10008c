/*
 * Recognises placeholder tokens by their shape: one or three '<', a name of ASCII letters and
 * digits, and as many '>'. FindTokens scans left to right with TokenLength and jumps past each
 * match, so tokens never overlap.
 */
#include "tools/templategen/roles/tokens.h"

namespace templates {
namespace {

// By hand rather than with <cctype>, so that the shape does not depend on the locale.
bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::size_t TokenLength(std::string_view text, std::size_t i) {
    std::size_t open = 0;
    // At most three brackets are counted. At 0 in "<<<<NRC>>>>" the count stops at three, the name
    // scan then meets '<' and fails, and the scan goes on to find "<<<NRC>>>" at 1.
    while (i + open < text.size() && text[i + open] == '<' && open < 3)
        ++open;
    if (open != 1 && open != 3)
        return 0;
    std::size_t j = i + open;
    const std::size_t name_start = j;
    while (j < text.size() && IsNameCharacter(text[j]))
        ++j;
    if (j == name_start)
        return 0;
    std::size_t close = 0;
    // Closing brackets beyond open are left as text, so "<NRC>>" still gives 5.
    while (j + close < text.size() && text[j + close] == '>' && close < open)
        ++close;
    return close == open ? j + close - i : 0;
}

std::vector<FoundToken> FindTokens(std::string_view text) {
    std::vector<FoundToken> tokens;
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t length = TokenLength(text, i)) {
            tokens.push_back({i, text.substr(i, length)});
            i += length;
        } else {
            ++i;
        }
    }
    return tokens;
}

}  // namespace templates
