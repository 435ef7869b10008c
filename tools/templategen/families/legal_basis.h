#pragma once

#include <string_view>

namespace templates::families {

// The legal basis of the environmental-noise report. The introduction cites it; the title block, which the host
// puts above the same introduction, only says where to find it, so the assembled report cites its basis once and
// in one wording. The emission-measurement regulation of 2014 was replaced in 2021; the citation is written as the
// act was published.
inline constexpr std::string_view kNoiseLegalBasis =
    "Podstawa prawna: art. 147 ustawy z dnia 27 kwietnia 2001 r. – Prawo ochrony środowiska oraz rozporządzenie "
    "Ministra Klimatu i Środowiska z dnia 7 września 2021 r. w sprawie wymagań w zakresie prowadzenia pomiarów "
    "wielkości emisji (Dz. U. z 2021 r. poz. 1710).";

inline constexpr std::string_view kNoiseLegalBasisInTitle =
    "Okresowe pomiary wielkości emisji hałasu do środowiska z instalacji lub urządzeń; podstawę prawną pomiarów "
    "podano we wstępie sprawozdania.";

}  // namespace templates::families
