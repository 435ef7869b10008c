#include "tools/templategen/families/environmental_noise_parts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "tools/templategen/families/legal_basis.h"
#include "tools/templategen/rtf/header.h"

namespace templates::families::noise {
namespace {

using namespace templates::rtf;

// Sizes in half points: the numbered items read at 10 pt, the data tables at 8 pt to fit the page's width.
constexpr int kTitleSize = 24;
constexpr int kItemSize = 20;
constexpr int kTableSize = 16;
constexpr int kTextSize = 22;

// Edges of the numbered-item table: number, heading, content. The page is 9072 twips wide between the margins.
constexpr int kNumberEdge = 567;
constexpr int kHeadingEdge = 3969;
constexpr int kFullEdge = 9140;

// Edges of the equipment table: the check results' column holds "Wynik sprawdzenia" and "przed / po pomiarach" on
// a line each.
constexpr int kEquipmentEdges[] = {567, 3119, 4536, 6237, 7938};

RunStyle Style(int font, int half_points, bool bold = false, bool italic = false) {
    return RunStyle{.font = font, .half_points = half_points, .bold = bold, .italic = italic};
}

// Rows of the report's tables keep together on a page; the numbered items of free text may break. Empty cells and
// the row's mark take the size of the row's text: at the reader's default of 12 pt an empty cell would make its
// row taller than its 8 pt figures need.
Row TableOf(int font, std::vector<Cell> cells, bool header = false, bool keep = true, int half_points = kTableSize) {
    return Row{.cells = std::move(cells),
               .header = header,
               .keep = keep,
               .empty_half_points = half_points,
               .fallback_font = font};
}

Cell Plain(int right, std::string_view text, int font, Merge merge = Merge::kNone, Align align = Align::kCenter) {
    Cell cell = TextCell(right, text, Style(font, kTableSize), align);
    cell.merge = merge;
    return cell;
}

Cell Head(int right, std::string_view text, int font) {
    Cell cell = TextCell(right, text, Style(font, kTableSize, true), Align::kCenter);
    cell.shading = 16;  // silver, as the heads of the host's own result tables
    return cell;
}

// A cell of several paragraphs, one style.
Cell Lines(int right, std::vector<std::string> lines, const RunStyle& style, Align align = Align::kLeft) {
    Cell cell;
    cell.right = right;
    cell.align = align;
    for (std::string& line : lines)
        cell.paragraphs.push_back({Span{std::move(line), style}});
    return cell;
}

// One numbered item of the report: its number, its heading in bold and what it says. An item is kept whole on a
// page, or a page would open with a fragment of it in an otherwise empty frame; only an item that holds a
// description the user writes, which may be longer than a page, may split.
enum class Split { kNever, kLongText };

void ItemRow(Writer& w,
             int font,
             std::string_view number,
             std::string_view heading,
             std::vector<std::string> content,
             Split split = Split::kNever) {
    bool keep = split == Split::kNever;
    TableRow(w, TableOf(font,
                        {TextCell(kNumberEdge, number, Style(font, kItemSize, true)),
                         TextCell(kHeadingEdge, heading, Style(font, kItemSize, true)),
                         Lines(kFullEdge, std::move(content), Style(font, kItemSize))},
                        false, keep, kItemSize));
}

// A lettered point of an item: the number cell stays empty and the heading cell holds the letter.
void PointOfItem(Writer& w, int font, std::string_view heading, std::string_view content) {
    TableRow(w, TableOf(font,
                        {TextCell(kNumberEdge, "", Style(font, kItemSize)),
                         TextCell(kHeadingEdge, heading, Style(font, kItemSize)),
                         TextCell(kFullEdge, content, Style(font, kItemSize))},
                        false, true, kItemSize));
}

void TextParagraph(Writer& w, int font, std::string_view text, bool bold = false, Align align = Align::kJustify) {
    Paragraph(w, ParagraphStyle{.align = align, .space_after = 60}, Style(font, kTextSize, bold), text);
}

// ---- the results table (table 1) ----

// Which rows a cell of the results table spans: the point, the series of a point, a source within the series,
// or the single measurement.
enum class Extent { kPoint, kSeries, kSource, kMeasurement };

struct ResultColumn {
    int right;
    std::string_view head;
    Extent span;
    std::string_view day;      // the token or text of a day row
    std::string_view night;    // of a night row
    std::string_view meaning;  // what the instruction paragraphs say the tokens hold; empty for fixed text
};

constexpr std::array<ResultColumn, 11> kResultColumns = {{
    {620, "Nr punktu", Extent::kPoint, "<NRPKT>", "<NRPKT>", "numer punktu pomiarowego"},
    {1120, "Pora", Extent::kSeries, "D", "N", ""},
    {2600, "Źródło hałasu", Extent::kSource, "<ZRODLOD>", "<ZRODLON>", "źródło hałasu"},
    {3400, "Czas pracy źródła [h]", Extent::kSource, "<TPD>", "<TPN>", "czas pracy źródła w czasie odniesienia"},
    {4150, "Poziom dźwięku LAk [dB]", Extent::kMeasurement, "<LAKD>", "<LAKN>",
     "poziom dźwięku A zmierzony przy pracy źródła"},
    {4880, "Czas pomiaru [min]", Extent::kMeasurement, "<TOD>", "<TON>", "czas pomiaru"},
    {5580, "Poziom tła [dB]", Extent::kMeasurement, "<TLOID>", "<TLOIN>", "poziom tła akustycznego"},
    {6530, "Średni poziom źródła [dB]", Extent::kSource, "<LSRD>", "<LSRN>", "średni poziom dźwięku A źródła"},
    {7200, "Średni poziom tła [dB]", Extent::kSource, "<LTD>", "<LTN>", "średni poziom tła akustycznego"},
    {7950, "Poziom emisji LAek [dB]", Extent::kSource, "<LED>", "<LEN>", "poziom emisji źródła po odjęciu tła"},
    {kFullEdge, "Poziom hałasu LAeqD / LAeqN [dB]", Extent::kSeries, "<LHD> <ULHD>", "<LHN> <ULHN>",
     "poziom hałasu w punkcie pomiarowym i jego niepewność rozszerzona"},
}};

// The widest span a row opens: a point's first row opens all spans, a further source opens the source spans and
// so on. Cells of wider spans continue the merge of the rows above and stay empty.
Extent OpenedBy(ResultRow kind) {
    switch (kind) {
        case ResultRow::kDayPoint:
        case ResultRow::kNightPoint:
            return Extent::kPoint;
        case ResultRow::kNightAfterDay:
            return Extent::kSeries;
        case ResultRow::kDaySource:
        case ResultRow::kNightSource:
            return Extent::kSource;
        case ResultRow::kDayMeasurement:
        case ResultRow::kNightMeasurement:
            return Extent::kMeasurement;
    }
    return Extent::kMeasurement;
}

bool IsNight(ResultRow kind) {
    return kind == ResultRow::kNightPoint || kind == ResultRow::kNightAfterDay || kind == ResultRow::kNightSource ||
           kind == ResultRow::kNightMeasurement;
}

// ---- the weather and summary tables ----

// A column of a table that gives each point a row by day and a row by night.
struct DayNightColumn {
    int right;
    std::string_view head;
    std::string_view day;
    std::string_view night;
};

constexpr std::array<DayNightColumn, 7> kWeatherColumns = {{
    {1134, "Nr punktu", "<NRPKT>", ""},
    {1701, "Pora", "D", "N"},
    {3175, "Temperatura powietrza [°C]", "<TD>", "<TN>"},
    {4649, "Wilgotność względna [%]", "<RHD>", "<RHN>"},
    {6123, "Ciśnienie atmosferyczne [hPa]", "<PD>", "<PN>"},
    {7597, "Prędkość wiatru [m/s]", "<WAD>", "<WAN>"},
    {kFullEdge, "Kierunek wiatru", "<KWD>", "<KWN>"},
}};

constexpr std::array<DayNightColumn, 6> kSummaryColumns = {{
    {1418, "Nr punktu pomiarowego", "<NRPKT>", ""},
    {2835, "Pora doby", "Dzień", "Noc"},
    {4536, "Równoważny poziom dźwięku A LAeq [dB]", "<LHD>", "<LHN>"},
    {6237, "Przekroczenie poziomu dopuszczalnego [dB]", "Nie dotyczy", "Nie dotyczy"},
    {7655, "Niepewność rozszerzona", "±U95", "±U95"},
    {kFullEdge, "Wartość niepewności [dB]", "<ULHD>", "<ULHN>"},
}};

std::vector<Cell> HeadCells(std::span<const DayNightColumn> columns, int font) {
    std::vector<Cell> cells;
    for (const DayNightColumn& c : columns)
        cells.push_back(Head(c.right, c.head, font));
    return cells;
}

// A point's row by day or by night; the point's number spans its two rows.
void DayNightRow(Writer& w, int font, std::span<const DayNightColumn> columns, bool night) {
    std::vector<Cell> cells;
    for (const DayNightColumn& c : columns) {
        Merge merge = c.right == columns[0].right ? (night ? Merge::kContinue : Merge::kFirst) : Merge::kNone;
        cells.push_back(Plain(c.right, night ? c.night : c.day, font, merge));
    }
    TableRow(w, TableOf(font, std::move(cells)));
}

// A formula object on a centred line of its own, after the sentence that says what it computes.
void FormulaParagraphs(Writer& w, int font, const equation::Formula& formula) {
    TextParagraph(w, font, formula.description);
    ParagraphStart(w, ParagraphStyle{.align = Align::kCenter, .space_after = 120});
    w.Control(" ").Open().Control(RunControls(Style(font, kTextSize)) + " ");
    w.Raw(equation::RtfObject(formula));
    w.Control("\\par ").Close();
}

// A run of Cambria italic: the symbols of quantities in running text, as the formulas set them.
Span Symbol(std::string text) {
    return Span{std::move(text), RunStyle{.font = kCambriaFont, .half_points = kTextSize, .italic = true}};
}

Span Words(int font, std::string text) {
    return Span{std::move(text), Style(font, kTextSize)};
}

// Formula indexes in EnvironmentalNoiseFormulas(): the level (13 b) and its uncertainty (13 c).
constexpr std::array<int, 4> kLevelFormulas = {0, 2, 3, 6};
constexpr std::array<int, 6> kUncertaintyFormulas = {1, 4, 5, 7, 8, 9};

}  // namespace

std::vector<equation::Formula> FormulasInReportOrder() {
    const std::vector<equation::Formula> all = equation::EnvironmentalNoiseFormulas();
    std::vector<equation::Formula> ordered;
    for (int i : kLevelFormulas)
        ordered.push_back(all.at(i));
    for (int i : kUncertaintyFormulas)
        ordered.push_back(all.at(i));
    return ordered;
}

void Opening(Writer& w, int font) {
    Paragraph(w, ParagraphStyle{.align = Align::kCenter, .space_after = 240}, Style(font, kTitleSize, true),
              "SPRAWOZDANIE Z POMIARÓW HAŁASU W ŚRODOWISKU, POCHODZĄCEGO OD INSTALACJI LUB URZĄDZEŃ");
    TextParagraph(w, font, kNoiseLegalBasis);
    ItemRow(w, font, "1.", "Nazwa podmiotu eksploatującego instalację lub urządzenie", {"<KLIENTNAZWA>"});
    ItemRow(w, font, "2.", "Adres podmiotu", {"<KLIENTADRES>"});
    ItemRow(w, font, "3.", "Charakter prowadzonej działalności", {"<CHARAKTERDZIALALNOSCI>"}, Split::kLongText);
    ItemRow(w, font, "4.", "System pracy instalacji lub urządzeń", {"<SYSTEMPRACY>"});
    ItemRow(w, font, "5.", "Data i godziny wykonania pomiarów", {"<DATACZASBADAN>"});
    ItemRow(w, font, "6.", "Osoby wykonujące pomiary", {"<BADANIAWYKONAL>"});
}

void SourcesHead(Writer& w, int font) {
    ItemRow(w, font, "7.", "Źródła hałasu i czas ich pracy", {"<OPISZRODEL>"});
    // The headings open a table of their own, so that a long list of sources repeats them on the next page.
    EmptyParagraph(w, Style(font, 4));
    TableRow(w, TableOf(font,
                        {Head(5670, "Źródło hałasu (instalacja lub urządzenie)", font),
                         Head(kFullEdge, "Czas pracy źródła w porze dnia i w porze nocy", font)},
                        true));
}

void SourceRow(Writer& w, int font) {
    TableRow(w, TableOf(font, {Plain(5670, "<ZRUDLOHALASU>", font, Merge::kNone, Align::kLeft),
                               Plain(kFullEdge, "<CZASPRACYZRODLA>", font)}));
}

void Terrain(Writer& w, int font) {
    ItemRow(w, font, "8.", "Charakterystyka terenu, na którym wykonano pomiary", {});
    PointOfItem(w, font, "a) opis terenu wokół instalacji", "<OPISTERENU>");
    PointOfItem(w, font, "b) rodzaj zabudowy chronionej przed hałasem", "<RODZAJZABUDOWY>");
    PointOfItem(w, font, "c) odległość najbliższej zabudowy chronionej od źródeł hałasu", "<ODLEGLOSCZABUDOWY>");
    PointOfItem(w, font, "d) wysokość zabudowy chronionej", "<WYSOKOSCZABUDOWY>");
    PointOfItem(w, font, "e) obiekty odbijające i ekranujące dźwięk", "<OBIEKTYODBIJAJOCE>");
    PointOfItem(w, font, "f) przeznaczenie terenu w miejscowym planie zagospodarowania przestrzennego", "<RODZAJPLAN>");
    ItemRow(w, font, "9.", "Lokalizacja punktów pomiarowych", {"<OPISLOKALIZACJI>"}, Split::kLongText);
    EmptyParagraph(w, Style(font, kItemSize));
}

void PointsHead(Writer& w, int font) {
    TableRow(w,
             TableOf(font,
                     {Head(850, "Nr punktu", font), Head(3969, "Opis lokalizacji punktu pomiarowego", font),
                      Head(5103, "Wysokość punktu nad terenem [m]", font), Head(6237, "Szerokość geograficzna N", font),
                      Head(7371, "Długość geograficzna E", font), Head(kFullEdge, "Uwagi", font)},
                     true));
}

void PointRow(Writer& w, int font) {
    TableRow(
        w, TableOf(font, {Plain(850, "<NRPKT>", font), Plain(3969, "<OPISPKT>", font, Merge::kNone, Align::kLeft),
                          Plain(5103, "<WYSOKOSCPKT>", font), Plain(6237, "<WSPN>", font), Plain(7371, "<WSPE>", font),
                          Plain(kFullEdge, "<UWAGIPKT>", font, Merge::kNone, Align::kLeft)}));
}

void MethodAndEquipment(Writer& w, int font) {
    ItemRow(w, font, "10.", "Metoda referencyjna wykonania pomiarów",
            {"Pomiary wykonano metodą bezpośrednią, techniką próbkowania, zgodnie z referencyjną metodyką pomiarów "
             "hałasu określoną w rozporządzeniu w sprawie wymagań w zakresie prowadzenia pomiarów wielkości emisji, "
             "przywołanym w podstawie prawnej sprawozdania."});
    ItemRow(w, font, "11.", "Wyposażenie pomiarowe",
            {"Pomiary wykonano przyrządami wymienionymi w tabeli poniżej, sprawdzanymi kalibratorem akustycznym przed "
             "pomiarami i po ich zakończeniu."});
    EmptyParagraph(w, Style(font, kItemSize));
}

void EquipmentHead(Writer& w, int font) {
    TableRow(w, TableOf(font,
                        {Head(kEquipmentEdges[0], "Lp.", font),
                         Head(kEquipmentEdges[1], "Identyfikacja wyposażenia pomiarowego", font),
                         Head(kEquipmentEdges[2], "Numer seryjny", font),
                         Head(kEquipmentEdges[3], "Data wzorcowania / numer świadectwa", font),
                         Head(kEquipmentEdges[4], "Wynik sprawdzenia przed / po pomiarach", font),
                         Head(kFullEdge, "Stan po pomiarach", font)},
                        true));
}

void EquipmentRow(Writer& w, int font) {
    const RunStyle style = Style(font, kTableSize);
    TableRow(w, TableOf(font, {Plain(kEquipmentEdges[0], "<LP>", font),
                               Plain(kEquipmentEdges[1], "<WYPNAZWA>", font, Merge::kNone, Align::kLeft),
                               Plain(kEquipmentEdges[2], "<WYPNUMER>", font),
                               Lines(kEquipmentEdges[3], {"<WYPDATAWZ>", "<WYPNRSW>"}, style, Align::kCenter),
                               Lines(kEquipmentEdges[4], {"<WYPSPRPP>", "<WYPSPRPO>"}, style, Align::kCenter),
                               Plain(kFullEdge, "<WYPSTANPO>", font)}));
}

void MeterAndWeather(Writer& w, int font) {
    // The settings belong to the equipment of item 11; the number says so across the equipment table between them.
    TableRow(w, TableOf(font,
                        {TextCell(kNumberEdge, "11a.", Style(font, kItemSize, true)),
                         TextCell(kHeadingEdge, "Ustawienia przyrządów", Style(font, kItemSize, true)),
                         Lines(kFullEdge,
                               {"stała czasowa F (Fast), charakterystyka częstotliwościowa A, pomiar "
                                "równoważnego poziomu dźwięku A",
                                "Sprawdzenie toru pomiarowego kalibratorem akustycznym: <OPISKALIBRACJI>"},
                               Style(font, kItemSize))},
                        false, true, kItemSize));
    ItemRow(w, font, "12.", "Warunki meteorologiczne podczas pomiarów", {"<WARUNKIMETEOOPIS>"}, Split::kLongText);
    EmptyParagraph(w, Style(font, kItemSize));
}

void WeatherHead(Writer& w, int font) {
    TableRow(w, TableOf(font, HeadCells(kWeatherColumns, font), true));
}

void WeatherPointRows(Writer& w, int font) {
    for (bool night : {false, true})
        DayNightRow(w, font, kWeatherColumns, night);
}

void ResultsIntro(Writer& w, int font) {
    ItemRow(w, font, "13.", "Wyniki pomiarów",
            {"a) Zmierzone poziomy dźwięku A, poziomy tła akustycznego i czasy pracy źródeł, z wyznaczonymi z nich "
             "poziomami hałasu w punktach pomiarowych, zestawiono w tabeli 1.",
             "Uwagi dotyczące tła akustycznego: <UWAGIDOTLA>"});
    EmptyParagraph(w, Style(font, kItemSize));
}

void ResultsTitle(Writer& w, int font) {
    Paragraph(w, ParagraphStyle{.align = Align::kCenter, .space_after = 60}, Style(font, kTextSize, true),
              "TABELA 1. Zestawienie wyników pomiaru poziomu dźwięku A w punktach pomiarowych");
    Paragraph(w, ParagraphStyle{.align = Align::kCenter},
              std::vector<Span>{{"data wykonania pomiarów: ", Style(font, kItemSize)},
                                {"<DATABADAN>", Style(font, kItemSize, true)},
                                {", data wykonania obliczeń: ", Style(font, kItemSize)},
                                {"<DATAOBLICZEN>", Style(font, kItemSize, true)}});
    EmptyParagraph(w, Style(font, kTableSize));
}

void ResultsHead(Writer& w, int font) {
    std::vector<Cell> cells;
    for (const ResultColumn& c : kResultColumns)
        cells.push_back(Head(c.right, c.head, font));
    TableRow(w, TableOf(font, std::move(cells), true));
}

void ResultsRow(Writer& w, int font, ResultRow kind) {
    const Extent opened = OpenedBy(kind);
    const bool night = IsNight(kind);
    std::vector<Cell> cells;
    for (const ResultColumn& c : kResultColumns) {
        Merge merge = Merge::kNone;
        std::string_view text = night ? c.night : c.day;
        if (c.span < opened) {
            merge = Merge::kContinue;  // a wider span opened by a row above
            text = "";
        } else if (c.span != Extent::kMeasurement) {
            merge = Merge::kFirst;
        }
        cells.push_back(Plain(c.right, text, font, merge));
    }
    TableRow(w, TableOf(font, std::move(cells)));
}

std::vector<std::string> ResultRowIdentifiers(ResultRow kind) {
    std::vector<std::string> lines;
    for (const ResultColumn& c : kResultColumns) {
        if (c.span < OpenedBy(kind) || c.meaning.empty())
            continue;
        lines.push_back(std::string(IsNight(kind) ? c.night : c.day) + " - " + std::string(c.meaning));
    }
    return lines;
}

void ResultsLegend(Writer& w, int font) {
    const RunStyle text = Style(font, kItemSize);
    Paragraph(w, ParagraphStyle{.space_before = 60}, Style(font, kItemSize, true),
              "Wszystkie wyniki przedstawione w tabeli są badaniami akredytowanymi.");
    Paragraph(w, ParagraphStyle{},
              std::vector<Span>{{"OBJAŚNIENIA: ", Style(font, kItemSize, true)},
                                {"<WSPROZH>", Style(font, kItemSize, false, true)}});
    Paragraph(w, ParagraphStyle{}, text, "D – pora dnia, czas odniesienia T = 8 godzin, od 6:00 do 22:00;");
    Paragraph(w, ParagraphStyle{}, text, "N – pora nocy, czas odniesienia T = 1 godzina, od 22:00 do 6:00.");
    EmptyParagraph(w, text);
}

void FormulasAndLimits(Writer& w, int font) {
    const std::vector<equation::Formula> formulas = FormulasInReportOrder();
    std::size_t next = 0;

    TextParagraph(w, font, "b) Sposób wyznaczania poziomu hałasu w punktach pomiarowych", true, Align::kLeft);
    Paragraph(w, ParagraphStyle{.align = Align::kJustify, .space_after = 60},
              std::vector<Span>{
                  Words(font,
                        "Poziom hałasu w punkcie pomiarowym wyznaczono z poziomów dźwięku A zmierzonych przy "
                        "pracy źródeł, z poziomu tła akustycznego i z czasów pracy źródeł w czasie odniesienia "),
                  Symbol("T"), Words(font, ", według następujących zależności.")});
    FormulaParagraphs(w, font, formulas[next++]);  // energetic mean
    FormulaParagraphs(w, font, formulas[next++]);  // difference from the background
    TextParagraph(w, font,
                  "Jeżeli różnica ta jest większa niż 10 dB, poprawki na tło akustyczne nie wprowadza się. Jeżeli "
                  "wynosi od 3 dB do 10 dB, poziom emisji wyznacza się według wzoru podanego niżej. Jeżeli jest "
                  "mniejsza niż 3 dB, poziomu emisji źródła nie da się wyznaczyć i w tabeli podaje się, że jest on "
                  "niższy od zmierzonego poziomu dźwięku.");
    FormulaParagraphs(w, font, formulas[next++]);  // emission level
    FormulaParagraphs(w, font, formulas[next++]);  // level over the reference time

    TextParagraph(w, font, "c) Sposób wyznaczania niepewności wyniku pomiaru", true, Align::kLeft);
    TextParagraph(w, font,
                  "Niepewność wyniku wyznaczono zgodnie z prawem propagacji niepewności, z niepewności poziomów "
                  "zmierzonych, poziomu tła akustycznego i aparatury pomiarowej.");
    while (next < formulas.size())
        FormulaParagraphs(w, font, formulas[next++]);
    EmptyParagraph(w, Style(font, kItemSize));

    ItemRow(w, font, "14.", "Dopuszczalne poziomy hałasu w środowisku",
            {"Dopuszczalne poziomy hałasu określił <ORGAN> w <RODZAJDECYZJI> z dnia <DATADECYZJI>:",
             "pora dnia (T = 8 h): LAeqD = <DOPLAD> dB,", "pora nocy (T = 1 h): LAeqN = <DOPLAN> dB."});
    ItemRow(w, font, "15.", "Uprawnienia laboratorium", {"<UPRAWNIENIATEXT>"});
    EmptyParagraph(w, Style(font, kItemSize));
}

void SummaryHead(Writer& w, int font) {
    Paragraph(w, ParagraphStyle{.space_after = 60}, Style(font, kTextSize, true), "Tabela 2. Tabela z wynikami");
    TableRow(w, TableOf(font, HeadCells(kSummaryColumns, font), true));
}

void SummaryDayRow(Writer& w, int font) {
    DayNightRow(w, font, kSummaryColumns, false);
}

void SummaryNightRow(Writer& w, int font) {
    DayNightRow(w, font, kSummaryColumns, true);
}

}  // namespace templates::families::noise
