#include <algorithm>

#include "tools/templategen/families/closers.h"
#include "tools/templategen/families/families.h"
#include "tools/templategen/families/results_pieces.h"

// The results tables in the TAB layout: the host pastes the head (NAG), one row piece per activity, sample or
// measuring point, the closer and the assessment block one after another, so every row piece of a family repeats
// the cell edges of its head.
namespace templates::families {
namespace results {
namespace {

using rtf::Writer;

std::vector<CellUse> LeadUses(const Domain& d, CellUse lead) {
    std::vector<CellUse> uses(d.lead.size(), lead);
    uses.resize(d.lead.size() + d.cells.size(), CellUse::kValue);
    return uses;
}

void SummaryRows(Writer& w, const TemplateRole& role, const Domain& d, int width, const std::vector<Summary>& rows) {
    std::vector<Column> columns = AllColumns(d);
    // The summary of an activity stays on one page: a page holding only its last rows would sum up nothing shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Summary& s = rows[i];
        LabelRow(w, role, columns, width, static_cast<int>(columns.size() - s.values.size()), s.label, s.values,
                 i + 1 < rows.size());
    }
}

std::string EmptyCloser(int half_points, bool bold, int marks) {
    // Only the shared 58-byte closer is written on a single line; these keep the group on a line of its own.
    std::string out = "\\pard \\nowidctlpar\\widctlpar\\adjustright \r\n";
    for (int i = 0; i < marks; ++i) {
        out += "{\\f16\\fs" + std::to_string(half_points) + (bold ? "\\b" : "") + " \\par }";
    }
    return out;
}

// The lighting tables close with the legend and a sentence on how to read their requirements: the workplace
// table's "TAK" in its assessment column, the emergency table's "wymagane" under each result.
std::string LightingCloser(const TemplateRole& role, int half_points, std::string_view sentence) {
    return rtf::Fragment([&](Writer& w) {
        rtf::Paragraph(w, rtf::ParagraphStyle{.space_before = 60},
                       {rtf::Span{"OBJAŚNIENIA: ", rtf::Calibri(role, half_points, true)},
                        rtf::Span{"<WSPROZH>", rtf::Calibri(role, half_points, false, true)}});
        // A gap under the legend: the signature table or the next section's table may follow at once.
        rtf::Paragraph(w, rtf::ParagraphStyle{.space_after = 120}, rtf::Calibri(role, half_points), sentence);
    });
}

}  // namespace

std::vector<Column> AllColumns(const Domain& d) {
    std::vector<Column> all = d.lead;
    all.insert(all.end(), d.cells.begin(), d.cells.end());
    return all;
}

int TableWidth(const TemplateRole& role) {
    return role.landscape ? kLandscapeWidth : kPortraitWidth;
}

std::string LegendCloser(const LegendVariant& v) {
    const std::string size = "\\f16\\fs" + std::to_string(v.half_points);
    std::string out = "\\pard ";
    if (v.justify)
        out += "\\qj ";
    if (v.space_before > 0)
        out += "\\sb" + std::to_string(v.space_before);
    out += "\\nowidctlpar\\widctlpar\\adjustright \r\n";
    out += "{" + size + "\\b OBJA\\'8cNIENIA:}{" + size + "  }{" + size + "\\i <WSPROZH>}{" + size + " \r\n\\par ";
    if (v.two_marks)
        out += "\\par ";
    out += "}";
    return out;
}

void TabPieceBody(Writer& w, const TemplateRole& role, const Domain& d, std::string_view suffix) {
    const int width = TableWidth(role);
    const std::vector<Column> columns = AllColumns(d);
    const bool merged = d.shape == Shape::kSamples || d.tab == "OSWEW";
    if (suffix == "NAG") {
        TitleParagraph(w, role, d.title);
        DetailRows(w, role, d.details, width);
        if (d.tab == "OSWEW") {
            // The emergency lighting table first lists the luminaires, then the results zone by zone (WYNAG).
            HeadingRows(w, role, "OPRAWY OŚWIETLENIA AWARYJNEGO", LuminaireColumns(), width);
            return;
        }
        HeadingRows(w, role, "BADANE CZYNNOŚCI ZAWODOWE", columns, width);
    } else if (suffix == "OZN") {
        LabelRow(w, role, columns, width, static_cast<int>(columns.size() - d.limits.size()), d.limit_label, d.limits);
    } else if (suffix == "OWY" || (suffix == "WY" && merged)) {
        // Where the activity's samples are summed up below them, its rows keep with that summary.
        ValueRow(
            w, role, columns, width,
            RowOptions{.uses = LeadUses(d, d.shape == Shape::kUnmergedSamples ? CellUse::kValue : CellUse::kMergeFirst),
                       .keep_next = !d.summary.empty()});
    } else if (suffix == "OWYCH") {
        ValueRow(w, role, columns, width);
    } else if (suffix == "WYSCAL") {
        ValueRow(w, role, columns, width,
                 RowOptions{.uses = LeadUses(d, CellUse::kMergeContinue), .keep_next = !d.summary.empty()});
    } else if (suffix == "WYPODS") {
        SummaryRows(w, role, d, width, d.summary);
    } else if (suffix == "WYNDSCH") {
        SummaryRows(w, role, d, width, {d.short_term});
    } else if (suffix == "WYZERO") {
        ValueRow(w, role, columns, width,
                 RowOptions{.uses = std::vector<CellUse>(columns.size(), CellUse::kEmpty), .hairline = true});
    } else if (suffix == "WY") {
        ValueRow(w, role, columns, width);
    } else if (suffix == "WIDMONAG") {
        HeadingRows(w, role, "CHARAKTERYSTYKA WIDMOWA", OctaveBandColumns(), width);
    } else if (suffix == "WIDMOWY") {
        ValueRow(w, role, OctaveBandColumns(), width);
    } else if (suffix == "OPR") {
        ValueRow(w, role, LuminaireColumns(), width);
    } else if (suffix == "WYNAG") {
        HeadingRows(w, role, "WYNIKI POMIARÓW OŚWIETLENIA EWAKUACYJNEGO", columns, width);
    } else if (suffix == "WYSTREFA") {
        BandRow(w, role, "Strefa nr <NR>: <STREFAOSWE>", width, true, true);
    } else if (suffix == "OCENA") {
        AssessmentBlock(w, role, d.assessment, width);
    }
}

std::string TabCloser(const Domain& d, std::string_view suffix) {
    const TemplateRole& any = *FindRole(std::string(d.tab) + "TABNAG");
    if (suffix == "OPREND")
        return std::string(kEmptyCalibri8TwoLineCloser);
    if (d.tab == "HALAS" || d.tab == "HALASW")
        return std::string(kEmptyCalibri8Closer);
    if (d.tab == "DRGOG" || d.tab == "MIKUM" || d.tab == "WEMT")
        return std::string(kEmptyCalibri8TwoLineCloser);
    if (d.tab == "DRGMI")
        return EmptyCloser(18, true, 1);
    if (d.tab == "MIKGO")
        return EmptyCloser(18, false, 2);
    if (d.tab == "MIKZI")
        return EmptyCloser(20, false, 2);
    if (d.tab == "WEMW")
        return EmptyCloser(16, false, 2);
    if (d.tab == "OSW") {
        return LightingCloser(any, 16,
                              "TAK – spełnione wymagania dotyczące natężenia oświetlenia i równomierności "
                              "oświetlenia.");
    }
    // The emergency-lighting table has no verdict column (the host fills none for a point): each result stands
    // over its requirement, so the legend explains that line, not a "TAK" the table never prints.
    return LightingCloser(any, 18,
                          "wymagane – najmniejsze natężenie oświetlenia, jakiego wymaga norma PN-EN 1838; wynik nie "
                          "mniejszy od wymaganego spełnia wymaganie.");
}

std::vector<std::string> IdentifierLines(std::string_view body,
                                         const Domain& domain,
                                         const std::vector<std::string>& extra) {
    std::vector<std::string> lines;
    for (const std::string& token : TokensIn(body)) {
        std::string_view explanation = Explanation(token, domain);
        lines.push_back(explanation.empty() ? token : token + " - " + std::string(explanation));
    }
    lines.insert(lines.end(), extra.begin(), extra.end());
    return lines;
}

}  // namespace results

