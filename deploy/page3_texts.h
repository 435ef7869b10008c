#pragma once
// The texts of the deployment, byte for byte as the product has always shown them. The add-on
// code differs between the opening text and the success text, as it always has.

#include <string_view>

namespace deploy::texts {

inline constexpr std::string_view kOpening = "Instalacja nakładki W2QX.";
inline constexpr std::string_view kSuccess =
    "Gotowe. Zainstalowano nakładkę W2QY. Zamknij instalatora i uruchom program \"Sorvanik\".";
inline constexpr std::string_view kNetworkReminder =
    "Jeśli pracujesz w sieci pamiętaj aby zainstalować nakładkę na wszystkich komputerach.";
inline constexpr std::string_view kFailure =
    "Wystąpił problem podczas instalacji, instalacja nie powiodła się!. Skontaktuj się ze sprzedawcą.";

}  // namespace deploy::texts
