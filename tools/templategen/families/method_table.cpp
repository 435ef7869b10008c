/*
 * Holds the fixed list of measurement methods and finds one by its file prefix through a linear
 * scan. Each entry gives the prefix, the code used inside tokens, the chapter heading, an optional
 * subheading and the method title. The equipment-table flag keeps its default of true unless an
 * entry sets it.
 */
#include "tools/templategen/families/method_table.h"

namespace templates::families {
namespace {

// Prefixes must stay unique, because FindMethodSection returns the first match and a later
// duplicate would never be found. Only CHDI, CHGT and CHST have a code that differs from their
// prefix: CD, CG and CS. HS and HW share a heading and differ only in their title.
constexpr MethodSection kMethods[] = {
    {"CHDI", "CD", "POBIERANIE PRÓBEK POWIETRZA DO ANALIZ CHEMICZNYCH METODĄ DOZYMETRII INDYWIDUALNEJ", "",
     "Pobieranie próbek powietrza do oznaczeń chemicznych"},
    {"CHGT", "CG", "POBIERANIE PRÓBEK POWIETRZA ZA POMOCĄ PRZYRZĄDÓW DO BEZPOŚREDNIEGO POMIARU STĘŻENIA GAZÓW", "",
     "Pomiar stężeń gazów przyrządami o odczycie bezpośrednim"},
    {"CHST", "CS", "POBIERANIE PRÓBEK POWIETRZA DO ANALIZ CHEMICZNYCH METODĄ STACJONARNĄ", "",
     "Pobieranie próbek powietrza do oznaczeń chemicznych metodą stacjonarną"},
    {"DM", "DM", "DRGANIA PRZENOSZONE PRZEZ KOŃCZYNY GÓRNE", "", "Drgania miejscowe strategia pomiarowa"},
    {"DO", "DO", "DRGANIA O OGÓLNYM DZIAŁANIU NA ORGANIZM CZŁOWIEKA", "", "Drgania ogólne strategia pomiarowa"},
    {"HS", "HS", "HAŁAS", "", "Hałas strategia pomiarowa"},
    {"HW", "HW", "HAŁAS", "", "Hałas strategia pomiarowa (ocena ekspozycji tygodniowej)"},
    {"MG", "MG", "ŚRODOWISKA CIEPLNE GORĄCE", "", "Wyznaczanie obciążenia termicznego wskaźnikiem WBGT"},
    {"MU", "MU", "ŚRODOWISKA CIEPLNE UMIARKOWANE", "", "Wyznaczanie komfortu termicznego wskaźnikami PMV i PPD"},
    {"MZ", "MZ", "ŚRODOWISKA CIEPLNE ZIMNE", "", "Wyznaczanie stresu termicznego wskaźnikami IREQ i tWC"},
    {"OE", "OE", "OŚWIETLENIE EWAKUACYJNE", "", "Pomiar natężenia awaryjnego oświetlenia ewakuacyjnego"},
    {"OS", "OS", "OŚWIETLENIE MIEJSC PRACY", "", "Pomiar natężenia i równomierności oświetlenia elektrycznego"},
    {"PD", "PD",
     "POBIERANIE PRÓBEK DO OZNACZENIA STĘŻENIA FRAKCJI WDYCHALNEJ I RESPIRABILNEJ PYŁU W POWIETRZU METODĄ DOZYMETRII "
     "INDYWIDUALNEJ",
     "", "Pobieranie próbek pyłu metodą dozymetrii indywidualnej"},
    {"PS", "PS",
     "POBIERANIE PRÓBEK DO OZNACZENIA STĘŻENIA FRAKCJI WDYCHALNEJ I RESPIRABILNEJ PYŁU W POWIETRZU METODĄ "
     "STACJONARNĄ",
     "", "Pobieranie próbek pyłu metodą stacjonarną"},
    {"PW", "PW",
     "POBIERANIE PRÓBEK DO OZNACZENIA STĘŻENIA FRAKCJI WDYCHALNEJ PYŁU I WŁÓKIEN RESPIRABILNYCH W POWIETRZU METODĄ "
     "DOZYMETRII INDYWIDUALNEJ",
     "", "Pobieranie próbek pyłu i włókien respirabilnych metodą dozymetrii indywidualnej"},
    // Lehmann's tables estimate the expenditure from the work's components; no instrument is used.
    {"WL", "WL", "WYDATEK ENERGETYCZNY", "szacowanie ciężkości pracy metodą tabelaryczną (Lehmanna)",
     "Szacowanie wydatku energetycznego metodą tabelaryczną Lehmanna", false},
    {"WW", "WW", "WYDATEK ENERGETYCZNY", "ocena ciężkości pracy",
     "Pomiar wydatku energetycznego metodą wentylacji płuc"},
};

}  // namespace

// Compares whole prefixes, so "CH" matches no entry. The returned pointer refers to the static
// table and stays valid for the life of the program.
const MethodSection* FindMethodSection(std::string_view prefix) {
    for (const MethodSection& m : kMethods) {
        if (m.prefix == prefix)
            return &m;
    }
    return nullptr;
}

}  // namespace templates::families
