#include <string>

#include "tools/templategen/families/families.h"
#include "tools/templategen/rtf/document.h"

// The opening documents a report starts from, and the section breaks the host puts between its parts. The letters
// of a name say what the page carries: N a page header table, S a page footer table, D framed tables (openings);
// POZ a landscape section, PSTR a portrait one, NIS both header and footer (section breaks).
namespace templates::families {
namespace {

using namespace templates::rtf;

constexpr int kFrame = 20;  // 1 pt lines

struct HeaderFooter {
    bool header = false;
    bool footer = false;
    bool framed = false;
};

RunStyle Small() {
    return RunStyle{.font = 16, .half_points = 18};
}

Cell FrameCell(int right, std::string_view token, Align align, Borders borders) {
    return TextCell(right, token, Small(), align, borders);
}

// The page header table "<NAGLOWEK1>" | "<NAGLOWEK2>" | "<NAGLOWEK3>" with its cell edges.
void HeaderTable(Writer& w, const int (&edges)[3], Borders borders) {
    TableRow(w, Row{.cells = {FrameCell(edges[0], "<NAGLOWEK1>", Align::kLeft, borders),
                              FrameCell(edges[1], "<NAGLOWEK2>", Align::kCenter, borders),
                              FrameCell(edges[2], "<NAGLOWEK3>", Align::kRight, borders)}});
}

void FooterTable3(Writer& w, const int (&edges)[3], Borders borders) {
    TableRow(w, Row{.cells = {FrameCell(edges[0], "<STOPKA1>", Align::kLeft, borders),
                              FrameCell(edges[1], "<STOPKA2>", Align::kCenter, borders),
                              FrameCell(edges[2], "<STOPKA3>", Align::kRight, borders)}});
}

// A page header or footer group whose content `body` writes, closed by an empty paragraph so the table ends.
template <typename Body>
void PageGroup(Writer& w, std::string_view destination, Body body) {
    w.NewLine().Control("{\\" + std::string(destination) + " ");
    body(w);
    EmptyParagraph(w, Small());
    w.Close();
}

std::string Opening(const TemplateRole& role) {
    std::string_view letters = role.name.substr(5);  // after "START"
    HeaderFooter hf{.header = letters.find('N') != std::string_view::npos,
                    .footer = letters.find('S') != std::string_view::npos,
                    .framed = letters.find('D') != std::string_view::npos};
    Writer w;
    WriteHeader(
        w, role,
        HeaderOptions{.title = "Sprawozdanie z badań i pomiarów",
                      .first_variant_font = role.name == "STARTD" ? 38 : 40,
                      .opening_styles = hf.header || hf.footer ? HeaderStyles::kHeaderFooter : HeaderStyles::kNone});
    const int framed_edges[3] = {3119, 7088, 9140};
    const int plain_edges[3] = {4536, 6804, 9140};
    if (hf.header) {
        PageGroup(w, "header", [&](Writer& g) {
            if (hf.framed) {
                HeaderTable(g, framed_edges, Borders::All(kFrame));
            } else {
                HeaderTable(g, plain_edges, Borders::Bottom(kFrame));
            }
        });
    }
    if (hf.footer) {
        PageGroup(w, "footer", [&](Writer& g) {
            if (hf.framed) {
                FooterTable3(g, framed_edges, Borders::All(kFrame));
            } else {
                TableRow(g, Row{.cells = {FrameCell(4536, "<STOPKA1>", Align::kLeft, Borders::Top(kFrame)),
                                          FrameCell(9140, "<STOPKA2>", Align::kRight, Borders::Top(kFrame))}});
            }
        });
    }
    // The body: one empty paragraph; the host appends the report and the closing brace.
    EmptyParagraph(w, RunStyle{.font = 16, .half_points = 22});
    return w.Take();
}

std::string SectionBreak(const TemplateRole& role) {
    const bool landscape = role.name.starts_with("ENDPOZ");
    std::string_view suffix = role.name.substr(landscape ? 6 : 7);
    const bool header = suffix == "N" || suffix == "NIS";
    const bool footer = suffix == "S" || suffix == "NIS";
    // The landscape tables share the portrait ones' proportions: the lab's name, which the portrait header holds
    // in two lines broken between words, then fits one line and is not broken at the hyphen of a name such as
    // "EKO-POMIAR", as a first cell only a little wider than the portrait one breaks it.
    const int landscape_edges[3] = {4827, 10922, 14074};
    const int portrait_edges[3] = {3119, 7088, 9140};
    const int(&edges)[3] = landscape ? landscape_edges : portrait_edges;

    return Fragment([&](Writer& w) {
        // Close the paragraph the report has reached, then end its section.
        w.Control("{\\f16\\fs22 \\par \\sect }").NewLine();
        w.Control("\\sectd ");
        if (landscape) {
            w.Control("\\lndscpsxn\\pgwsxn16840\\pghsxn11907\\marglsxn1418\\margrsxn1418\\margtsxn1418\\margbsxn1418");
        }
        w.Control("\\linex0\\headery708\\footery708\\colsx708\\endnhere\\sectdefaultcl ");
        PageGroup(w, "header", [&](Writer& g) {
            if (header)
                HeaderTable(g, edges, Borders::All(kFrame));
        });
        PageGroup(w, "footer", [&](Writer& g) {
            if (footer)
                FooterTable3(g, edges, Borders::All(kFrame));
        });
        w.NewLine();
        ParagraphStart(w, ParagraphStyle{});
    });
}

}  // namespace

std::optional<std::string> WriteDocumentFrame(const TemplateRole& role) {
    if (role.kind == Kind::kOpening)
        return Opening(role);
    return SectionBreak(role);
}

}  // namespace templates::families
