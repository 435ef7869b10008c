#include "tools/templatecheck/rules/results_tables.h"

namespace templatecheck::results {

const std::vector<DomainRule>& DomainRules() {
    static const std::vector<DomainRule> kRules = {
        {"CHEMDO", "Wyniki pomiarów stężenia czynników chemicznych na stanowisku pracy.", "<RODZAJPYL>", "<CZYNNOSCH>",
         "<NRPROBKI> <TIPOB> <STEZENIEXI>", "OCENA NARAŻENIA ZAWODOWEGO",
         "<CW> <UCW> <KNDS> <CH1> <UCH1> <KNDSCH1> <CH2> <UCH2> <KNDSCH2>"},
        {"CHEMGT", "Wyniki pomiarów stężenia czynników chemicznych na stanowisku pracy.", "<RODZAJPYL>",
         "<LP> <CZYNNOSCH>", "<TIPOB> <STEZENIEXI> <XGI> <UXGI> <GGI> <DGI>", "OCENA NARAŻENIA ZAWODOWEGO",
         "<CW> <UCW> <KNDS> <CH1> <UCH1> <KNDSCH1>"},
        {"CHEMST", "Wyniki pomiarów stężenia czynników chemicznych na stanowisku pracy.", "<RODZAJPYL>",
         "<LP> <CZYNNOSCH>", "<NRPROBKI> <TIPOB> <STEZENIEXI>", "OCENA NARAŻENIA ZAWODOWEGO",
         "<CW> <UCW> <KNDS> <CH1> <UCH1> <KNDSCH1> <CH2> <UCH2> <KNDSCH2>"},
        {"DRGMI", "Wyniki pomiarów drgań mechanicznych działających na organizm przez kończyny górne.", "",
         "<LP> <CZYNNOSCH>",
         "<LOKALIZACJAL> <LOKALIZACJAP> <TERL> <TERP> <AXL> <AXP> <AYL> <AYP> <AZL> <AZP> <AVL> <UAVL> <AVP> <UAVP>",
         "OCENA NARAŻENIA ZAWODOWEGO",
         "<A8VL> <UA8VL> <KA8VL> <A8VP> <UA8VP> <KA8VP> <A30VL> <UA30VL> <KA30VL> <A30VP> <UA30VP> <KA30VP>"},
        {"DRGOG", "Wyniki pomiarów drgań mechanicznych o ogólnym działaniu na organizm.", "", "<LP> <CZYNNOSCH>",
         "<LOKALIZACJA> <TIPOB> <AX> <UAX> <AY> <UAY> <AZ> <UAZ>", "OCENA NARAŻENIA ZAWODOWEGO",
         "<A8HX> <UA8HX> <KA8HX> <A8HY> <UA8HY> <KA8HY> <A8HZ> <UA8HZ> <KA8HZ> <A8H> <UA8H> <KA8H> <A30H> <UA30H> "
         "<KA30H>"},
        {"HALAS", "Wyniki pomiarów hałasu na stanowisku pracy.", "Strategia 1 – Pomiary z podziałem na czynności",
         "<LP> <CZYNNOSCH>", "<TEH> <WRH> <WMH> <WPH> <WUDH>", "OCENA NARAŻENIA ZAWODOWEGO",
         "<LEX8> <ULEX8> <KLX8> <LMAX> <ULMAX> <KLMAX> <LPIK> <ULPIK> <KLPIK>"},
        {"HALASW", "Wyniki pomiarów hałasu na stanowisku pracy.",
         "Strategia 1 – Pomiary z podziałem na czynności (ocena ekspozycji tygodniowej)", "<LP> <CZYNNOSCH>",
         "<TEH> <WRH> <WMH> <WPH> <WUDH>", "OCENA NARAŻENIA ZAWODOWEGO",
         "<LEX8> <ULEX8> <KLX8> <LMAX> <ULMAX> <KLMAX> <LPIK> <ULPIK> <KLPIK>"},
        {"MIKGO", "Wyniki pomiarów obciążenia termicznego WBGT na stanowisku pracy.", "", "<LP> <CZYNNOSCH>",
         "<TIPOB> <TASR> <TGSR> <RHSR> <VASR> <TNWSR> <METABOLIZMI> <WBGTI> <UWBGTI> <CAVI> <WBGTEFFI>",
         "OCENA NARAŻENIA ZAWODOWEGO", "<WBGT> <UWBGT> <WBGTEFF> <METABOLIZM> <TDOP>"},
        {"MIKUM", "Wyniki pomiarów komfortu termicznego na stanowisku pracy.", "", "<LP> <CZYNNOSCH>",
         "<TIPOB> <TASR> <TGSR> <RHSR> <VASR> <METABOLIZMI> <PMVI> <PPDI>",
         "OCENA KOMFORTU TERMICZNEGO Z ZASTOSOWANIEM WSKAŹNIKÓW PMV I PPD", "<PMV> <UPMV> <PPD> <UPPD>"},
        {"MIKZI", "Wyniki pomiarów stresu termicznego wynikającego z ekspozycji na środowiska zimne.", "",
         "<LP> <CZYNNOSCH>", "<CZASZH> <TASR> <RHSR> <VASR> <METABOLIZMI> <ICLM> <IREQ1M> <UIREQ1M> <IREQN> <UIREQN>",
         "OCENA NARAŻENIA ZAWODOWEGO", "<IREQ2M> <UIREQ2M> <IREQN2J> <UIREQN2J> <TWC> <UTWC>"},
        {"OSW", "Wyniki pomiarów oświetlenia elektrycznego na stanowisku pracy.", "<RODZAJOSW>",
         "<LP> <CZYNNOSCH> <MIEJSCEBADOSW>",
         "<RODZAJPLAN> <OSWIETLENIEOGOLNE> <OSWOETLENIEMIEJSCOWE> <ESR> <UESR> <EMIN> <UEMIN> <RSR> <URSR> <ENDN> "
         "<RNDN> <ESRPN> <EMINPN> <EOCENA> <ROCENA>",
         "", ""},
        {"OSWEW", "Wyniki pomiarów awaryjnego oświetlenia ewakuacyjnego.", "<BADANEPOMIESZCZENIE>", "<LP>",
         "<PUNKTOE> <ESROE> <EDEOE> <UEDEOE> <EDEPN> <EIOE> <EIPN> <CZASZADZIALANIA> <CZASSTOSOWANIA>", "", ""},
        {"PYLCADO", "Wyniki pomiarów stężenia frakcji wdychalnej pyłu na stanowisku pracy.", "<RODZAJPYL>",
         "<CZYNNOSCH>", "<NRPROBKI> <TIPOB> <STEZENIEXIC>", "OCENA NARAŻENIA ZAWODOWEGO", "<CWC> <UCWC> <KNDSC>"},
        {"PYLCAST", "Wyniki pomiarów stężenia frakcji wdychalnej pyłu na stanowisku pracy.", "<RODZAJPYL>",
         "<LP> <CZYNNOSCH>", "<NRPROBKI> <TIPOB> <STEZENIEXIC>", "OCENA NARAŻENIA ZAWODOWEGO", "<CWC> <UCWC> <KNDSC>"},
        {"PYLDO", "Wyniki pomiarów stężenia frakcji wdychalnej i respirabilnej pyłu na stanowisku pracy.",
         "<RODZAJPYL>", "<CZYNNOSCH>", "<NRPROBKI> <TIPOB> <STEZENIEXIC> <STEZENIEXIR>", "OCENA NARAŻENIA ZAWODOWEGO",
         "<CWC> <UCWC> <KNDSC> <CWR> <UCWR> <KNDSR>"},
        {"PYLST", "Wyniki pomiarów stężenia frakcji wdychalnej i respirabilnej pyłu na stanowisku pracy.",
         "<RODZAJPYL>", "<LP> <CZYNNOSCH>", "<NRPROBKI> <TIPOB> <STEZENIEXIC> <STEZENIEXIR>",
         "OCENA NARAŻENIA ZAWODOWEGO", "<CWC> <UCWC> <KNDSC> <CWR> <UCWR> <KNDSR>"},
        {"PYLWL", "Wyniki pomiarów stężenia frakcji wdychalnej i włókien respirabilnych pyłu na stanowisku pracy.",
         "<RODZAJPYL>", "<CZYNNOSCH>", "<NRPROBKI> <TIPOB> <STEZENIEXIC> <STEZENIEXIR>", "OCENA NARAŻENIA ZAWODOWEGO",
         "<CWC> <UCWC> <KNDSC> <CWR> <UCWR> <KNDSR>"},
        {"WEMT", "Wyniki pomiarów wydatku energetycznego na stanowisku pracy.",
         "Metoda tablicowa według składowych pracy", "<LP> <CZYNNOSCH>",
         "<TIPOB> <POSTAWA> <MPI> <MIESNIE> <MMI> <WEJB> <UWEJB> <WEJN> <UWEJN>", "OCENA CIĘŻKOŚCI PRACY FIZYCZNEJ",
         "<WECB> <UWECB> <WECN> <UWECN> <METSR> <METSRkJ> <KLASA>"},
        {"WEMW", "Wyniki pomiarów wydatku energetycznego na stanowisku pracy.", "Metoda wentylacji płuc",
         "<LP> <CZYNNOSCH>", "<TIPOB> <METB> <UMETB> <METN> <UMETN>", "OCENA CIĘŻKOŚCI PRACY FIZYCZNEJ",
         "<WECB> <UWECB> <WECN> <UWECN> <METSR> <METSRkJ> <KLASA>"},
    };
    return kRules;
}

const DomainRule* FindDomainRule(std::string_view tab) {
    for (const DomainRule& r : DomainRules()) {
        if (r.tab == tab)
            return &r;
    }
    return nullptr;
}

std::vector<std::string_view> Split(std::string_view tokens) {
    std::vector<std::string_view> out;
    while (!tokens.empty()) {
        std::size_t space = tokens.find(' ');
        if (space != 0)
            out.push_back(tokens.substr(0, space));
        if (space == std::string_view::npos)
            break;
        tokens.remove_prefix(space + 1);
    }
    return out;
}

std::vector<std::string_view> HeadTexts(std::string_view title_line, std::string_view detail, bool workstation) {
    std::vector<std::string_view> texts = {title_line, "Klient:", "<KLIENTNAZWAH>"};
    if (workstation) {
        for (std::string_view t :
             {"Miejsce wykonania pomiarów:", "<MIEJSCEBADANH>", "Stanowisko pracy:", "<STANOWISKOH>"}) {
            texts.push_back(t);
        }
    }
    for (std::string_view t :
         {"data wykonania pomiarów:", "<DATABADANH>", "data wykonania obliczeń:", "<DATAOBLICZENH>"}) {
        texts.push_back(t);
    }
    if (!detail.empty())
        texts.push_back(detail);
    texts.push_back("<PODWYKONASTWOH>");
    return texts;
}

}  // namespace templatecheck::results
