#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/templategen/families/closers.h"
#include "tools/templategen/families/environmental_noise_parts.h"
#include "tools/templategen/families/families.h"
#include "tools/templategen/families/text_helpers.h"
#include "tools/templategen/rtf/document.h"

// The report on noise emitted into the environment by installations: the numbered items 1 to 15 as pieces that the
// host joins (report sections, the tables of sources, points, equipment, weather and results with their rows and
// closers, the table of results per point), and the whole report in one document.
namespace templates::families {
namespace {

using namespace templates::rtf;
using noise::ResultRow;

// Templates that the instruction paragraphs name together: the report's sections, and each table's pieces.
const std::vector<std::string> kReportSections = {"HSROWSTEPA", "HSROWSTEPB", "HSROWSTEPC",
                                                  "HSROWSTEPD", "HSROWSTEPE", "HSROWSTEPF"};
const std::vector<std::string> kSourcesTable = {"HSROWSTEPAZRODLANAG", "HSROWSTEPAZRODLA"};
const std::vector<std::string> kPointsTable = {"HSROWSTEPPUNKTYNAG", "HSROWSTEPPUNKTY"};
const std::vector<std::string> kEquipmentTable = {"HSROWYPNAG", "HSROWYPWIERSZE"};
const std::vector<std::string> kWeatherTable = {"HSROWARMETNAG", "HSROWARMETPKT"};
const std::vector<std::string> kResultsTable = {"HSRTABA",         "HSRTABNAG",   "HSRTABWPUNKT", "HSRTABWZRUDLO",
                                                "HSRTABWWYNIK",    "HSRTABWNC_P", "HSRTABWNC",    "HSRTABWZRUDLONOC",
                                                "HSRTABWWYNIKNOC", "HSRTABOBJ"};
const std::vector<std::string> kSummaryTable = {"HSROPODSNAG", "HSROPODSWIEDZ", "HSROPODSWIENO"};

// The same run of fonts, page and markers as every marked document; what varies is told by the piece.
struct Piece {
    std::string_view name;
    const std::vector<std::string>* group;  // the templates named as related, this one left out
    std::string_view closing;               // the table's closer, "nie edytuj tego szablonu"
    std::vector<std::string> notes;
    std::vector<std::string> identifiers;
    std::function<void(Writer&, int)> body;
};

std::function<void(Writer&, int)> RowOf(ResultRow kind) {
    return [kind](Writer& w, int font) { noise::ResultsRow(w, font, kind); };
}

const std::vector<Piece>& Pieces() {
    static const std::vector<Piece> kPieces = {
        {"HSROWSTEPA",
         &kReportSections,
         "",
         {"Pierwszy szablon sprawozdania z pomiarów hałasu w środowisku: tytuł, podstawa prawna i punkty 1 do 6."},
         {"<KLIENTNAZWA> - wprowadza nazwę klienta", "<KLIENTADRES> - wprowadza adres klienta",
          "<CHARAKTERDZIALALNOSCI> - charakter działalności podmiotu",
          "<SYSTEMPRACY> - system pracy instalacji lub urządzeń", "<DATACZASBADAN> - data i godziny wykonania pomiarów",
          "<BADANIAWYKONAL> - osoby wykonujące pomiary"},
         noise::Opening},
        {"HSROWSTEPAZRODLANAG",
         &kSourcesTable,
         "HSROWSTEPAZRODLAEND",
         {"Nagłówek tabeli źródeł hałasu (punkt 7)."},
         {"<OPISZRODEL> - opis źródeł hałasu"},
         noise::SourcesHead},
        {"HSROWSTEPAZRODLA",
         &kSourcesTable,
         "HSROWSTEPAZRODLAEND",
         {"Wiersz wstawiany dla każdego źródła hałasu."},
         {"<ZRUDLOHALASU> - nazwa źródła hałasu", "<CZASPRACYZRODLA> - czas pracy źródła w porze dnia i w porze nocy"},
         noise::SourceRow},
        {"HSROWSTEPB",
         &kReportSections,
         "",
         {"Punkty 8 i 9 sprawozdania: charakterystyka terenu i lokalizacja punktów pomiarowych."},
         {"<OPISTERENU> - opis terenu wokół instalacji", "<RODZAJZABUDOWY> - rodzaj zabudowy chronionej",
          "<ODLEGLOSCZABUDOWY> - odległość zabudowy chronionej od źródeł hałasu",
          "<WYSOKOSCZABUDOWY> - wysokość zabudowy chronionej",
          "<OBIEKTYODBIJAJOCE> - obiekty odbijające i ekranujące dźwięk",
          "<RODZAJPLAN> - przeznaczenie terenu w miejscowym planie zagospodarowania",
          "<OPISLOKALIZACJI> - opis lokalizacji punktów pomiarowych"},
         noise::Terrain},
        {"HSROWSTEPPUNKTYNAG",
         &kPointsTable,
         "HSROWSTEPPUNKTYEND",
         {"Nagłówek tabeli punktów pomiarowych."},
         {},
         noise::PointsHead},
        {"HSROWSTEPPUNKTY",
         &kPointsTable,
         "HSROWSTEPPUNKTYEND",
         {"Wiersz wstawiany dla każdego punktu pomiarowego."},
         {"<NRPKT> - numer punktu pomiarowego", "<OPISPKT> - opis lokalizacji punktu",
          "<WYSOKOSCPKT> - wysokość punktu nad terenem", "<WSPN> <WSPE> - współrzędne geograficzne punktu",
          "<UWAGIPKT> - uwagi"},
         noise::PointRow},
        {"HSROWSTEPC",
         &kReportSections,
         "",
         {"Punkty 10 i 11 sprawozdania: metoda referencyjna i wyposażenie pomiarowe."},
         {},
         noise::MethodAndEquipment},
        {"HSROWYPNAG",
         &kEquipmentTable,
         "HSROWYPEND",
         {"Nagłówek tabeli z opisem aparatury."},
         {},
         noise::EquipmentHead},
        {"HSROWYPWIERSZE",
         &kEquipmentTable,
         "HSROWYPEND",
         {"Wiersz wstawiany dla każdego przyrządu."},
         {"<LP> - liczba porządkowa", "<WYPNAZWA> - nazwa i typ przyrządu", "<WYPNUMER> - numer seryjny",
          "<WYPDATAWZ> <WYPNRSW> - data wzorcowania i numer świadectwa",
          "<WYPSPRPP> <WYPSPRPO> - wynik sprawdzenia przed pomiarami i po pomiarach",
          "<WYPSTANPO> - stan przyrządu po pomiarach"},
         noise::EquipmentRow},
        {"HSROWSTEPD",
         &kReportSections,
         "",
         {"Ustawienia przyrządów i punkt 12 sprawozdania: warunki meteorologiczne."},
         {"<OPISKALIBRACJI> - opis sprawdzenia toru pomiarowego kalibratorem",
          "<WARUNKIMETEOOPIS> - opis warunków meteorologicznych"},
         noise::MeterAndWeather},
        {"HSROWARMETNAG",
         &kWeatherTable,
         "HSROWARMETEND",
         {"Nagłówek tabeli warunków meteorologicznych."},
         {},
         noise::WeatherHead},
        {"HSROWARMETPKT",
         &kWeatherTable,
         "HSROWARMETEND",
         {"Para wierszy wstawiana dla każdego punktu: seria dzienna D i seria nocna N."},
         {"<NRPKT> - numer punktu pomiarowego", "<TD> <TN> - temperatura powietrza w porze dnia i nocy",
          "<RHD> <RHN> - wilgotność względna", "<PD> <PN> - ciśnienie atmosferyczne", "<WAD> <WAN> - prędkość wiatru",
          "<KWD> <KWN> - kierunek wiatru"},
         noise::WeatherPointRows},
        {"HSROWSTEPE",
         &kReportSections,
         "",
         {"Punkt 13 a) sprawozdania: wyniki pomiarów."},
         {"<UWAGIDOTLA> - uwagi dotyczące tła akustycznego"},
         noise::ResultsIntro},
        {"HSRTABA",
         &kResultsTable,
         "HSRTABEND",
         {"Tytuł tabeli 1 z wynikami pomiarów."},
         {"<DATABADAN> - wprowadza datę prowadzonych badań", "<DATAOBLICZEN> - data wykonania obliczeń"},
         noise::ResultsTitle},
        {"HSRTABNAG", &kResultsTable, "HSRTABEND", {"Nagłówek tabeli 1."}, {}, noise::ResultsHead},
        {"HSRTABWPUNKT",
         &kResultsTable,
         "HSRTABEND",
         {"Seria dzienna D: pierwszy wiersz punktu pomiarowego."},
         noise::ResultRowIdentifiers(ResultRow::kDayPoint),
         RowOf(ResultRow::kDayPoint)},
        {"HSRTABWZRUDLO",
         &kResultsTable,
         "HSRTABEND",
         {"Seria dzienna D: kolejne źródło hałasu w tym samym punkcie."},
         noise::ResultRowIdentifiers(ResultRow::kDaySource),
         RowOf(ResultRow::kDaySource)},
        {"HSRTABWWYNIK",
         &kResultsTable,
         "HSRTABEND",
         {"Seria dzienna D: kolejny pomiar tego samego źródła."},
         noise::ResultRowIdentifiers(ResultRow::kDayMeasurement),
         RowOf(ResultRow::kDayMeasurement)},
        {"HSRTABWNC_P",
         &kResultsTable,
         "HSRTABEND",
         {"Seria nocna N: pierwszy wiersz punktu, w którym nie mierzono w porze dnia."},
         noise::ResultRowIdentifiers(ResultRow::kNightPoint),
         RowOf(ResultRow::kNightPoint)},
        {"HSRTABWNC",
         &kResultsTable,
         "HSRTABEND",
         {"Seria nocna N: pierwszy wiersz nocny punktu, po jego wierszach dziennych (bez numeru punktu)."},
         noise::ResultRowIdentifiers(ResultRow::kNightAfterDay),
         RowOf(ResultRow::kNightAfterDay)},
        {"HSRTABWZRUDLONOC",
         &kResultsTable,
         "HSRTABEND",
         {"Seria nocna N: kolejne źródło hałasu w tym samym punkcie."},
         noise::ResultRowIdentifiers(ResultRow::kNightSource),
         RowOf(ResultRow::kNightSource)},
        {"HSRTABWWYNIKNOC",
         &kResultsTable,
         "HSRTABEND",
         {"Seria nocna N: kolejny pomiar tego samego źródła."},
         noise::ResultRowIdentifiers(ResultRow::kNightMeasurement),
         RowOf(ResultRow::kNightMeasurement)},
        {"HSRTABOBJ",
         &kResultsTable,
         "HSRTABEND",
         {"Objaśnienia pod tabelą 1. Identyfikator <AKREDYTOWANA> nie jest tu potrzebny: wszystkie wyniki tabeli "
          "są badaniami akredytowanymi."},
         {"<WSPROZH> - współczynnik rozszerzenia K"},
         noise::ResultsLegend},
        {"HSROWSTEPF",
         &kReportSections,
         "",
         {"Punkty 13 b) i 13 c), 14 i 15 sprawozdania. Wzory są obiektami edytora równań: aby je zmienić, kliknij "
          "wzór dwukrotnie."},
         {"<ORGAN> - organ, który określił dopuszczalne poziomy hałasu", "<RODZAJDECYZJI> - rodzaj decyzji",
          "<DATADECYZJI> - data decyzji", "<DOPLAD> - dopuszczalny poziom hałasu w porze dnia",
          "<DOPLAN> - dopuszczalny poziom hałasu w porze nocy",
          "<UPRAWNIENIATEXT> - wprowadza tekst z formularza Ustawienia"},
         noise::FormulasAndLimits},
        {"HSROPODSNAG",
         &kSummaryTable,
         "HSROPODSEND",
         {"Tytuł i nagłówek tabeli 2 z wynikami."},
         {},
         noise::SummaryHead},
        {"HSROPODSWIEDZ",
         &kSummaryTable,
         "HSROPODSEND",
         {"Wiersz pory dnia, wstawiany dla każdego punktu."},
         {"<NRPKT> - numer punktu pomiarowego", "<LHD> - poziom hałasu w porze dnia",
          "<ULHD> - niepewność rozszerzona poziomu w porze dnia"},
         noise::SummaryDayRow},
        {"HSROPODSWIENO",
         &kSummaryTable,
         "HSROPODSEND",
         {"Wiersz pory nocy, wstawiany po wierszu pory dnia tego samego punktu."},
         {"<LHN> - poziom hałasu w porze nocy", "<ULHN> - niepewność rozszerzona poziomu w porze nocy"},
         noise::SummaryNightRow},
    };
    return kPieces;
}

// ---- closers: paragraphs outside the table that end each table ----

// An empty paragraph with some space after the table, its mark on a line of its own like the other closers that
// are not shared: only the shared single-line closers are written without a line break.
std::string SpacedCloser(int half_points) {
    return Fragment([&](Writer& w) {
        ParagraphStart(w, ParagraphStyle{.space_after = 120});
        w.NewLine();
        ParagraphEnd(w, RunStyle{.font = 16, .half_points = half_points});
    });
}

std::string PointsCloser() {
    return SpacedCloser(18);
}

std::string WeatherCloser() {
    return SpacedCloser(20);
}

// Only the paragraph properties, for the legend that follows the results table and brings its own paragraphs: kept
// with it, a little apart from the table, with the legend's tab stop.
std::string ResultsCloser() {
    return Fragment([](Writer& w) {
        ParagraphStart(w, ParagraphStyle{.space_before = 60, .keep_next = true});
        w.Control("\\tx1134").NewLine();
    });
}

std::string SummaryCloser() {
    return Fragment([](Writer& w) {
        Paragraph(w, ParagraphStyle{.align = Align::kJustify, .space_before = 60},
                  RunStyle{.font = 16, .half_points = 18, .italic = true},
                  "Podana niepewność jest niepewnością rozszerzoną dla poziomu ufności około 95 % i współczynnika "
                  "rozszerzenia k = 2.");
        EmptyParagraph(w, RunStyle{.font = 16, .half_points = 22});
    });
}

// ---- the whole report ----

// A line the host looks for between the parts of the whole report; apart from the table below it as the document
// is printed whole.
void PartLine(Writer& w, std::string_view text) {
    Paragraph(w, ParagraphStyle{.space_after = 60}, RunStyle{.font = 16, .half_points = 18, .color = kGrey}, text);
}

void Closer(Writer& w, const std::string& closer) {
    w.NewLine();
    w.Raw(closer);
}

std::string WholeReport(const TemplateRole& role) {
    const int f = role.calibri_font;
    return WholeLayoutDocument(role, [&](Writer& w) {
        PartLine(w, "START");
        noise::Opening(w, f);
        PartLine(w, "START2");
        noise::SourcesHead(w, f);
        noise::SourceRow(w, f);
        noise::SourceRow(w, f);
        Closer(w, std::string(kEmptyCalibri8Closer));
        PartLine(w, "START3");
        noise::Terrain(w, f);
        noise::PointsHead(w, f);
        noise::PointRow(w, f);
        noise::PointRow(w, f);
        Closer(w, PointsCloser());
        PartLine(w, "START4");
        noise::MethodAndEquipment(w, f);
        noise::EquipmentHead(w, f);
        noise::EquipmentRow(w, f);
        noise::EquipmentRow(w, f);
        Closer(w, std::string(kJustifiedCalibri11Closer));
        PartLine(w, "ENDSTART4");
        noise::MeterAndWeather(w, f);
        noise::WeatherHead(w, f);
        noise::WeatherPointRows(w, f);
        noise::WeatherPointRows(w, f);
        Closer(w, WeatherCloser());
        PartLine(w, "START5");
        noise::ResultsIntro(w, f);
        noise::ResultsTitle(w, f);
        noise::ResultsHead(w, f);
        // One point measured by day and by night with two sources, then one measured by night only.
        for (ResultRow kind : {ResultRow::kDayPoint, ResultRow::kDayMeasurement, ResultRow::kDaySource,
                               ResultRow::kDayMeasurement, ResultRow::kNightAfterDay, ResultRow::kNightMeasurement,
                               ResultRow::kNightSource, ResultRow::kNightPoint, ResultRow::kNightMeasurement}) {
            noise::ResultsRow(w, f, kind);
        }
        Closer(w, ResultsCloser());
        noise::ResultsLegend(w, f);
        PartLine(w, "START6");
        noise::FormulasAndLimits(w, f);
        noise::SummaryHead(w, f);
        for (int point = 0; point < 2; ++point) {
            noise::SummaryDayRow(w, f);
            noise::SummaryNightRow(w, f);
        }
        Closer(w, SummaryCloser());
    });
}

}  // namespace

std::optional<std::string> WriteEnvironmentalNoise(const TemplateRole& role) {
    if (role.name == "HalasSrodowiskowy")
        return WholeReport(role);
    if (role.name == "HSROWSTEPAZRODLAEND")
        return std::string(kEmptyCalibri8Closer);
    if (role.name == "HSROWYPEND")
        return std::string(kJustifiedCalibri11Closer);
    if (role.name == "HSROWSTEPPUNKTYEND")
        return PointsCloser();
    if (role.name == "HSROWARMETEND")
        return WeatherCloser();
    if (role.name == "HSRTABEND")
        return ResultsCloser();
    if (role.name == "HSROPODSEND")
        return SummaryCloser();
    for (const Piece& piece : Pieces()) {
        if (piece.name != role.name)
            continue;
        Instructions instructions{.notes = piece.notes,
                                  .related = Others(*piece.group, role.name),
                                  .closing = std::string(piece.closing),
                                  .identifiers = piece.identifiers};
        return MarkedDocument(role, instructions, [&](Writer& w) { piece.body(w, role.calibri_font); });
    }
    return std::nullopt;
}

}  // namespace templates::families
