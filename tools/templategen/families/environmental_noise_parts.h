#pragma once

#include <string>
#include <vector>

#include "tools/equation/equation.h"
#include "tools/templategen/rtf/blocks.h"

// The parts of the environmental-noise report. Each part is written once here and used twice: as the body of its
// own template, which the host assembles into a report, and inside the whole report `HalasSrodowiskowy`, so that the
// two cannot drift apart. `font` is the number under which the document defines Calibri.
namespace templates::families::noise {

// Items 1 to 6: the title, the legal basis and who and what was measured, when and by whom.
void Opening(rtf::Writer& w, int font);

// Item 7, the noise sources: the table head, one row per source.
void SourcesHead(rtf::Writer& w, int font);
void SourceRow(rtf::Writer& w, int font);

// Items 8 and 9: the terrain around the installation and where the measuring points lie.
void Terrain(rtf::Writer& w, int font);

// The measuring points: the table head, one row per point.
void PointsHead(rtf::Writer& w, int font);
void PointRow(rtf::Writer& w, int font);

// Items 10 and 11: the reference method and the measuring equipment.
void MethodAndEquipment(rtf::Writer& w, int font);

// The equipment table: head and one row per instrument.
void EquipmentHead(rtf::Writer& w, int font);
void EquipmentRow(rtf::Writer& w, int font);

// The meter settings, the calibration and item 12, the weather.
void MeterAndWeather(rtf::Writer& w, int font);

// The weather table: head, and a pair of rows per point for the day and the night series.
void WeatherHead(rtf::Writer& w, int font);
void WeatherPointRows(rtf::Writer& w, int font);

// Item 13 a): where the results are.
void ResultsIntro(rtf::Writer& w, int font);

// Table 1, the measured levels: its title, its head, its rows and its legend.
void ResultsTitle(rtf::Writer& w, int font);
void ResultsHead(rtf::Writer& w, int font);

enum class ResultRow {
    kDayPoint,          // the first day row of a point, with its number
    kDaySource,         // a further source of the point, by day
    kDayMeasurement,    // a further measurement of a source, by day
    kNightPoint,        // the first row of a point measured by night only, with its number
    kNightAfterDay,     // the first night row of a point already opened by its day rows
    kNightSource,       // a further source, by night
    kNightMeasurement,  // a further measurement, by night
};
void ResultsRow(rtf::Writer& w, int font, ResultRow kind);
// The identifier lines of a row's instruction paragraphs: the tokens it fills, each with what it holds.
std::vector<std::string> ResultRowIdentifiers(ResultRow kind);
void ResultsLegend(rtf::Writer& w, int font);

// Items 13 b) and c) with the formula objects, 14 (the permissible levels) and 15 (the laboratory's rights).
void FormulasAndLimits(rtf::Writer& w, int font);

// Table 2, the results per point: title and head, the day row and the night row of a point.
void SummaryHead(rtf::Writer& w, int font);
void SummaryDayRow(rtf::Writer& w, int font);
void SummaryNightRow(rtf::Writer& w, int font);

// The formulas in the order in which the report shows them: first how the level is found (item 13 b),
// then how its uncertainty is found (item 13 c).
std::vector<equation::Formula> FormulasInReportOrder();

}  // namespace templates::families::noise
