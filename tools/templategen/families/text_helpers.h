#pragma once

#include <string>
#include <string_view>
#include <vector>

// Wording the instruction paragraphs of several families share.
namespace templates::families {

inline constexpr std::string_view kFromSettingsForm = "wprowadza tekst z formularza Ustawienia";

// "<TOKEN> - explanation", one line of the "Dostępne identyfikatory to:" list.
inline std::string Explained(std::string_view token, std::string_view explanation) {
    return std::string(token) + " - " + std::string(explanation);
}

// The templates an instruction names as related: the others of its group, without the one it stands in.
inline std::vector<std::string> Others(std::vector<std::string> group, std::string_view self) {
    std::erase(group, std::string(self));
    return group;
}

}  // namespace templates::families
