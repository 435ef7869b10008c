/*
 * Holds the data behind the results-table templates. BuildDomains fills one Domain per tab code
 * with its title, details, lead and figure columns, limits, summary rows and assessment, and
 * Domains keeps that list in a function-local static built on the first call. FindDomain picks a
 * domain by tab code. The two Explanation overloads give the text that explains a token: first
 * from a domain's own_explanations, then from a shared table, finally from prefix rules.
 * OctaveBandColumns and LuminaireColumns are fixed column sets that belong to no one domain.
 */
#include "tools/templategen/families/results_domains.h"

#include <map>

namespace templates::families::results {
namespace {

// Criterion heading used by every assessment Occupational builds; Heaviness and the MIKUM
// assessment set their own.
constexpr std::string_view kNormHead = "Normatyw higieniczny";
constexpr std::string_view kOccupational = "OCENA NARAŻENIA ZAWODOWEGO";

// Column values read as heading, token and width share. This is the first lead column in most
// domains; HALAS and HALASW take kNarrowLp instead, and OSWEW's lead is this column alone.
const Column kLp{"Lp.", "<LP>", 2};
// Where many columns of figures share the page, "Lp." needs no more than two digits' room.
const Column kNarrowLp{"Lp.", "<LP>", 1};
// Lead column where the figure columns are few: CHEMDO, CHEMGT, CHEMST, WEMW and the dust domains.
// MIKGO, MIKUM and MIKZI take kManyColumnsActivity.
const Column kActivity{"Czynność", "<CZYNNOSCH>", 5};
// Among many columns of figures the activity needs a larger share to stay readable.
const Column kManyColumnsActivity{"Czynność", "<CZYNNOSCH>", 7};
// Room for a sample number of the lab's register ("WL/1487/01") on one line.
const Column kSampleNo{"Nr próbki", "<NRPROBKI>", 3};
// The shared table explains <TIPOB> as a sampling time. BuildDomains gives every domain whose
// shape is not kSamples its own explanation for it, and that entry wins in Explanation(token,
// domain).
const Column kSamplingTime{"Czas pobierania próbki [min]", "<TIPOB>", 3};

// The thermal indices are compared with their limits, not divided by them: no multiple of a norm.
Assessment WithoutMultiple(Assessment a) {
    // Clearing the heading is the whole change; the indicators that MIKGO and MIKZI pass through
    // here leave their fourth value empty as well.
    a.multiple_head = "";
    return a;
}

// Fills only the heading, criterion heading, tab_podstawa, indicators and descriptions; every
// other Assessment field keeps its default. With no descriptions given the list stays empty, as
// for CHEMGT, CHEMST and the vibration and noise assessments.
Assessment Occupational(std::vector<Indicator> indicators, std::vector<Detail> descriptions = {}) {
    return Assessment{.heading = kOccupational,
                      .norm_head = kNormHead,
                      .tab_podstawa = true,
                      .indicators = std::move(indicators),
                      .descriptions = std::move(descriptions)};
}

// The class of the work is read from the results against the classes of the permissible values; no row has a
// criterion of its own, so the table has no criterion column.
Assessment Heaviness(std::vector<Detail> descriptions) {
    // Shared by WEMT, which passes no descriptions, and WEMW, which lists the worker's sex, age,
    // mass and height. The first four rows fill only their result. The last fills only the fourth
    // value, so <KLASA> lands under the "Ocena" heading.
    return Assessment{.heading = "OCENA CIĘŻKOŚCI PRACY FIZYCZNEJ",
                      .norm_head = "",
                      .exposure_head = "Wynik",
                      .multiple_head = "Ocena",
                      .indicators = {{"Wydatek energetyczny brutto na zmianę roboczą [kJ]", "", "<WECB> <UWECB>", ""},
                                     {"Wydatek energetyczny netto na zmianę roboczą [kJ]", "", "<WECN> <UWECN>", ""},
                                     {"Średni metabolizm [W]", "", "<METSR>", ""},
                                     {"Średni metabolizm [kJ/min]", "", "<METSRkJ>", ""},
                                     {"Ciężkość pracy", "", "", "<KLASA>"}},
                      .descriptions = std::move(descriptions)};
}

// Indicator values read as label, criterion text, result tokens and multiple token. Each result
// pairs a value with its U-prefixed uncertainty, which Explanation answers through its "<U" rule.
// CHEMDO and CHEMST use all three rows, CHEMGT only the first two.
const std::vector<Indicator> kChemicalIndicators = {
    {"Stężenie średnie ważone Cw [mg/m3]", "NDS = <NDS>", "<CW> <UCW>", "<KNDS>"},
    {"Stężenie chwilowe [mg/m3]", "NDSCh = <NDSCH>", "<CH1> <UCH1>", "<KNDSCH1>"},
    {"Stężenie chwilowe, drugi pomiar [mg/m3]", "NDSCh = <NDSCH>", "<CH2> <UCH2>", "<KNDSCH2>"},
};

// PYLCADO and PYLCAST assess only kInhalable, while PYLDO and PYLST assess both fractions. PYLWL
// pairs kInhalable with a fibre row that reuses the respirable tokens <NDSR>, <CWR> and <KNDSR>.
const Indicator kInhalable{"Frakcja wdychalna Cw [mg/m3]", "NDS = <NDSC>", "<CWC> <UCWC>", "<KNDSC>"};
const Indicator kRespirable{"Frakcja respirabilna Cw [mg/m3]", "NDS = <NDSR>", "<CWR> <UCWR>", "<KNDSR>"};

// Appended after the exposure-time or confidence-interval descriptions of the dust domains. The
// respirable one appears only where that fraction is measured, in PYLDO and PYLST, and PYLWL has
// neither.
const Detail kSilicaInhalable{"ZAWARTOŚĆ WOLNEJ KRYSTALICZNEJ KRZEMIONKI WE FRAKCJI WDYCHALNEJ [%]", "<WKKCALKOWITY>"};
const Detail kSilicaRespirable{"ZAWARTOŚĆ WOLNEJ KRYSTALICZNEJ KRZEMIONKI WE FRAKCJI RESPIRABILNEJ [%]",
                               "<WKKRESPIRABILNY>"};

// Instruction-only lines for the dust masses. PYLCADO, PYLCAST and PYLWL take the inhalable line
// alone, while PYLDO and PYLST take both.
const std::vector<std::string> kMassLines = {"<MOC>, <MKC> - masa próbki, masa filtra z pyłem (frakcja wdychalna)",
                                             "<MOR>, <MKR> - masa próbki, masa filtra z pyłem (frakcja respirabilna)"};

// Each push_back fixes the order in which Domains and FindDomain walk the list. The tab codes
// shown are all distinct, so FindDomain's first match is the only one. After the list is built,
// one loop adds the explanations that depend on a domain's tab and shape.
std::vector<Domain> BuildDomains() {
    // Both details point at <RODZAJPYL> and differ only in label, so chemical and dust tables
    // explain the same token alike, through the shared table.
    const Detail chemical_agent{"Czynnik chemiczny:", "<RODZAJPYL>"};
    const Detail dust_kind{"Rodzaj pyłu:", "<RODZAJPYL>"};
    // Shared titles: CHEMDO, CHEMGT and CHEMST use chemical_title; PYLCADO and PYLCAST use
    // inhalable_title; PYLDO and PYLST use both_fractions_title; HALAS and HALASW use noise_title;
    // WEMT and WEMW use energy_title.
    const std::string_view chemical_title = "Wyniki pomiarów stężenia czynników chemicznych na stanowisku pracy.";
    const std::string_view inhalable_title = "Wyniki pomiarów stężenia frakcji wdychalnej pyłu na stanowisku pracy.";
    const std::string_view both_fractions_title =
        "Wyniki pomiarów stężenia frakcji wdychalnej i respirabilnej pyłu na stanowisku pracy.";
    const std::string_view noise_title = "Wyniki pomiarów hałasu na stanowisku pracy.";
    const std::string_view energy_title = "Wyniki pomiarów wydatku energetycznego na stanowisku pracy.";
    // Limit label shared by PYLCADO, PYLCAST, PYLDO and PYLST. PYLWL names a second, microscopic
    // limit and so writes its own label.
    const std::string_view gravimetric = "Granica oznaczalności analizy wagowej [mg]";

    // Concentration columns reused across the dust tabs. PYLWL takes only the inhalable one and
    // puts a fibre heading of its own over the same <STEZENIEXIR> token.
    const Column inhalable_conc{"Stężenie frakcji wdychalnej Xi [mg/m3]", "<STEZENIEXIC>", 3};
    const Column respirable_conc{"Stężenie frakcji respirabilnej Xi [mg/m3]", "<STEZENIEXIR>", 3};

    // Summary rows used by CHEMST only. Each row is a label with one token per measured fraction,
    // so PYLST writes its own rows with two tokens and PYLCAST with one.
    const std::vector<Summary> chemical_summary = {
        {"Czas trwania ekspozycji [min]", {"<CZASEXP>"}},
        {"Średnia logarytmiczna Xg,i [mg/m3]", {"<XGI> <UXGI>"}},
        {"Górna granica przedziału ufności GGi [mg/m3]", {"<GGI>"}},
        {"Dolna granica przedziału ufności DGi [mg/m3]", {"<DGI>"}},
    };

    // HALAS and HALASW share these five figure columns; their domains differ only in the strategy
    // detail and the first assessment label.
    const std::vector<Column> noise_cells = {
        {"Czas ekspozycji Te [min]", "<TEH>", 3},
        {"Równoważny poziom dźwięku LAeq,Te [dB]", "<WRH>", 5},
        {"Maksymalny poziom dźwięku LAmax [dB]", "<WMH>", 5},
        {"Szczytowy poziom dźwięku LCpeak [dB]", "<WPH>", 5},
        {"Udział w ekspozycji [%]", "<WUDH>", 3},
    };
    // Listed only in the instructions of HALAS and HALASW. The <WI16K> there has no table entry
    // and is answered by Explanation's "<WI" rule.
    const std::vector<std::string> noise_lines = {
        "<WYPOMMH>, <WYPOMPH> - cząstkowe wyniki pomiarów wartości maksymalnej i szczytowej",
        "<WI16K> - wynik pomiaru hałasu w paśmie 16 kHz"};
    // Builds the noise assessment around the one label that differs: the first row names daily
    // exposure for HALAS and weekly exposure for HALASW, and the maximum and peak rows are the
    // same for both.
    auto noise_assessment = [](std::string_view exposure_name) {
        return Occupational({{exposure_name, "85", "<LEX8> <ULEX8>", "<KLX8>"},
                             {"Maksymalny poziom LAmax [dB]", "115", "<LMAX> <ULMAX>", "<KLMAX>"},
                             {"Szczytowy poziom LCpeak [dB]", "135", "<LPIK> <ULPIK>", "<KLPIK>"}});
    };

    // Clothing details shared by the thermal domains. MIKZI uses them as they are, MIKGO puts four
    // details before them, and MIKUM adds the metabolic rate after them.
    const std::vector<Detail> clothing = {{"ODZIEŻ", "<ODZIEZOPIS>, izolacyjność Icl = <CLO> clo"},
                                          {"RUCH POWIETRZA", "<RUCHPOWIETRZA>"}};
    // Five columns common to MIKGO and MIKUM, each extended with its own indices further down.
    // MIKZI lists its columns in full, because its time token is <CZASZH> and it has no
    // globe-temperature column.
    const std::vector<Column> climate_cells = {
        {"Czas [min]", "<TIPOB>", 2}, {"ta [°C]", "<TASR>", 2},  {"tg [°C]", "<TGSR>", 2},
        {"RH [%]", "<RHSR>", 2},      {"va [m/s]", "<VASR>", 2},
    };

    std::vector<Domain> d;

    // CHEMDO and CHEMST share columns and limits. CHEMDO has no Lp. column and no summary and
    // gives the exposure time as an assessment description, while CHEMST carries that time in its
    // summary rows.
    d.push_back(Domain{
        .tab = "CHEMDO",
        .title = chemical_title,
        .details = {chemical_agent},
        .shape = Shape::kSamples,
        .lead = {kActivity},
        .cells = {kSampleNo, kSamplingTime, {"Stężenie Xi [mg/m3]", "<STEZENIEXI>", 3}},
        .limit_label = "Granica oznaczalności [mg]",
        .limits = {"<OZNACZALNOSC>"},
        .assessment = Occupational(kChemicalIndicators, {{"CZAS EKSPOZYCJI [min]", "<CZASEXP>"}}),
        .instruction_only = {"<OZNACZALNOSCM> - granica oznaczalności w mg/m3"},
    });
    // The only kUnmergedSamples domain here. It reports a ppm limit and a short-term row, and the
    // loop at the end gives it two own explanations, for <OZNACZALNOSC> and <TIPOB>.
    d.push_back(Domain{
        .tab = "CHEMGT",
        .title = chemical_title,
        .details = {chemical_agent},
        .shape = Shape::kUnmergedSamples,
        .lead = {kLp, kActivity},
        .cells = {{"Czas narażenia [min]", "<TIPOB>", 2},
                  {"Stężenie [mg/m3]", "<STEZENIEXI>", 2},
                  {"Xg,i [mg/m3]", "<XGI> <UXGI>", 3},
                  {"GGi [mg/m3]", "<GGI>", 2},
                  {"DGi [mg/m3]", "<DGI>", 2}},
        .limit_label = "Granica oznaczalności [ppm]",
        .limits = {"<OZNACZALNOSC>"},
        .short_term = {"Do oceny z NDSCh", {"<CH1> <UCH1>"}},
        .assessment = Occupational({kChemicalIndicators[0], kChemicalIndicators[1]}),
    });
    // Same columns and limits as CHEMDO, plus Lp. and chemical_summary. Its assessment has no
    // descriptions, since the exposure time stands in the summary.
    d.push_back(Domain{
        .tab = "CHEMST",
        .title = chemical_title,
        .details = {chemical_agent},
        .shape = Shape::kSamples,
        .lead = {kLp, kActivity},
        .cells = {kSampleNo, kSamplingTime, {"Stężenie Xi [mg/m3]", "<STEZENIEXI>", 3}},
        .limit_label = "Granica oznaczalności [mg]",
        .limits = {"<OZNACZALNOSC>"},
        .summary = chemical_summary,
        .assessment = Occupational(kChemicalIndicators),
    });
    // Neither vibration domain sets details or shape, so both keep the Domain defaults. Each DRGMI
    // cell holds a left-hand line and then a right-hand line, in the order the "Ręka" cell gives.
    d.push_back(Domain{
        .tab = "DRGMI",
        .title = "Wyniki pomiarów drgań mechanicznych działających na organizm przez kończyny górne.",
        .lead = {kLp, {"Czynność / narzędzie", "<CZYNNOSCH>", 5}},
        .cells = {{"Ręka", "lewa\nprawa", 2},
                  {"Lokalizacja przetwornika", "<LOKALIZACJAL>\n<LOKALIZACJAP>", 5},
                  {"Czas ekspozycji [min]", "<TERL>\n<TERP>", 3},
                  {"ahwx [m/s2]", "<AXL>\n<AXP>", 2},
                  {"ahwy [m/s2]", "<AYL>\n<AYP>", 2},
                  {"ahwz [m/s2]", "<AZL>\n<AZP>", 2},
                  {"ahv [m/s2]", "<AVL> <UAVL>\n<AVP> <UAVP>", 3}},
        .assessment = Occupational({{"A(8) ręka lewa [m/s2]", "2,8", "<A8VL> <UA8VL>", "<KA8VL>"},
                                    {"A(8) ręka prawa [m/s2]", "2,8", "<A8VP> <UA8VP>", "<KA8VP>"},
                                    {"A(30) ręka lewa [m/s2]", "11,2", "<A30VL> <UA30VL>", "<KA30VL>"},
                                    {"A(30) ręka prawa [m/s2]", "11,2", "<A30VP> <UA30VP>", "<KA30VP>"}}),
        .instruction_only = {"<AXIRL>, <AYIRL>, <AZIRL> - wyniki pojedynczych pomiarów, ręka lewa",
                             "<AXIRP>, <AYIRP>, <AZIRP> - wyniki pojedynczych pomiarów, ręka prawa"},
    });
    // Three per-axis A(8) rows, one overall A(8) row and A(30). Per-axis tokens such as <A8HX>,
    // <UA8HX> and <KA8HX> have no table entry and fall to Explanation's prefix rules; the shared
    // table names only <A8H> and <A30H>.
    d.push_back(Domain{
        .tab = "DRGOG",
        .title = "Wyniki pomiarów drgań mechanicznych o ogólnym działaniu na organizm.",
        .lead = {kLp, {"Czynność / maszyna", "<CZYNNOSCH>", 5}},
        .cells = {{"Lokalizacja pomiaru", "<LOKALIZACJA>", 5},
                  {"Czas ekspozycji [min]", "<TIPOB>", 3},
                  {"awx [m/s2]", "<AX> <UAX>", 3},
                  {"awy [m/s2]", "<AY> <UAY>", 3},
                  {"awz [m/s2]", "<AZ> <UAZ>", 3}},
        .assessment = Occupational({{"A(8) w osi x [m/s2]", "0,8", "<A8HX> <UA8HX>", "<KA8HX>"},
                                    {"A(8) w osi y [m/s2]", "0,8", "<A8HY> <UA8HY>", "<KA8HY>"},
                                    {"A(8) w osi z [m/s2]", "0,8", "<A8HZ> <UA8HZ>", "<KA8HZ>"},
                                    {"A(8) [m/s2]", "0,8", "<A8H> <UA8H>", "<KA8H>"},
                                    {"A(30) [m/s2]", "3,2", "<A30H> <UA30H>", "<KA30H>"}}),
        .instruction_only = {"<AXI>, <AYI>, <AZI> - wyniki pojedynczych pomiarów przyspieszenia drgań w osiach x, y, z",
                             "<EA8H> - ekspozycja dzienna"},
    });
    // The strategy is fixed description text rather than a token; HALASW below changes only this
    // text and the first assessment label.
    d.push_back(Domain{
        .tab = "HALAS",
        .title = noise_title,
        .details = {{"Strategia pomiarowa:", "Strategia 1 – Pomiary z podziałem na czynności"}},
        .lead = {kNarrowLp, {"Czynność", "<CZYNNOSCH>", 7}},
        .cells = noise_cells,
        .assessment = noise_assessment("Poziom ekspozycji LEX,8h [dB]"),
        .instruction_only = noise_lines,
    });
    d.push_back(Domain{
        .tab = "HALASW",
        .title = noise_title,
        .details = {{"Strategia pomiarowa:",
                     "Strategia 1 – Pomiary z podziałem na czynności (ocena ekspozycji tygodniowej)"}},
        .lead = {kNarrowLp, {"Czynność", "<CZYNNOSCH>", 7}},
        .cells = noise_cells,
        .assessment = noise_assessment("Poziom ekspozycji tygodniowej LEX,W [dB]"),
        .instruction_only = noise_lines,
    });
    {
        // MIKGO's columns are the five shared climate columns plus five WBGT columns, so ten
        // figure columns follow Lp. and the wider activity column.
        std::vector<Column> cells = climate_cells;
        cells.push_back({"tnw [°C]", "<TNWSR>", 2});
        cells.push_back({"M [W]", "<METABOLIZMI>", 2});
        cells.push_back({"WBGT [°C]", "<WBGTI> <UWBGTI>", 3});
        cells.push_back({"CAV [°C]", "<CAVI>", 2});
        cells.push_back({"WBGTeff [°C]", "<WBGTEFFI>", 3});
        std::vector<Detail> descriptions = clothing;
        // Inserted at the front, so the acclimatisation, uniformity, sunshine and reference-time
        // details come before ODZIEŻ and RUCH POWIETRZA.
        descriptions.insert(descriptions.begin(), {{"OSOBA ZAAKLIMATYZOWANA", "<OSOBAZAAKLIMATYZOWANA>"},
                                                   {"ŚRODOWISKO JEDNORODNE", "<SRODOWISKOJEDNORODNE>"},
                                                   {"NASŁONECZNIENIE", "<NASLONECZNIENIE>"},
                                                   {"CZAS ODNIESIENIA [min]", "<CZASODNIESIENIA>"}});
        // WBGT and WBGTeff share the <WBGTODNIESIENIA> criterion, while the metabolic rate and the
        // permissible working time have none.
        d.push_back(Domain{
            .tab = "MIKGO",
            .title = "Wyniki pomiarów obciążenia termicznego WBGT na stanowisku pracy.",
            .lead = {kLp, kManyColumnsActivity},
            .cells = cells,
            .assessment =
                WithoutMultiple(Occupational({{"Wskaźnik WBGT [°C]", "<WBGTODNIESIENIA>", "<WBGT> <UWBGT>", ""},
                                              {"Efektywny wskaźnik WBGTeff [°C]", "<WBGTODNIESIENIA>", "<WBGTEFF>", ""},
                                              {"Tempo metabolizmu M [W]", "", "<METABOLIZM>", ""},
                                              {"Dopuszczalny czas pracy [min]", "", "<TDOP>", ""}},
                                             descriptions)),
            .instruction_only = {"<WBGTGI>, <WBGTBI>, <WBGTKI> - WBGT na wysokości głowy, brzucha i kostek",
                                 "<TAGI>, <TABI>, <TAKI> - temperatura powietrza na wysokości głowy, brzucha i kostek",
                                 "<TGGI>, <TGBI>, <TGKI> - temperatura poczerniałej kuli",
                                 "<TNWGI>, <TNWBI>, <TNWKI> - temperatura naturalna termometru wilgotnego",
                                 "<RHGI>, <RHBI>, <RHKI> - wilgotność względna powietrza",
                                 "<VAGI>, <VABI>, <VAKI> - prędkość przepływu powietrza",
                                 "<METI> - tempo metabolizmu czynności"},
        });
    }
    {
        // MIKUM's columns are the five climate columns plus metabolic rate in W/m2, PMV and PPD,
        // eight in all.
        std::vector<Column> cells = climate_cells;
        cells.push_back({"M [W/m2]", "<METABOLIZMI>", 2});
        cells.push_back({"PMV", "<PMVI>", 2});
        cells.push_back({"PPD [%]", "<PPDI>", 2});
        std::vector<Detail> descriptions = clothing;
        // Appended, so the metabolic rate follows the clothing and air-movement details.
        descriptions.push_back({"TEMPO METABOLIZMU [W/m2]", "<METABOLIZM>"});
        // Built directly rather than through Occupational, so tab_podstawa keeps its default. The
        // multiple heading is set empty in place, since neither row carries a multiple token.
        d.push_back(Domain{
            .tab = "MIKUM",
            .title = "Wyniki pomiarów komfortu termicznego na stanowisku pracy.",
            .lead = {kLp, kManyColumnsActivity},
            .cells = cells,
            .assessment = Assessment{.heading = "OCENA KOMFORTU TERMICZNEGO Z ZASTOSOWANIEM WSKAŹNIKÓW PMV I PPD",
                                     .norm_head = "Zakres komfortu termicznego",
                                     .exposure_head = "Wynik pomiaru",
                                     .multiple_head = "",
                                     .indicators = {{"PMV", "od -0,7 do +0,7", "<PMV> <UPMV>", ""},
                                                    {"PPD [%]", "poniżej 10", "<PPD> <UPPD>", ""}},
                                     .descriptions = descriptions},
            .instruction_only = {"<TOSRI>, <TRSRI>, <VARSRI> - temperatura operacyjna, średnia temperatura "
                                 "promieniowania, względna prędkość powietrza",
                                 "<VAR> - względna prędkość przepływu powietrza", "<UPMVI>, <UPPDI> - niepewność",
                                 "<PDAI>, <PDRI>, <DRI> - odsetek niezadowolonych z przeciągu"},
        });
    }
    // Passes clothing unchanged as descriptions and drops the multiple heading through
    // WithoutMultiple; only the tWC row carries a criterion.
    d.push_back(Domain{
        .tab = "MIKZI",
        .title = "Wyniki pomiarów stresu termicznego wynikającego z ekspozycji na środowiska zimne.",
        .lead = {kLp, kManyColumnsActivity},
        .cells = {{"Czas [min]", "<CZASZH>", 2},
                  {"ta [°C]", "<TASR>", 2},
                  {"RH [%]", "<RHSR>", 2},
                  {"va [m/s]", "<VASR>", 2},
                  {"M [W/m2]", "<METABOLIZMI>", 2},
                  {"Icl [clo]", "<ICLM>", 2},
                  {"IREQmin [clo]", "<IREQ1M> <UIREQ1M>", 3},
                  {"IREQneutral [clo]", "<IREQN> <UIREQN>", 3}},
        .assessment =
            WithoutMultiple(Occupational({{"IREQmin [m2·K/W]", "", "<IREQ2M> <UIREQ2M>", ""},
                                          {"IREQneutral [m2·K/W]", "", "<IREQN2J> <UIREQN2J>", ""},
                                          {"Temperatura chłodu powietrza tWC [°C]", "Do - 59", "<TWC> <UTWC>", ""}},
                                         clothing)),
        .instruction_only = {"<ICLN> - wymagana izolacyjność odzieży"},
    });
    // Each cell here holds one line over another, for example the average illuminance over its
    // uncertainty, and the requirements cell holds four. Like OSWEW, it sets has_assessment to
    // false.
    d.push_back(Domain{
        .tab = "OSW",
        .title = "Wyniki pomiarów oświetlenia elektrycznego na stanowisku pracy.",
        .details = {{"Pomieszczenie:", "<BADANEPOMIESZCZENIE>"}, {"Rodzaj oświetlenia:", "<RODZAJOSW>"}},
        .lead = {kLp, {"Czynność / miejsce pomiaru", "<CZYNNOSCH>\n<MIEJSCEBADOSW>", 7}},
        // The requirements stand in one column that names the standard they come from, each value with its symbol:
        // two columns of bare figures, one headed only "Wg PN", left the reader to guess which is which.
        .cells = {{"Płaszczyzna pomiarowa", "<RODZAJPLAN>", 7},
                  {"Oświetlenie ogólne / miejscowe", "<OSWIETLENIEOGOLNE>\n<OSWOETLENIEMIEJSCOWE>", 4},
                  {"Eśr [lx]", "<ESR>\n<UESR>", 3},
                  {"Emin [lx]", "<EMIN>\n<UEMIN>", 3},
                  {"Uo", "<RSR>\n<URSR>", 3},
                  {"Wymagania\nPN-EN 12464-1", "Em = <ENDN> lx\nUo = <RNDN>\nEśr = <ESRPN> lx\nEmin = <EMINPN> lx", 6},
                  {"Ocena Em / Uo", "<EOCENA>\n<ROCENA>", 3}},
        .has_assessment = false,
        .instruction_only = {"<EMAX>, <EPOMIAR> - natężenie maksymalne, wyniki pojedynczych pomiarów",
                             "<ESRNORMA>, <EMINNORMA>, <NORMAOSW> - wymagania normy",
                             "<WSKAZNIKRA> - wskaźnik oddawania barw Ra"},
    });
    // Its lead is kLp alone; the measurement point gets a cell of its own with a share of 8.
    d.push_back(Domain{
        .tab = "OSWEW",
        .title = "Wyniki pomiarów awaryjnego oświetlenia ewakuacyjnego.",
        // The host fills no verdict for a point of emergency lighting: none of its names holds one, and the
        // lighting table's <EOCENA> would bring in a verdict on workplace lighting. So the table has no column for
        // TAK or NIE; each result stands over its requirement ("wymagane: ..."), for the reader to compare, and the
        // legend explains that word.
        .details = {{"Pomieszczenie:", "<BADANEPOMIESZCZENIE>"}},
        .lead = {kLp},
        .cells = {{"Punkt pomiarowy", "<PUNKTOE>", 8},
                  {"Eśr [lx]", "<ESROE>", 3},
                  {"E na drodze ewakuacyjnej [lx]", "<EDEOE> <UEDEOE>\nwymagane: <EDEPN>", 4},
                  {"E w miejscu sprzętu [lx]", "<EIOE>\nwymagane: <EIPN>", 4},
                  {"Czas zadziałania [s]", "<CZASZADZIALANIA>", 3},
                  {"Czas działania [h]", "<CZASSTOSOWANIA>", 3}},
        .has_assessment = false,
        .instruction_only = {"<TOP>, <RAOPR>, <UWAGIOPR> - opis opraw", "<UESROE> - niepewność",
                             "<EDENORMA> - wymagane natężenie oświetlenia na drodze ewakuacyjnej"},
    });
    // PYLCADO and PYLCAST, like PYLDO and PYLST below, differ as CHEMDO and CHEMST do. The ST tab
    // adds Lp., summary rows and confidence-interval descriptions, while the DO tab gives only the
    // exposure time.
    d.push_back(Domain{
        .tab = "PYLCADO",
        .title = inhalable_title,
        .details = {dust_kind},
        .shape = Shape::kSamples,
        .lead = {kActivity},
        .cells = {kSampleNo, kSamplingTime, inhalable_conc},
        .limit_label = gravimetric,
        .limits = {"<OZNACZALNOSC>"},
        .assessment = Occupational({kInhalable}, {{"CZAS EKSPOZYCJI [min]", "<CZASEXPC>"}, kSilicaInhalable}),
        .instruction_only = {kMassLines[0]},
    });
    // Its summary tokens are the inhalable-fraction forms, one per row, and its descriptions give
    // the Cw confidence interval instead of the exposure time.
    d.push_back(Domain{
        .tab = "PYLCAST",
        .title = inhalable_title,
        .details = {dust_kind},
        .shape = Shape::kSamples,
        .lead = {kLp, kActivity},
        .cells = {kSampleNo, kSamplingTime, inhalable_conc},
        .limit_label = gravimetric,
        .limits = {"<OZNACZALNOSC>"},
        .summary = {{"Czas trwania ekspozycji [min]", {"<CZASEXPC>"}},
                    {"Średnia logarytmiczna Xg,i [mg/m3]", {"<XGIC>"}},
                    {"Górna granica przedziału ufności GGi [mg/m3]", {"<GGIC>"}},
                    {"Dolna granica przedziału ufności DGi [mg/m3]", {"<DGIC>"}}},
        .assessment = Occupational({kInhalable}, {{"PRZEDZIAŁ UFNOŚCI Cw [mg/m3]", "<DGWC>–<GGWC>"}, kSilicaInhalable}),
        .instruction_only = {kMassLines[0]},
    });
    // The exposure times of both fractions share one description value.
    d.push_back(Domain{
        .tab = "PYLDO",
        .title = both_fractions_title,
        .details = {dust_kind},
        .shape = Shape::kSamples,
        .lead = {kActivity},
        .cells = {kSampleNo, kSamplingTime, inhalable_conc, respirable_conc},
        .limit_label = gravimetric,
        .limits = {"<OZNACZALNOSC>"},
        .assessment = Occupational({kInhalable, kRespirable}, {{"CZAS EKSPOZYCJI [min]",
                                                                "<CZASEXPC> (frakcja wdychalna), <CZASEXPR> "
                                                                "(frakcja respirabilna)"},
                                                               kSilicaInhalable,
                                                               kSilicaRespirable}),
        .instruction_only = kMassLines,
    });
    // Each summary row lists the inhalable token first, then the respirable one.
    d.push_back(Domain{
        .tab = "PYLST",
        .title = both_fractions_title,
        .details = {dust_kind},
        .shape = Shape::kSamples,
        .lead = {kLp, kActivity},
        .cells = {kSampleNo, kSamplingTime, inhalable_conc, respirable_conc},
        .limit_label = gravimetric,
        .limits = {"<OZNACZALNOSC>"},
        .summary = {{"Czas trwania ekspozycji [min]", {"<CZASEXPC>", "<CZASEXPR>"}},
                    {"Średnia logarytmiczna Xg,i [mg/m3]", {"<XGIC>", "<XGIR>"}},
                    {"Górna granica przedziału ufności GGi [mg/m3]", {"<GGIC>", "<GGIR>"}},
                    {"Dolna granica przedziału ufności DGi [mg/m3]", {"<DGIC>", "<DGIR>"}}},
        .assessment = Occupational({kInhalable, kRespirable},
                                   {{"PRZEDZIAŁ UFNOŚCI Cw FRAKCJI WDYCHALNEJ [mg/m3]", "<DGWC>–<GGWC>"},
                                    {"PRZEDZIAŁ UFNOŚCI Cw FRAKCJI RESPIRABILNEJ [mg/m3]", "<DGWR>–<GGWR>"},
                                    kSilicaInhalable,
                                    kSilicaRespirable}),
        .instruction_only = kMassLines,
    });
    // Two limit tokens sit under one label, gravimetric then microscopic, for the two analyses
    // this tab combines.
    d.push_back(Domain{
        .tab = "PYLWL",
        .title = "Wyniki pomiarów stężenia frakcji wdychalnej i włókien respirabilnych pyłu na stanowisku pracy.",
        .details = {dust_kind},
        .shape = Shape::kSamples,
        .lead = {kActivity},
        .cells = {kSampleNo,
                  kSamplingTime,
                  inhalable_conc,
                  {"Stężenie włókien respirabilnych [wł./cm3]", "<STEZENIEXIR>", 3}},
        .limit_label = "Granica oznaczalności analizy wagowej [mg] i mikroskopowej [wł./mm2]",
        .limits = {"<OZNACZALNOSC>", "<OZNACZALNOSCW>"},
        .assessment =
            Occupational({kInhalable, {"Włókna respirabilne Cw [wł./cm3]", "NDS = <NDSR>", "<CWR> <UCWR>", "<KNDSR>"}},
                         {{"CZAS EKSPOZYCJI [min]", "<CZASEXPC>"}}),
        .instruction_only = {kMassLines[0], "<LWLR> - liczba włókien respirabilnych"},
    });
    // Seven figure columns with shares of 5 or 6 stand beside the activity's 8, and the assessment
    // is Heaviness without descriptions.
    d.push_back(Domain{
        .tab = "WEMT",
        .title = energy_title,
        .details = {{"Metoda:", "Metoda tablicowa według składowych pracy"}},
        // An activity is described in a sentence: its column takes the room for it in two or three lines, the
        // figures' columns what their headings need in three.
        .lead = {kLp, {"Czynność", "<CZYNNOSCH>", 8}},
        .cells = {{"Czas trwania czynności [min]", "<TIPOB>", 6},
                  {"Pozycja ciała", "<POSTAWA>", 5},
                  {"Wydatek dla pozycji [kJ/min]", "<MPI>", 5},
                  {"Rodzaj pracy", "<MIESNIE>", 5},
                  {"Wydatek dla rodzaju pracy [kJ/min]", "<MMI>", 6},
                  {"Wydatek energetyczny brutto [kJ]", "<WEJB> <UWEJB>", 6},
                  {"Wydatek energetyczny netto [kJ]", "<WEJN> <UWEJN>", 6}},
        .assessment = Heaviness({}),
    });
    // Only three figure columns; the worker's data stand as descriptions of the heaviness
    // assessment.
    d.push_back(Domain{
        .tab = "WEMW",
        .title = energy_title,
        .details = {{"Metoda:", "Metoda wentylacji płuc"}},
        .lead = {kLp, kActivity},
        .cells = {{"Czas trwania czynności [min]", "<TIPOB>", 2},
                  {"Wydatek energetyczny brutto [kJ/min]", "<METB> <UMETB>", 3},
                  {"Wydatek energetyczny netto [kJ/min]", "<METN> <UMETN>", 3}},
        .assessment = Heaviness({{"PŁEĆ", "<PLEC>"},
                                 {"WIEK [lata]", "<WIEK>"},
                                 {"MASA CIAŁA [kg]", "<MASACIALA>"},
                                 {"WZROST [cm]", "<WZROST>"}}),
    });
    // Where nothing is sampled, the time column is the activity's exposure time; the gas meters read in ppm.
    for (Domain& domain : d) {
        // Explanation(token, domain) reads own_explanations before the shared table, so this entry
        // replaces the mg wording for <OZNACZALNOSC> in CHEMGT only.
        if (domain.tab == "CHEMGT")
            domain.own_explanations.push_back({"<OZNACZALNOSC>", "granica oznaczalności w ppm"});
        // CHEMGT is kUnmergedSamples, so it collects this entry as well, after its ppm one. A
        // kSamples domain such as CHEMDO keeps the shared sampling-time wording.
        if (domain.shape != Shape::kSamples)
            domain.own_explanations.push_back({"<TIPOB>", "czas narażenia dla czynności"});
    }
    return d;
}

}  // namespace

// Built on the first call and kept for the program's life, so the references and pointers handed
// out by Domains and FindDomain stay valid.
const std::vector<Domain>& Domains() {
    static const std::vector<Domain> kDomains = BuildDomains();
    return kDomains;
}

// Linear scan by tab code. The pointer returned points into the static list, and an unknown code
// returns nullptr.
const Domain* FindDomain(std::string_view tab) {
    for (const Domain& d : Domains()) {
        if (d.tab == tab)
            return &d;
    }
    return nullptr;
}

// Eleven columns for octave-band noise: the activity number <LPDO>, nine band tokens, and a
// closing "Hz"/"dB" column with share 1. The band tokens have no table entry, so Explanation
// answers them through its "<WI" rule.
const std::vector<Column>& OctaveBandColumns() {
    static const std::vector<Column> kColumns = {
        {"Lp. czynności", "<LPDO>", 2}, {"31,5", "<WI31>", 2}, {"63", "<WI63>", 2},   {"125", "<WI125>", 2},
        {"250", "<WI250>", 2},          {"500", "<WI500>", 2}, {"1000", "<WI1K>", 2}, {"2000", "<WI2K>", 2},
        {"4000", "<WI4K>", 2},          {"8000", "<WI8K>", 2}, {"Hz", "dB", 1},
    };
    return kColumns;
}

// Six columns describing luminaires; each of their tokens has an entry in the shared explanation
// table.
const std::vector<Column>& LuminaireColumns() {
    static const std::vector<Column> kColumns = {
        {"Lp.", "<LPO>", 1},
        {"Rodzaj oprawy", "<RODZOPRAWY>", 7},
        {"Sposób zawieszenia", "<SPOSOBZAWIESZENIA>", 5},
        {"Wysokość zawieszenia [m]", "<WYSOPR>", 3},
        {"Liczba opraw", "<ILOSCOPR>", 2},
        {"Oprawy nieczynne", "<NIECZYNNECHOPR>", 2},
    };
    return kColumns;
}

// The first own_explanations entry whose label equals the token wins; with none, it falls back to
// the domain-free overload. For example, CHEMGT's "<TIPOB>" gives its own exposure-time wording,
// while "<LP>" falls through to "liczba porządkowa".
std::string_view Explanation(std::string_view token, const Domain& domain) {
    for (const Detail& own : domain.own_explanations) {
        if (own.label == token)
            return own.value;
    }
    return Explanation(token);
}

// Lookup order is an exact match in the map, then prefix rules in a fixed order; a token that
// matches none gives an empty view. The map is built once, on the first call.
std::string_view Explanation(std::string_view token) {
    static const std::map<std::string_view, std::string_view> kExplanations = {
        {"<NRTABELI>", "numer tabeli"},
        {"<KLIENTNAZWAH>", "nazwa klienta"},
        {"<MIEJSCEBADANH>", "miejsce badań"},
        {"<STANOWISKOH>", "stanowisko pracy"},
        {"<DATABADANH>", "data wykonania pomiarów"},
        {"<DATAOBLICZENH>", "data wykonania obliczeń"},
        {"<PODWYKONASTWOH>", "informacja o podwykonawstwie"},
        {"<LP>", "liczba porządkowa"},
        {"<CZYNNOSCH>", "badana czynność zawodowa"},
        {"<WSPROZH>", "współczynnik rozszerzenia K"},
        {"<<<TabPodstawa>>>", "identyfikator z pliku Zwroty.ini"},
        {"<OPISPOMH>", "opis pomieszczenia"},
        {"<PROCESYPRACYH>", "proces pracy"},
        {"<SYSTEMPRACYH>", "system pracy"},
        {"<TZMIANYH>", "czas trwania zmiany roboczej w minutach"},
        {"<LICZEBNOSCH>", "liczba pracowników na stanowisku"},
        {"<URZODZENIAH>", "maszyny i urządzenia"},
        {"<OCHRONYZBIOROWEH>", "środki ochrony zbiorowej"},
        {"<OCHRONYINDYWH>", "środki ochrony indywidualnej"},
        {"<WARUNKIMETEOH>", "warunki podczas badań"},
        // chemical agents and dust
        {"<RODZAJPYL>", "rodzaj czynnika chemicznego"},
        {"<NRPROBKI>", "numer próbki"},
        {"<TIPOB>", "czas pobierania próbki"},
        {"<OZNACZALNOSC>", "granica oznaczalności w mg"},
        {"<OZNACZALNOSCW>", "granica oznaczalności mikroskopowej w wł./mm2"},
        {"<STEZENIEXI>", "stężenie w próbce"},
        {"<STEZENIEXIC>", "stężenie frakcji wdychalnej w próbce"},
        {"<STEZENIEXIR>", "stężenie frakcji respirabilnej w próbce"},
        {"<CZASEXP>", "czas trwania ekspozycji"},
        {"<CZASEXPC>", "czas trwania ekspozycji, frakcja wdychalna"},
        {"<CZASEXPR>", "czas trwania ekspozycji, frakcja respirabilna"},
        {"<XGI>", "średnia logarytmiczna"},
        {"<XGIC>", "średnia logarytmiczna, frakcja wdychalna"},
        {"<XGIR>", "średnia logarytmiczna, frakcja respirabilna"},
        {"<GGI>", "górna granica przedziału ufności"},
        {"<GGIC>", "górna granica przedziału ufności, frakcja wdychalna"},
        {"<GGIR>", "górna granica przedziału ufności, frakcja respirabilna"},
        {"<DGI>", "dolna granica przedziału ufności"},
        {"<DGIC>", "dolna granica przedziału ufności, frakcja wdychalna"},
        {"<DGIR>", "dolna granica przedziału ufności, frakcja respirabilna"},
        {"<GGWC>", "górna granica przedziału ufności Cw, frakcja wdychalna"},
        {"<DGWC>", "dolna granica przedziału ufności Cw, frakcja wdychalna"},
        {"<GGWR>", "górna granica przedziału ufności Cw, frakcja respirabilna"},
        {"<DGWR>", "dolna granica przedziału ufności Cw, frakcja respirabilna"},
        {"<CW>", "stężenie średnie ważone"},
        {"<CWC>", "stężenie średnie ważone frakcji wdychalnej"},
        {"<CWR>", "stężenie średnie ważone frakcji respirabilnej"},
        {"<CH1>", "stężenie chwilowe"},
        {"<CH2>", "stężenie chwilowe, drugi pomiar"},
        {"<NDS>", "najwyższe dopuszczalne stężenie"},
        {"<NDSCH>", "najwyższe dopuszczalne stężenie chwilowe"},
        {"<NDSC>", "najwyższe dopuszczalne stężenie frakcji wdychalnej"},
        {"<NDSR>", "najwyższe dopuszczalne stężenie frakcji respirabilnej"},
        {"<KNDS>", "krotność NDS"},
        {"<KNDSC>", "krotność NDS frakcji wdychalnej"},
        {"<KNDSR>", "krotność NDS frakcji respirabilnej"},
        {"<KNDSCH1>", "krotność NDSCh"},
        {"<KNDSCH2>", "krotność NDSCh, drugi pomiar"},
        {"<WKKCALKOWITY>", "zawartość wolnej krystalicznej krzemionki we frakcji wdychalnej"},
        {"<WKKRESPIRABILNY>", "zawartość wolnej krystalicznej krzemionki we frakcji respirabilnej"},
        // vibration
        {"<AX>", "średnia wartość przyspieszenia drgań"},
        {"<AY>", "średnia wartość przyspieszenia drgań"},
        {"<AZ>", "średnia wartość przyspieszenia drgań"},
        {"<AVL>", "suma wektorowa przyspieszeń drgań, ręka lewa"},
        {"<AVP>", "suma wektorowa przyspieszeń drgań, ręka prawa"},
        {"<LOKALIZACJA>", "lokalizacja pomiaru"},
        {"<LOKALIZACJAL>", "lokalizacja przetwornika, ręka lewa"},
        {"<LOKALIZACJAP>", "lokalizacja przetwornika, ręka prawa"},
        {"<TERL>", "czas ekspozycji, ręka lewa"},
        {"<TERP>", "czas ekspozycji, ręka prawa"},
        {"<A8H>", "dzienna ekspozycja A(8)"},
        {"<A30H>", "ekspozycja krótkotrwała A(30)"},
        {"<A8VL>", "dzienna ekspozycja A(8), ręka lewa"},
        {"<A8VP>", "dzienna ekspozycja A(8), ręka prawa"},
        {"<A30VL>", "ekspozycja krótkotrwała A(30), ręka lewa"},
        {"<A30VP>", "ekspozycja krótkotrwała A(30), ręka prawa"},
        // noise
        {"<TEH>", "czas ekspozycji na hałas"},
        {"<WRH>", "średnia równoważna"},
        {"<WMH>", "maksymalna"},
        {"<WPH>", "szczytowa"},
        {"<WUDH>", "udział"},
        {"<WYPOMRH>", "cząstkowe wyniki pomiarów wartości równoważnej"},
        {"<LPDO>", "punkt w tabeli z czynnościami"},
        {"<LEX8>", "poziom ekspozycji na hałas"},
        {"<LMAX>", "maksymalny poziom dźwięku A"},
        {"<LPIK>", "szczytowy poziom dźwięku C"},
        {"<KLX8>", "krotność wartości dopuszczalnej poziomu ekspozycji"},
        {"<KLMAX>", "krotność wartości dopuszczalnej poziomu maksymalnego"},
        {"<KLPIK>", "krotność wartości dopuszczalnej poziomu szczytowego"},
        // thermal environments
        {"<TASR>", "średnia temperatura powietrza"},
        {"<TGSR>", "średnia temperatura poczerniałej kuli"},
        {"<TNWSR>", "średnia temperatura naturalna termometru wilgotnego"},
        {"<RHSR>", "średnia wilgotność względna powietrza"},
        {"<VASR>", "średnia prędkość przepływu powietrza"},
        {"<METABOLIZMI>", "tempo metabolizmu czynności"},
        {"<METABOLIZM>", "tempo metabolizmu"},
        {"<WBGTI>", "wskaźnik WBGT czynności"},
        {"<WBGT>", "wskaźnik WBGT"},
        {"<CAVI>", "poprawka na odzież"},
        {"<WBGTEFFI>", "efektywny wskaźnik WBGT czynności"},
        {"<WBGTEFF>", "efektywny wskaźnik WBGT"},
        {"<WBGTODNIESIENIA>", "wartość odniesienia wskaźnika WBGT"},
        {"<TDOP>", "dopuszczalny czas pracy"},
        {"<CZASODNIESIENIA>", "czas odniesienia"},
        {"<PMVI>", "wskaźnik PMV czynności"},
        {"<PPDI>", "wskaźnik PPD czynności"},
        {"<PMV>", "wskaźnik PMV"},
        {"<PPD>", "wskaźnik PPD"},
        {"<CLO>", "izolacyjność odzieży"},
        {"<ICLM>", "izolacyjność odzieży"},
        {"<ODZIEZOPIS>", "opis odzieży"},
        {"<IREQ1M>", "wymagana izolacyjność odzieży IREQmin w clo"},
        {"<IREQ2M>", "wymagana izolacyjność odzieży IREQmin w m2·K/W"},
        {"<IREQN>", "wymagana izolacyjność odzieży IREQneutral w clo"},
        {"<IREQN2J>", "wymagana izolacyjność odzieży IREQneutral w m2·K/W"},
        {"<TWC>", "temperatura chłodu powietrza"},
        {"<CZASZH>", "czas ekspozycji"},
        // lighting
        {"<BADANEPOMIESZCZENIE>", "badane pomieszczenie"},
        {"<RODZAJOSW>", "rodzaj oświetlenia"},
        {"<MIEJSCEBADOSW>", "miejsce pomiaru"},
        {"<RODZAJPLAN>", "płaszczyzna pomiarowa"},
        {"<ESR>", "średnie natężenie oświetlenia"},
        {"<EMIN>", "minimalne natężenie oświetlenia"},
        {"<RSR>", "równomierność oświetlenia"},
        {"<ENDN>", "wymagane natężenie oświetlenia"},
        {"<RNDN>", "wymagana równomierność oświetlenia"},
        {"<EOCENA>", "ocena natężenia oświetlenia (TAK lub NIE)"},
        {"<ROCENA>", "ocena równomierności oświetlenia (TAK lub NIE)"},
        {"<STREFAOSWE>", "strefa oświetlenia ewakuacyjnego"},
        {"<NR>", "numer strefy"},
        {"<PUNKTOE>", "punkt pomiarowy"},
        {"<ESROE>", "średnie natężenie oświetlenia"},
        {"<EDEOE>", "natężenie oświetlenia na drodze ewakuacyjnej"},
        {"<EDEPN>", "wymagane natężenie oświetlenia na drodze ewakuacyjnej"},
        {"<EIOE>", "natężenie oświetlenia w miejscu sprzętu"},
        {"<EIPN>", "wymagane natężenie oświetlenia w miejscu sprzętu"},
        {"<CZASZADZIALANIA>", "czas zadziałania oświetlenia"},
        {"<CZASSTOSOWANIA>", "czas działania oświetlenia"},
        {"<LPO>", "liczba porządkowa oprawy"},
        {"<RODZOPRAWY>", "rodzaj oprawy"},
        {"<SPOSOBZAWIESZENIA>", "sposób zawieszenia oprawy"},
        {"<WYSOPR>", "wysokość zawieszenia oprawy"},
        {"<ILOSCOPR>", "liczba opraw"},
        {"<NIECZYNNECHOPR>", "liczba opraw nieczynnych"},
        // energy expenditure
        {"<POSTAWA>", "pozycja ciała"},
        {"<MPI>", "wydatek energetyczny związany z pozycją ciała"},
        {"<MIESNIE>", "rodzaj pracy"},
        {"<MMI>", "wydatek energetyczny związany z rodzajem pracy"},
        {"<WEJB>", "wydatek energetyczny czynności brutto"},
        {"<WEJN>", "wydatek energetyczny czynności netto"},
        {"<WECB>", "wydatek energetyczny brutto na zmianę roboczą"},
        {"<WECN>", "wydatek energetyczny netto na zmianę roboczą"},
        {"<METSR>", "średni metabolizm w W"},
        {"<METSRkJ>", "średni metabolizm w kJ/min"},
        {"<METB>", "wydatek energetyczny brutto"},
        {"<METN>", "wydatek energetyczny netto"},
        {"<KLASA>", "klasa ciężkości pracy"},
        {"<PLEC>", "płeć"},
        {"<WIEK>", "wiek"},
        {"<MASACIALA>", "masa ciała"},
        {"<WZROST>", "wzrost"},
    };
    if (auto it = kExplanations.find(token); it != kExplanations.end())
        return it->second;
    // Noise band tokens, for example "<WI1K>" from OctaveBandColumns or "<WI16K>" from the noise
    // lines.
    if (token.starts_with("<WI"))
        return "wyniki pomiarów hałasu w pasmach";
    // Any other <U token is an uncertainty, for example "<UCW>" or "<UA8HX>".
    if (token.starts_with("<U") && token != "<URZODZENIAH>")
        return "niepewność";
    // Multiples of a limit, for example "<KA8HX>" or "<KA8VL>".
    if (token.starts_with("<KA"))
        return "krotność wartości dopuszczalnej";
    // This rule must come before the "<A" rule, which would otherwise answer "<A8HX>", "<A8HY>"
    // and "<A8HZ>" with the acceleration wording.
    if (token.starts_with("<A8H"))
        return "dzienna ekspozycja A(8) w osi";
    // Remaining A tokens, for example the per-hand results "<AXL>" or "<AXIRL>".
    if (token.starts_with("<A"))
        return "średnia wartość przyspieszenia drgań";
    // No exact match and no prefix rule applied, so the view is empty.
    return {};
}

}  // namespace templates::families::results
