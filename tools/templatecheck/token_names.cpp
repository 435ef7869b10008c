/*
 * Decides whether a placeholder token carries a known name by stripping one pair of angle brackets
 * and looking the bare name up in sets built once from the expected-name lists.
 */
#include "tools/templatecheck/token_names.h"

#include <set>
#include <string>

#include "tools/templatecheck/whole_set_names.h"

namespace templatecheck {
namespace {

// "<NAME>" -> "NAME"; empty when the token is not of that form.
std::string_view NameOf(std::string_view token) {
    // At least one character must stand between the brackets, so "<>" counts as not of that form.
    if (token.size() < 3 || token.front() != '<' || token.back() != '>')
        return {};
    return token.substr(1, token.size() - 2);
}

bool Contains(const std::set<std::string>& names, std::string_view name) {
    return names.count(std::string(name)) > 0;
}

}  // namespace

bool IsContentToken(std::string_view token) {
    static const std::set<std::string> kContentNames = ExpectedContentNames();
    if (token == "<<<TabPodstawa>>>")
        return true;
    std::string_view name = NameOf(token);
    // The listed name in single brackets, "<TabPodstawa>", is refused; only the exact triple form
    // tested above passes.
    return !name.empty() && name != "TabPodstawa" && Contains(kContentNames, name);
}

bool IsInstructionToken(std::string_view token) {
    static const std::set<std::string> kInstructionOnlyNames = ExpectedInstructionOnlyNames();
    return IsContentToken(token) || Contains(kInstructionOnlyNames, NameOf(token));
}

}  // namespace templatecheck
