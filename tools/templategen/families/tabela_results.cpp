#include <algorithm>
#include <deque>
#include <map>

#include "tools/templategen/families/closers.h"
#include "tools/templategen/families/families.h"
#include "tools/templategen/families/results_pieces.h"

// The results tables in the Tabela3 layout (a wide table with one block of rows per workstation), the Tabela2
// layout of the noise tables, and the whole tables: each whole table is its layout's pieces put together the way
// the host puts them together, with example rows.
namespace templates::families {
namespace {

using namespace results;
using rtf::Writer;

// ---- Tabela3 ----

struct Tabela3Family {
    std::string_view prefix;
    std::string_view tab;           // the domain whose columns and tokens the table shows
    std::string_view title;         // empty: the domain's title
    bool agent = false;             // the workstation cell names the chemical agent or dust
    bool workstation_cells = true;  // the workstation row carries its results and assessment
    LegendVariant legend;
    // Shares of the page width: the workstation's cell, the activity's at most, and each of the workstation's
    // results. A family with many columns of figures gives its long headings more than the common shares, in
    // finer steps where `scale` multiplies the shares of the other columns.
    int scale = 1;
    int workstation_weight = 5;
    int activity_weight = 6;
    int station_weight = 4;
    std::vector<int> station_weights = {};  // one per result, where they differ
};

const Tabela3Family kTabela3[] = {
    {"ChemiaDi", "CHEMDO", "", true, true, kSharedLegend},
    {"ChemiaGt", "CHEMGT", "", true, true, {.half_points = 16, .space_before = 60}},
    {"ChemiaSt", "CHEMST", "", true, true, kSharedLegend},
    {"DrganiaM", "DRGMI", "", false, true, {.half_points = 18, .space_before = 60}},
    {"DrganiaO", "DRGOG", "", false, true, {.half_points = 18, .space_before = 120}},
    // The noise indicators' names are long; their columns take a larger share to keep within three lines.
    {"Halas", "HALAS", "Wyniki pomiarów hałasu na stanowiskach pracy.", false, true, kNoiseLegend, 1, 5, 6, 5},
    // The weekly level's name is the longest of them.
    {"HalasW",
     "HALASW",
     "Wyniki pomiarów hałasu na stanowiskach pracy.",
     false,
     true,
     kNoiseLegend,
     1,
     6,
     5,
     5,
     {6, 5, 5}},
    // Eighteen columns: the workstation's cell and its four results under headings with the reference value take
    // room from the activity, which wraps its text freely; in half shares, as a whole share more or less makes a
    // word break in one column or another.
    {"MikroklimatG", "MIKGO", "", false, true, {.half_points = 16}, 2, 11, 11, 8, {8, 12, 8, 8}},
    {"MikroklimatU", "MIKUM", "", false, true, kSharedLegend},
    {"MikroklimatZ", "MIKZI", "", false, false, {.half_points = 16, .space_before = 120}},
    {"PylDi", "PYLDO", "", true, true, kSharedLegend},
    {"PylSt", "PYLST", "", true, true, kSharedLegend},
    {"PylWl", "PYLWL", "", true, true, {.half_points = 18}},
};

const Tabela3Family* FindTabela3(std::string_view prefix) {
    for (const Tabela3Family& f : kTabela3) {
        if (f.prefix == prefix)
            return &f;
    }
    return nullptr;
}

// The columns of one Tabela3 table: the workstation, the activity, the samples or measurements and the
// workstation's results. Texts built here are kept for the life of the program, as columns only view them.
struct Tabela3Columns {
    std::vector<Column> all;
    std::size_t workstation = 2;  // "Lp." and the workstation cell
    std::size_t activity = 0;     // the activity cells after them
    std::size_t values = 0;       // the sample or measurement cells
    std::size_t station = 0;      // the workstation's result cells at the end
};

constexpr std::string_view kMultipleLabel = "krotność normy: ";

// A norm given as a bare number is labelled as one; one that names itself ("NDS = <NDS>") is left as it is.
std::string NormLabel(std::string_view norm) {
    bool bare = norm.find_first_not_of("0123456789,") == std::string_view::npos;
    return bare ? "norma: " + std::string(norm) : std::string(norm);
}

const Tabela3Columns& ColumnsOf(const Tabela3Family& f) {
    static std::map<std::string_view, Tabela3Columns> cache;
    static std::deque<std::string> texts;
    auto [it, added] = cache.try_emplace(f.prefix);
    Tabela3Columns& c = it->second;
    if (!added)
        return c;
    const Domain& d = *FindDomain(f.tab);
    c.all.push_back({"Lp.", "<LP>", 2 * f.scale});
    c.all.push_back(f.agent ? Column{"Stanowisko pracy\nmiejsce wykonania pomiarów\nczynnik",
                                     "<STANOWISKOH>\n<MIEJSCEBADANH>\n<RODZAJPYL>", f.workstation_weight + 1}
                            : Column{"Stanowisko pracy\nmiejsce wykonania pomiarów", "<STANOWISKOH>\n<MIEJSCEBADANH>",
                                     f.workstation_weight});
    for (const Column& lead : d.lead) {
        if (lead.cell == "<LP>")
            continue;
        // The landscape page gives the activity room enough at the common share; a larger one, which a crowded
        // portrait table needs, would take it from the columns of figures.
        Column activity = lead;
        activity.weight = std::min(activity.weight * f.scale, f.activity_weight);
        c.all.push_back(activity);
        ++c.activity;
    }
    for (Column cell : d.cells) {
        cell.weight *= f.scale;
        c.all.push_back(cell);
    }
    c.values = d.cells.size();
    if (f.workstation_cells) {
        // The heading names the norm and the cell the multiple of it: a bare "85" over a result, or a second
        // number under it, could be read as another result.
        for (std::size_t n = 0; n < d.assessment.indicators.size(); ++n) {
            const Indicator& i = d.assessment.indicators[n];
            std::string head(i.name);
            if (!i.norm.empty())
                head += "\n" + NormLabel(i.norm);
            std::string cell(i.exposure);
            if (!i.multiple.empty())
                cell += (cell.empty() ? "" : "\n") + std::string(kMultipleLabel) + std::string(i.multiple);
            texts.push_back(head);
            std::string_view h = texts.back();
            texts.push_back(cell);
            c.all.push_back({h, texts.back(), n < f.station_weights.size() ? f.station_weights[n] : f.station_weight});
            ++c.station;
        }
    }
    return c;
}

std::vector<CellUse> Uses(const Tabela3Columns& c,
                          CellUse workstation,
                          CellUse activity,
                          CellUse values,
                          CellUse station) {
    std::vector<CellUse> uses;
    uses.insert(uses.end(), c.workstation, workstation);
    uses.insert(uses.end(), c.activity, activity);
    uses.insert(uses.end(), c.values, values);
    uses.insert(uses.end(), c.station, station);
    return uses;
}

// A summary row of the workstation block: the workstation's merged cells running on down beside it, the label over
// the activity's columns up to the values it sums up, the values under their columns, and the workstation's results
// running on at the end. A label across the workstation's cells would cut its text off where the label begins.
void Tabela3Summary(Writer& w, const TemplateRole& role, const Tabela3Columns& c, const Summary& s) {
    const std::size_t value_end = c.workstation + c.activity + c.values;
    const std::size_t label_end = value_end - s.values.size();
    std::vector<Column> columns(c.all.begin(), c.all.begin() + static_cast<long>(c.workstation));
    Column label{"", s.label, 0};
    for (std::size_t i = c.workstation; i < label_end; ++i)
        label.weight += c.all[i].weight;
    columns.push_back(label);
    for (std::size_t i = label_end; i < value_end; ++i)
        columns.push_back({"", s.values[i - label_end], c.all[i].weight});
    for (std::size_t i = value_end; i < c.all.size(); ++i)
        columns.push_back(c.all[i]);
    std::vector<CellUse> uses(columns.size(), CellUse::kMergeContinue);
    for (std::size_t i = 0; i <= s.values.size(); ++i)
        uses[c.workstation + i] = CellUse::kValue;
    ValueRow(w, role, columns, kLandscapeWidth, RowOptions{.uses = uses, .keep_next = true});
}

void Tabela3Body(Writer& w, const TemplateRole& role, const Tabela3Family& f, std::string_view code) {
    const Domain& d = *FindDomain(f.tab);
    const Tabela3Columns& c = ColumnsOf(f);
    const int width = kLandscapeWidth;
    const bool merged = d.shape == Shape::kSamples;
    using enum CellUse;
    if (code == "3A") {
        // The table starts on a page of its own. Its heading keeps with the first workstation's row, but that row is
        // the break row that every workstation's piece opens with, the one place where a page may break between two
        // blocks, and the host repeats that piece unchanged: under a previous table's legend the page could end with
        // the title and the heading alone. On a fresh page the first block always fits under them.
        TitleParagraph(w, role, f.title.empty() ? d.title : f.title, true);
        DetailRows(w, role, d.details, width, false);
        HeadingRows(w, role, "BADANE CZYNNOŚCI ZAWODOWE", c.all, width);
    } else if (code == "3B") {
        // A workstation's rows stay on one page: its texts run down beside them, and a page break inside would leave
        // rows that name no workstation. A page may break only before the workstation's own row.
        GroupBreakRow(w, role, c.all, width);
        // The workstation's texts run down into the activity rows; its own row is as low as a line can be.
        ValueRow(w, role, c.all, width,
                 RowOptions{.uses = Uses(c, kMergeFirst, kEmpty, kEmpty, kMergeFirst),
                            .low_empty_cells = true,
                            .open_below = true});
    } else if (code == "3C") {
        // Every row above an activity's first row draws its line below, so this row needs none of its own.
        // The rows of the workstation's block keep with the next one; the next workstation's break row ends the chain.
        ValueRow(w, role, c.all, width,
                 RowOptions{.uses = Uses(c, kMergeContinue, merged ? kMergeFirst : kValue, kValue, kMergeContinue),
                            .open_above = true,
                            .keep_next = true});
    } else if (code == "3CC") {
        ValueRow(
            w, role, c.all, width,
            RowOptions{.uses = Uses(c, kMergeContinue, kMergeContinue, kValue, kMergeContinue), .keep_next = true});
    } else if (code == "3CCC" && f.prefix == "PylWl") {
        ValueRow(
            w, role, c.all, width,
            RowOptions{
                .uses = Uses(c, kMergeContinue, kEmpty, kEmpty, kMergeContinue), .hairline = true, .keep_next = true});
    } else if (code == "3CCC") {
        ValueRow(
            w, role, c.all, width,
            RowOptions{.uses = Uses(c, kMergeContinue, kMergeContinue, kValue, kMergeContinue), .keep_next = true});
    } else if (code == "3CZ") {
        // The empty row that closes a workstation's block keeps with nothing: a page may break after it.
        ValueRow(w, role, c.all, width,
                 RowOptions{.uses = Uses(c, kEmpty, kEmpty, kEmpty, kEmpty), .hairline = true, .flat = true});
    } else if (code == "3D" && f.prefix == "ChemiaGt") {
        Tabela3Summary(w, role, c, d.short_term);
    } else if (code == "3D") {
        for (const Summary& s : d.summary)
            Tabela3Summary(w, role, c, s);
    }
}

// ---- Tabela2 ----

std::vector<Column> Tabela2Columns(const Domain& d) {
    std::vector<Column> all = AllColumns(d);
    all.insert(all.begin() + static_cast<long>(d.lead.size()) + 1,
               Column{"Wyniki cząstkowe LAeq [dB]", "<WYPOMRH>", 3});
    return all;
}

void Tabela2Body(Writer& w, const TemplateRole& role, const Domain& d, std::string_view code) {
    const int width = kPortraitWidth;
    if (code == "2A") {
        TitleParagraph(w, role, d.title);
        DetailRows(w, role, d.details, width);
        HeadingRows(w, role, "BADANE CZYNNOŚCI ZAWODOWE", Tabela2Columns(d), width);
    } else if (code == "2B") {
        ValueRow(w, role, Tabela2Columns(d), width);
    } else if (code == "2C") {
        HeadingRows(w, role, "CHARAKTERYSTYKA WIDMOWA", OctaveBandColumns(), width);
    } else if (code == "2D") {
        ValueRow(w, role, OctaveBandColumns(), width);
    } else if (code == "2E") {
        AssessmentBlock(w, role, d.assessment, width);
    }
}

const Domain& Tabela2Domain(std::string_view group) {
    return *FindDomain(group == "HalasW" ? "HALASW" : "HALAS");
}

// ---- pieces ----

void PieceBody(Writer& w, const TemplateRole& role) {
    if (role.role.starts_with("2")) {
        Tabela2Body(w, role, Tabela2Domain(role.group), role.role);
    } else {
        Tabela3Body(w, role, *FindTabela3(role.group), role.role);
    }
}

std::string MarkedPiece(const TemplateRole& role) {
    const char layout = role.role.front();
    std::string closing;
    std::vector<std::string> related;
    for (const TemplateRole& other : AllRoles()) {
        if (other.family != Family::kTabelaResults || other.group != role.group)
            continue;
        if (other.role.empty() || other.role.front() != layout)
            continue;
        if (other.kind == Kind::kFragment) {
            closing = std::string(other.name);  // E follows D, so the last fragment is the table's closer
        }
    }
    for (const TemplateRole& other : AllRoles()) {
        if (other.family != Family::kTabelaResults || other.group != role.group)
            continue;
        if (other.role.empty() || other.role.front() != layout)
            continue;
        if (other.name != role.name && other.name != closing)
            related.emplace_back(other.name);
    }
    Writer body;
    PieceBody(body, role);
    const bool values = role.role == "3C" || role.role == "3CC" || role.role == "2B";
    const Domain& d = layout == '2' ? Tabela2Domain(role.group) : *FindDomain(FindTabela3(role.group)->tab);
    rtf::Instructions instructions{
        .related = related,
        .closing = closing,
        .identifiers = IdentifierLines(body.str(), d, values ? d.instruction_only : std::vector<std::string>{}),
    };
    return rtf::MarkedDocument(role, instructions, [&](Writer& w) { PieceBody(w, role); });
}

std::string FragmentPiece(const TemplateRole& role) {
    if (role.role == "2F")
        return std::string(kEmptyCalibri8TwoLineCloser);
    return LegendCloser(FindTabela3(role.group)->legend);
}

// ---- whole tables ----

// The whole tables of the TAB layout, by the prefix of their name.
const std::map<std::string_view, std::string_view> kWholeTab = {
    {"ChemGt", "CHEMGT"}, {"ChemiaDi", "CHEMDO"}, {"ChemSt", "CHEMST"},  {"DrganiaM", "DRGMI"}, {"DrganiaO", "DRGOG"},
    {"Halas", "HALAS"},   {"HalasW", "HALASW"},   {"MikGo", "MIKGO"},    {"MikUm", "MIKUM"},    {"MikZi", "MIKZI"},
    {"OswEw", "OSWEW"},   {"Osw", "OSW"},         {"PylCDi", "PYLCADO"}, {"PylCiRDi", "PYLDO"}, {"PylCSt", "PYLCAST"},
    {"PylSt", "PYLST"},   {"PylWl", "PYLWL"},     {"WydatekML", "WEMT"}, {"WydatekMW", "WEMW"},
};

// The host starts these tables from a "START" line of their own.
bool StartsWithStartLine(const Domain& d) {
    return d.has_assessment && d.tab != "WEMT" && d.tab != "WEMW";
}

void StartLine(Writer& w, const TemplateRole& role) {
    rtf::Paragraph(w, {}, rtf::Calibri(role, 20), "START");
}

// The workstation's description under a whole table whose layout has no assessment block to carry it.
void Descriptions(Writer& w, const TemplateRole& role, const std::vector<Detail>& own) {
    DescriptionRows(w, role, own, TableWidth(role));
    rtf::EmptyParagraph(w, TableText(role));
}

void WholeTab(Writer& w, const TemplateRole& role, const Domain& d) {
    auto piece = [&](std::string_view suffix) { TabPieceBody(w, role, d, suffix); };
    auto closer = [&](std::string_view suffix) { w.NewLine().Raw(TabCloser(d, suffix)); };
    if (StartsWithStartLine(d))
        StartLine(w, role);
    piece("NAG");
    if (d.tab == "OSWEW") {
        for (auto s : {"OPR", "OPR"})
            piece(s);
        closer("OPREND");
        for (auto s : {"WYNAG", "WYSTREFA", "WY", "WYSCAL", "WYSTREFA", "WY"})
            piece(s);
        closer("WYEND");
        Descriptions(w, role, {});
        return;
    }
    switch (d.shape) {
        case Shape::kRows:
            piece("WY");
            piece("WY");
            closer("WYEND");
            if (d.tab == "HALAS" || d.tab == "HALASW") {
                for (auto s : {"WIDMONAG", "WIDMOWY", "WIDMOWY"})
                    piece(s);
                closer("WIDMOEND");
            }
            if (!d.has_assessment)
                Descriptions(w, role, {});
            break;
        case Shape::kSamples:
            piece("OZN");
            piece("OWY");
            piece("WYSCAL");
            if (!d.summary.empty())
                piece("WYPODS");
            piece(d.tab == "CHEMDO" ? "OWYCH" : "OWY");
            if (!d.summary.empty())
                piece("WYPODS");
            piece("WYZERO");
            break;
        case Shape::kUnmergedSamples:
            for (auto s : {"OZN", "OWY", "OWY", "WYNDSCH"})
                piece(s);
            break;
    }
    if (d.has_assessment)
        piece("OCENA");
}

void WholeTabela3(Writer& w, const TemplateRole& role, const Tabela3Family& f) {
    const Domain& d = *FindDomain(f.tab);
    auto piece = [&](std::string_view code) { Tabela3Body(w, role, f, code); };
    auto has = [&](std::string_view code) { return FindRole(std::string(f.prefix) + "Tabela3" + std::string(code)); };
    piece("3A");
    for (int workstation = 0; workstation < 2; ++workstation) {
        piece("3B");
        for (int activity = 0; activity < 2; ++activity) {
            piece("3C");
            if (has("CC"))
                piece("3CC");
            if (has("CCC"))
                piece("3CCC");
            if (has("D") && has("D")->kind == Kind::kMarked)
                piece("3D");
        }
        if (has("CZ"))
            piece("3CZ");
    }
    w.NewLine().Raw(LegendCloser(f.legend));
    // The legend's own closer ends at its line; the description rows below it keep a gap from it.
    if (!f.legend.two_marks)
        rtf::EmptyParagraph(w, rtf::Calibri(role, 12));
    Descriptions(w, role, d.assessment.descriptions);
}

void WholeTabela2(Writer& w, const TemplateRole& role, const Domain& d) {
    for (auto code : {"2A", "2B", "2B", "2C", "2D", "2D"})
        Tabela2Body(w, role, d, code);
    w.NewLine().Raw(kEmptyCalibri8TwoLineCloser);
    Tabela2Body(w, role, d, "2E");
}

std::string WholeTable(const TemplateRole& role) {
    std::string_view name = role.name;
    return rtf::WholeLayoutDocument(role, [&](Writer& w) {
        if (name.ends_with("Tabela3")) {
            WholeTabela3(w, role, *FindTabela3(name.substr(0, name.size() - 7)));
        } else if (name.ends_with("Tabela2")) {
            WholeTabela2(w, role, Tabela2Domain(role.group));
        } else {
            WholeTab(w, role, *FindDomain(kWholeTab.at(name.substr(0, name.size() - 6))));
        }
    });
}

}  // namespace

std::optional<std::string> WriteTabelaResults(const TemplateRole& role) {
    switch (role.kind) {
        case Kind::kWholeLayout:
            return WholeTable(role);
        case Kind::kFragment:
            return FragmentPiece(role);
        case Kind::kMarked:
            return MarkedPiece(role);
        default:
            return std::nullopt;
    }
}

}  // namespace templates::families
