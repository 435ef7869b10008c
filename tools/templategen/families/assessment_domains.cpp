#include "assessment_domains.h"

namespace templates::families {

const std::vector<AssessmentDomain>& AssessmentDomains() {
    static const std::vector<AssessmentDomain> kDomains = {
        {"OCENATABWYC", "OCENATABLICACH", "SUBSTANCJE CHEMICZNE",
         "Substancje chemiczne - wskaźniki narażenia zawodowego pracownika wynoszą:", "<RODZAJOCENAC>",
         {
             {"Cw - stężenie średnie ważone", "<NDSC> mg/m3", "mg/m3", "<WSKAZNIKNDSOCENA>",
              "<NIEPEWNOSCNDSOCENA>", "<KROTNOSCNDSOCENA>"},
             {"Cch - stężenie chwilowe", "<NDSCHC> mg/m3", "mg/m3", "<WSKAZNIKNDSCHOCENA>",
              "<NIEPEWNOSCNDSCHOCENA>", "<KROTNOSCNDSCHOCENA>"},
             // Direct-reading gas meters give a second short-term result, assessed against the same NDSCh.
             {"Cch - stężenie chwilowe (drugi pomiar)", "<NDSCHC> mg/m3", "mg/m3", "<WSKAZNIKNDSCH2OCENA>",
              "<NIEPEWNOSCNDSCH2OCENA>", "<KROTNOSCNDSCH2OCENA>"},
         }},
        {"OCENATABWYDM", "OCENATABLICADM", "DRGANIA MIEJSCOWE",
         "Drgania miejscowe - ekspozycja zawodowa pracownika wynosi:", "",
         {
             {"A(8) - ręka prawa", "2,8 m/s2", "m/s2", "<WSKAZNIKA8OCENADM>", "<NIEPEWNOSCA8AOCENADM>",
              "<KROTNOSCA8OCENADM>"},
             {"A(30) - ręka prawa", "11,2 m/s2", "m/s2", "<WSKAZNIKA30OCENADM>", "<NIEPEWNOSCA30OCENADM>",
              "<KROTNOSCA30OCENADM>"},
             {"A(8) - ręka lewa", "2,8 m/s2", "m/s2", "<WSKAZNIKA8OCENADMB>", "<NIEPEWNOSCA8AOCENADMB>",
              "<KROTNOSCA8OCENADMB>"},
             {"A(30) - ręka lewa", "11,2 m/s2", "m/s2", "<WSKAZNIKA30OCENADMB>", "<NIEPEWNOSCA30OCENADMB>",
              "<KROTNOSCA30OCENADMB>"},
         }},
        {"OCENATABWYDO", "OCENATABLICADO", "DRGANIA OGÓLNE",
         "Drgania ogólne - ekspozycja zawodowa pracownika wynosi:", "",
         {
             {"A(8)", "0,8 m/s2", "m/s2", "<WSKAZNIKA8OCENADO>", "<NIEPEWNOSCA8AOCENADO>", "<KROTNOSCA8OCENADO>"},
             {"A(30)", "3,2 m/s2", "m/s2", "<WSKAZNIKA30OCENADO>", "<NIEPEWNOSCA30OCENADO>",
              "<KROTNOSCA30OCENADO>"},
         }},
        {"OCENATABWYH", "OCENATABLICAHS", "HAŁAS", "Hałas - poziom ekspozycji zawodowej pracownika wynosi:", "",
         {
             {"LEX,8h", "85 dB", "dB", "<WSKAZNIKRUOCENA>", "<NIEPEWNOSCRUAOCENA>", "<KROTNOSCRUOCENA>"},
             {"LAmax", "115 dB", "dB", "<WSKAZNIKMAOCENA>", "<NIEPEWNOSCMAOCENA>", "<KROTNOSCMAOCENA>"},
             {"LCpeak", "135 dB", "dB", "<WSKAZNIKPIOCENA>", "<NIEPEWNOSCPIOCENA>", "<KROTNOSCPIOCENA>"},
         }},
        {"OCENATABWYHW", "OCENATABLICAHW", "HAŁAS",
         "Hałas - poziom tygodniowej ekspozycji zawodowej pracownika wynosi:", "",
         {
             {"LEX,W", "85 dB", "dB", "<WSKAZNIKRUOCENAHW>", "<NIEPEWNOSCRUAOCENAHW>", "<KROTNOSCRUOCENAHW>"},
             {"LAmax", "115 dB", "dB", "<WSKAZNIKMAOCENAHW>", "<NIEPEWNOSCMAOCENAHW>", "<KROTNOSCMAOCENAHW>"},
             {"LCpeak", "135 dB", "dB", "<WSKAZNIKPIOCENAHW>", "<NIEPEWNOSCPIOCENAHW>", "<KROTNOSCPIOCENAHW>"},
         }},
        {"OCENATABWYMG", "OCENATABLICAMG", "MIKROKLIMAT GORĄCY",
         "Mikroklimat gorący - obciążenie termiczne pracownika wynosi:", "",
         {
             // The permissible WBGT depends on the metabolic rate, so the rate stands beside it.
             {"Tempo metabolizmu M", "-", "W/m2", "<MEATBOLIZMOCENA>", "", ""},
             {"WBGT", "<NDNWBGTOCENA> °C", "°C", "<WSKAZNIKWBGTOCENA>", "<NIEPEWNOSCWBGTAOCENA>", ""},
         }},
        {"OCENATABWYMU", "OCENATABLICAMU", "MIKROKLIMAT UMIARKOWANY",
         "Mikroklimat umiarkowany - wskaźniki komfortu termicznego wynoszą:", "",
         {
             {"PMV", "od -0,7 do +0,7", "", "<WSKAZNIKPMVOCENA>", "<NIEPEWNOSCPMVAOCENA>", ""},
             {"PPD", "poniżej 10 %", "%", "<WSKAZNIKPPDOCENA>", "<NIEPEWNOSCPPDOCENA>", ""},
         }},
        {"OCENATABWYMZ", "OCENATABLICAMZ", "MIKROKLIMAT ZIMNY",
         "Mikroklimat zimny - wskaźniki stresu termicznego wynoszą:", "",
         {
             {"tWC", "Do - 59 °C", "°C", "<WSKAZNIKTWCOCENA>", "<NIEPEWNOSCTWCOCENA>", ""},
             {"IREQ", "-", "clo", "<WSKAZNIKIREQOCENA>", "<NIEPEWNOSCIREQOCENA>", ""},
             // The clothing worn must insulate at least as much as the required minimum.
             {"Izolacyjność cieplna odzieży Icl", "co najmniej <ICLMINOCENA> clo", "clo", "<ICLOCENA>",
              "<NIEPEWNOSCIREQAOCENA>", ""},
             {"Dopuszczalny czas ekspozycji Dlim", "-", "min", "<WSKAZNIKTDOPOCENA>", "", ""},
         }},
        {"OCENATABWYP", "OCENATABLICAPL", "PYŁ", "Pył - wskaźniki narażenia zawodowego pracownika wynoszą:",
         "<RODZAJOCENAP>",
         {
             {"Frakcja wdychalna", "<NDSCA> mg/m3", "mg/m3", "<WSKAZNIKCAOCENA>", "<NIEPEWNOSCCAOCENA>",
              "<KROTNOSCCAOCENA>"},
             {"Frakcja respirabilna", "<NDSRE> mg/m3", "mg/m3", "<WSKAZNIKREOCENA>", "<NIEPEWNOSCREOCENA>",
              "<KROTNOSCREOCENA>"},
         }},
        {"OCENATABWYPW", "OCENATABLICAPW", "PYŁ I WŁÓKNA",
         "Pył i włókna - wskaźniki narażenia zawodowego pracownika wynoszą:", "<RODZAJOCENAPW>",
         {
             {"Frakcja wdychalna", "<NDSCAW> mg/m3", "mg/m3", "<WSKAZNIKCAOCENAW>", "<NIEPEWNOSCCAOCENAW>",
              "<KROTNOSCCAOCENAW>"},
             {"Włókna respirabilne", "<NDSREW> wł./cm3", "wł./cm3", "<WSKAZNIKREOCENAW>", "<NIEPEWNOSCREOCENAW>",
              "<KROTNOSCREOCENAW>"},
         }},
        {"OCENATABWYWE", "OCENATABLICAWE", "WYDATEK ENERGETYCZNY",
         "Wydatek energetyczny - obciążenie pracą fizyczną pracownika wynosi:", "",
         {
             {"Wydatek energetyczny w czasie zmiany", "-", "kJ", "<WSKAZNIKEFWOCENA>", "<NIEPEWNOSCEFWOCENA>", ""},
             {"Średnie tempo metabolizmu", "-", "kJ/min", "<WSKAZNIKMETOCENA>", "<NIEPEWNOSCMETOCENA>", ""},
         }},
    };
    return kDomains;
}

}  // namespace templates::families