namespace {

using namespace results;

bool CarriesValues(std::string_view suffix) {
    return suffix == "WY" || suffix == "OWY" || suffix == "OWYCH" || suffix == "WYSCAL";
}

std::string MarkedPiece(const TemplateRole& role, const Domain& d) {
    const std::string_view suffix = role.role;
    std::string closing;
    std::vector<std::string> related;
    for (const TemplateRole& other : AllRoles()) {
        if (other.family != Family::kTabResults || other.group != role.group)
            continue;
        if (other.role == "WYZERO" || (other.role == "WYEND" && closing.empty()))
            closing = std::string(other.name);
    }
    for (const TemplateRole& other : AllRoles()) {
        if (other.family != Family::kTabResults || other.group != role.group)
            continue;
        if (other.name != role.name && other.name != closing)
            related.emplace_back(other.name);
    }
    rtf::Writer body;
    TabPieceBody(body, role, d, suffix);
    std::vector<std::string> notes;
    if (suffix == "WYSCAL" && d.tab != "OSWEW") {
        notes.push_back("Szablon wstawiany, gdy dla jednej czynności pobrano kilka próbek.");
    } else if (suffix == "WYSCAL") {
        notes.push_back("Szablon wstawiany dla kolejnych punktów pomiarowych tej samej strefy.");
    }
    rtf::Instructions instructions{
        .notes = notes,
        .related = related,
        .closing = closing == role.name ? std::string() : closing,
        .identifiers =
            IdentifierLines(body.str(), d, CarriesValues(suffix) ? d.instruction_only : std::vector<std::string>{}),
    };
    return rtf::MarkedDocument(role, instructions, [&](rtf::Writer& w) { TabPieceBody(w, role, d, suffix); });
}

}  // namespace

std::optional<std::string> WriteTabResults(const TemplateRole& role) {
    const Domain* d = FindDomain(role.group);
    if (d == nullptr)
        return std::nullopt;
    if (role.kind == Kind::kFragment)
        return TabCloser(*d, role.role);
    return MarkedPiece(role, *d);
}

}  // namespace templates::families
