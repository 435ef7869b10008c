#pragma once

#include <string>
#include <string_view>

// Wording the instruction paragraphs of several families share.
namespace templates::families {

inline constexpr std::string_view kFromSettingsForm = "wprowadza tekst z formularza Ustawienia";

// "<TOKEN> - explanation", one line of the "Dostępne identyfikatory to:" list.
inline std::string Explained(std::string_view token, std::string_view explanation) {
    return std::string(token) + " - " + std::string(explanation);
}

}  // namespace templates::families
