#include "rules.h"

// Every numbered section opens with its number token, a full stop and its heading in bold, and holds exactly its
// own tokens.
namespace templatecheck {

std::vector<BodyRule> ReportSectionsRules() {
    return {
        {.name = "KLIENTOPIS", .texts = {"<NRK>. KLIENT", "<KLIENTTXT1>", "<KLIENTNAZWA>", "<KLIENTADRES>", "<KLIENTTXT2>"},
         .tokens = {"<NRK>", "<KLIENTTXT1>", "<KLIENTNAZWA>", "<KLIENTADRES>", "<KLIENTTXT2>"},
         .bold = {"<NRK>. KLIENT"}, .begins = "<NRK>. KLIENT"},
        {.name = "CELBADAN", .texts = {"<NRC>. CEL BADAŃ I POMIARÓW\n<CELBADANTEXT>\n\n"},
         .tokens = {"<NRC>", "<CELBADANTEXT>"}, .bold = {"<NRC>. CEL BADAŃ I POMIARÓW"},
         .begins = "<NRC>. CEL BADAŃ I POMIARÓW"},
        {.name = "CELBADANIZAKRES", .texts = {"<NRC>. CEL BADAŃ I POMIARÓW", "<CELBADANTEXT>", "<ZAKRESBADAN>"},
         .tokens = {"<NRC>", "<CELBADANTEXT>", "<ZAKRESBADAN>"}, .bold = {"<NRC>. CEL BADAŃ I POMIARÓW"},
         .minRows = 1, .begins = "<NRC>. CEL BADAŃ I POMIARÓW"},
        {.name = "DATABADAN", .texts = {"<NRD>. DATA WYKONANIA POMIARÓW", "<DATATXT1>", "<DATABADAN>", "<DATATXT2>"},
         .tokens = {"<NRD>", "<DATATXT1>", "<DATABADAN>", "<DATATXT2>"}, .bold = {"<NRD>. DATA WYKONANIA POMIARÓW"},
         .begins = "<NRD>. DATA WYKONANIA POMIARÓW"},
        {.name = "PODSTAWAPOM", .texts = {"<NRPO>. PODSTAWA WYKONANIA POMIARÓW", "<PODSTAWAPOMTXT>"},
         .tokens = {"<NRPO>", "<PODSTAWAPOMTXT>"}, .bold = {"<NRPO>. PODSTAWA WYKONANIA POMIARÓW"},
         .begins = "<NRPO>. PODSTAWA WYKONANIA POMIARÓW"},
        {.name = "UPRAWNIENIALAB", .texts = {"<NRU>. UPRAWNIENIA LABORATORIUM", "<UPRAWNIENIATEXT>"},
         .tokens = {"<NRU>", "<UPRAWNIENIATEXT>"}, .bold = {"<NRU>. UPRAWNIENIA LABORATORIUM"},
         .begins = "<NRU>. UPRAWNIENIA LABORATORIUM"},
        {.name = "METODYKAOGOLNA", .texts = {"<NRM>. METODYKA POMIARÓW I BADAŃ", "<METODYKATEXT>"},
         .tokens = {"<NRM>", "<METODYKATEXT>"}, .bold = {"<NRM>. METODYKA POMIARÓW I BADAŃ"},
         .begins = "<NRM>. METODYKA POMIARÓW I BADAŃ"},
        {.name = "WARUNKUMETEO", .texts = {"<NRW>. WARUNKI METEOROLOGICZNE PODCZAS POMIARÓW", "<METEOTXT>"},
         .tokens = {"<NRW>", "<METEOTXT>"}, .bold = {"<NRW>. WARUNKI METEOROLOGICZNE PODCZAS POMIARÓW"},
         .begins = "<NRW>. WARUNKI METEOROLOGICZNE PODCZAS POMIARÓW"},
        {.name = "WYNIKIPOM", .texts = {"<NRP>. WYNIKI POMIARÓW", "<WYNIKITXT>"}, .tokens = {"<NRP>", "<WYNIKITXT>"},
         .bold = {"<NRP>. WYNIKI POMIARÓW"}, .begins = "<NRP>. WYNIKI POMIARÓW"},
        {.name = "OCENAPODSTAWA", .texts = {"<NRO>. OCENA NARAŻENIA ZAWODOWEGO", "podstawy prawne", "<OCENAPODSTAWATXT>"},
         .tokens = {"<NRO>", "<OCENAPODSTAWATXT>"}, .bold = {"<NRO>. OCENA NARAŻENIA ZAWODOWEGO"},
         .begins = "<NRO>. OCENA NARAŻENIA ZAWODOWEGO"},
        {.name = "OCENAPODSTAWAIDOP",
         .texts = {"<NRO>. OCENA NARAŻENIA ZAWODOWEGO", "podstawy prawne", "<OCENAPODSTAWATXT>", "<WARTOSCIDOP>"},
         .tokens = {"<NRO>", "<OCENAPODSTAWATXT>", "<WARTOSCIDOP>"}, .bold = {"<NRO>. OCENA NARAŻENIA ZAWODOWEGO"},
         .begins = "<NRO>. OCENA NARAŻENIA ZAWODOWEGO", .source = {"{\\fs22 <WARTOSCIDOP>\\par }"}},
        {.name = "OCENAWYNIKOW", .texts = {"<NRK>. OCENA WYNIKÓW BADAŃ", "<OCENAWYNIKOWTXT>", "<OCENA>"},
         .tokens = {"<NRK>", "<OCENAWYNIKOWTXT>", "<OCENA>"}, .bold = {"<NRK>. OCENA WYNIKÓW BADAŃ"},
         .begins = "<NRK>. OCENA WYNIKÓW BADAŃ", .source = {"{\\fs22 <OCENA>\\par }"}},
    };
}

}  // namespace templatecheck
