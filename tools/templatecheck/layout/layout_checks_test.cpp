#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/templatecheck/layout/filled_report.h"
#include "tools/templatecheck/layout/layout_checks.h"
#include "tools/templatecheck/layout/table_reader.h"
#include "tools/templategen/roles/roles.h"

namespace templatecheck::layout {
namespace {

// A portrait fragment: it names fonts by number and takes them from the opening documents.
const templates::TemplateRole& Portrait() {
    return *templates::FindRole("HALASTABWYEND");
}

struct CellSpec {
    int right;
    std::string text;  // RTF source of the cell's text
    int border = 10;
    std::string definition;  // words of the cell definition: "\\clvmgf", "\\clpadl0"...
};

struct RowSpec {
    std::vector<CellSpec> cells;
    std::string flags;  // "\\trhdr", "\\trkeep"...
    int left = -70;
    std::string paragraph;  // properties of the cells' paragraphs: "\\keepn"
};

std::string RowSource(const RowSpec& row) {
    std::string s = "\\trowd \\trgaph70\\trleft" + std::to_string(row.left) + row.flags + "\r\n";
    for (const CellSpec& c : row.cells) {
        std::string b = "\\brdrs\\brdrw" + std::to_string(c.border) + " ";
        s += c.definition + "\\clbrdrt" + b + "\\clbrdrl" + b + "\\clbrdrb" + b + "\\clbrdrr" + b + "\\cellx" +
             std::to_string(c.right) + "\r\n";
    }
    for (const CellSpec& c : row.cells)
        s += "\\pard " + row.paragraph + "\\intbl {\\f16\\fs16 " + c.text + "\\cell }\r\n";
    return s + "\\pard \\intbl {\\row }\r\n";
}

std::string Table(const std::vector<RowSpec>& rows) {
    std::string s;
    for (const RowSpec& r : rows)
        s += RowSource(r);
    return s + "\\pard {\\f16 \\par }";
}

std::string Check(const std::string& source, const templates::TemplateRole& role = Portrait()) {
    FontMetrics metrics;
    std::string all;
    for (const std::string& p : CheckLayout(role, source, {{16, "Calibri"}, {0, "Times New Roman"}}, metrics))
        all += p + "\n";
    return all;
}

const RowSpec kHeads{{{4000, "{\\b Wynik}"}, {9140, "{\\b Norma}"}}, "\\trhdr", -70, "\\keepn"};
const RowSpec kValues{{{4000, "<WYNIK>"}, {9140, "85 dB"}}, "\\trkeep"};

TEST(Layout, AcceptsAWellMadeTable) {
    EXPECT_EQ(Check(Table({kHeads, kHeads, kValues, kValues})), "");
}

TEST(Layout, ReportsEachFault) {
    struct Case {
        const char* what;
        std::string source;
        const char* expected;  // empty: no finding
    } cases[] = {
        // "Ręka" at 8 pt bold is 327 twips; the first cell starts at -70 and gives its width less twice the gap and its
        // line.
        {"word fits", Table({{{{500, "{\\b R\\'eaka}"}, {9140, ""}}}}), ""},
        {"bold is wider", Table({{{{400, "{\\b R\\'eaka}"}, {9140, ""}}}}),
         "the word \"Ręka\" (327 twips in Calibri 8 pt bold) is wider than its cell (320 twips)"},
        {"regular fits where bold does not", Table({{{{400, "R\\'eaka"}, {9140, ""}}}}), ""},
        {"a word built of two runs counts whole", Table({{{{380, "R\\'e{\\b ka}"}, {9140, ""}}}}), "wider"},
        {"row padding replaces the gap", Table({{{{450, "{\\b R\\'eaka}"}, {9140, ""}}, "\\trpaddl100\\trpaddr100"}}),
         "wider than its cell (310 twips)"},
        {"cell padding replaces the row's",
         Table({{{{450, "{\\b R\\'eaka}", 10, "\\clpadl0\\clpadr0"}, {9140, ""}}, "\\trpaddl100\\trpaddr100"}}), ""},
        {"a token's value is not a fixed word", Table({{{{300, "<MAKSYMALNY>"}, {9140, ""}}}}), ""},
        // "wielkoformatowej" at 8 pt is about 1190 twips: an activity column must hold it, a number column need not.
        {"activity column too narrow", Table({{{{1200, "<LP>"}, {9140, "x"}}}, {{{1100, "<CZYNNOSCH>"}, {9140, ""}}}}),
         "the cell of <CZYNNOSCH> (1020 twips) cannot hold \"wielkoformatowej\""},
        {"activity column wide enough", Table({{{{1400, "Praca <CZYNNOSCH>"}, {9140, ""}}}}), ""},
        {"a narrow number column", Table({{{{300, "<LP>"}, {9140, ""}}}}), ""},
        // "m/s2" with a raised 2: the raised figure is smaller, so the unit fits where a full-size one would not.
        {"a superscript is smaller", Table({{{{400, "m/s{\\super 2}"}, {9140, ""}}}}), ""},
        {"a full-size figure is not", Table({{{{400, "m/s2"}, {9140, ""}}}}), "the word \"m/s2\" (334 twips"},
        {"a larger size", Table({{{{700, "{\\fs28 Wymagane}"}, {9140, ""}}}}), "14 pt"},
        {"unknown font", Table({{{{9140, "{\\f99 Tekst}"}}}}), "whose widths are not known"},
        {"heading after a body row", Table({kValues, kHeads, kValues}), "a heading row follows other rows"},
        {"body row may split", Table({kHeads, {{{4000, "a"}, {9140, "b"}}}}), "may split across pages"},
        {"a continued table keeps its rows",
         "\\pard {\\f16 <SZABLONSTARTT>\\par }" + Table({{{{4000, "a"}, {9140, "b"}}}}), "may split across pages"},
        {"heavier lines in a results table", Table({kHeads, {{{4000, "a", 20}, {9140, "b", 20}}, "\\trkeep"}}),
         "draws 20-twip lines"},
        {"table short of the right edge", Table({{{{9070, "a"}}}}), "runs from 0 to 9000 twips"},
        {"table moved right", Table({{{{9140, "a"}}, "", 0}}), "runs from 70 to"},
        {"blank column", Table({kHeads, {{{4000, "<WYNIK>"}, {9140, ""}}, "\\trkeep"}}),
         "the column \"Norma\" is blank in every row"},
        {"a dash fills a column", Table({kHeads, {{{4000, "<WYNIK>"}, {9140, "\\'96"}}, "\\trkeep"}}), ""},
        // A workstation row: its texts run down over its activities; its empty cells set the row's height.
        {"empty band above the rows", Table({{{{2000, "<STANOWISKOH>", 10, "\\clvmgf"}, {9140, ""}}}}),
         "prints an empty band 8 pt high"},
        {"empty cells of 1 pt",
         Table({{{{2000, "<STANOWISKOH>", 10, "\\clvmgf"}, {9140, "\\fs2 "}}, "", -70, "\\keepn"}}), ""},
        {"a row with text of its own is no band",
         Table({{{{2000, "<STANOWISKOH>", 10, "\\clvmgf"}, {9140, "a"}}, "", -70, "\\keepn"}}), ""},
        // A page break after it would print the first line of the merged text on one page and the rest on the next.
        {"heading row not kept with the rows below",
         Table({{{{4000, "{\\b Wynik}"}, {9140, "{\\b Norma}"}}, "\\trhdr"}, kValues}),
         "a heading row does not keep with the next row"},
        {"merged text not kept with the rows below", Table({{{{2000, "<STANOWISKOH>", 10, "\\clvmgf"}, {9140, "a"}}}}),
         "does not keep with the next row"},
        {"same heading twice", Table({{{{4000, "{\\b Wydatek}"}, {9140, "{\\b Wydatek}"}}, "\\trhdr"}, kValues}),
         "two headings of a row are both \"Wydatek\""},
        // A row that only ends a table: an empty framed box reads as a result left out; a hairline without lines not.
        {"a framed row without text", Table({{{{4000, ""}, {9140, ""}}}}),
         "a framed row holds no text: it prints an empty box 8 pt high (table 1, row 1)"},
        {"a hairline without lines", Table({{{{4000, "\\fs2 ", 0}, {9140, "\\fs2 ", 0}}}}), ""},
        {"a row whose only text runs down from above is no empty box",
         Table({{{{2000, "<STANOWISKOH>", 10, "\\clvmgf"}, {9140, "a"}}, "", -70, "\\keepn"},
                {{{2000, "", 10, "\\clvmrg"}, {9140, "b"}}}}),
         ""},
    };
    for (const Case& c : cases) {
        std::string found = Check(c.source);
        if (std::string(c.expected).empty())
            EXPECT_EQ(found, "") << c.what;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.what << ":\n" << found;
    }
}

// A workstation's cells run down beside its activities; a summary row spanning across them cuts their text off. The
// last row of a whole table closes it below; a piece's last row is followed by the host's next piece.
TEST(Layout, MergedCellsRunOnAndWholeTablesCloseBelow) {
    const RowSpec workstation{{{2000, "<STANOWISKOH>", 10, "\\clvmgf"}, {9140, "a"}}, "", -70, "\\keepn"};
    const RowSpec activity{{{2000, "", 10, "\\clvmrg"}, {9140, "b"}}};
    const RowSpec summary_across{{{9140, "Suma"}}};
    const RowSpec summary_beside{{{2000, "", 10, "\\clvmrg"}, {9140, "Suma"}}};
    const RowSpec open_foot{{{2000, "", 10, "\\clvmrg"}, {9140, "\\fs2 ", 0}}};
    const templates::TemplateRole& whole = *templates::FindRole("HalasTabela");
    struct Case {
        const char* what;
        std::string source;
        const templates::TemplateRole& role;
        const char* expected;  // empty: no finding
    } cases[] = {
        {"a summary across the merged cells", Table({workstation, activity, summary_across, activity}), whole,
         "the row above cuts through the cell merged down from -70 to 2000 twips (table 1, row 4)"},
        {"a summary beside them", Table({workstation, activity, summary_beside, activity}), whole, ""},
        {"a whole table open at its foot", Table({workstation, activity, open_foot}), whole,
         "the table ends with a row whose cell from 2000 to 9140 twips has no line below"},
        {"a piece ends where the host goes on", Table({workstation, activity, open_foot}), Portrait(), ""},
    };
    for (const Case& c : cases) {
        std::string found = Check(c.source, c.role);
        if (std::string(c.expected).empty())
            EXPECT_EQ(found, "") << c.what;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.what << ":\n" << found;
    }
}

// The page setup's \headery and \footery are no page header: the body's tables stay apart from the header's.
TEST(Layout, ReaderTellsThePageHeaderFromTheBody) {
    const std::string row = "\\trowd\\cellx1000\\pard\\intbl a\\cell\\row ";
    const Layout layout = ReadLayout("{\\rtf1\\headery709\\footery709{\\header " + row + "}" + row + "}");
    ASSERT_EQ(layout.tables.size(), 2u);
    EXPECT_TRUE(layout.tables[0].in_header_or_footer);
    EXPECT_FALSE(layout.tables[1].in_header_or_footer);
}

// The signature table of a report: a heading row, a row to sign, the date of issue.
std::vector<RowSpec> SignatureTable(const std::string& heading_flags,
                                    const std::string& signing_flags,
                                    const std::string& signing_keep = "\\keepn") {
    return {{{{2268, ""}, {7371, "data"}, {9140, "podpis"}}, heading_flags, -70, "\\keepn"},
            {{{2268, "Autoryzacja"}, {7371, "<DATA>"}, {9140, ""}}, signing_flags, -70, signing_keep},
            {{{2268, "Data wydania"}, {9140, "<DATAWYDANIA>"}}, "\\trkeep"}};
}

// A numbered item of a report: its number, its heading and its text in one row.
RowSpec Item(const std::string& text, const std::string& flags) {
    return {{{567, "13."}, {3969, "Wyniki"}, {9140, text}}, flags};
}

TEST(Layout, KeepsSignatureTablesAndNumberedItemsWhole) {
    struct Case {
        const char* what;
        std::string source;
        const char* expected;  // empty: no finding
    } cases[] = {
        {"a signature table signed as one", Table(SignatureTable("\\trkeep", "\\trkeep\\trrh680")), ""},
        {"a row of it may split", Table(SignatureTable("\\trkeep", "\\trrh680")),
         "a row of the signature table may split across pages (no \\trkeep) (table 1, row 2)"},
        {"the heading parted from the signatures", Table(SignatureTable("\\trkeep", "\\trkeep\\trrh680", "")),
         "the signature table may break after this row (no \\keepn) (table 1, row 2)"},
        {"one text line to sign in", Table(SignatureTable("\\trkeep", "\\trkeep")),
         "a row that takes a signature is 0 twips high, less than the 624"},
        {"an exact height counts too", Table(SignatureTable("\\trkeep", "\\trkeep\\trrh-680")), ""},
        {"an item of fixed text kept whole", Table({Item("Wyniki zestawiono w tabeli 1.", "\\trkeep")}), ""},
        {"an item of fixed text may split", Table({Item("Wyniki zestawiono w tabeli 1.", "")}),
         "the numbered item \"13.\" may split across pages"},
        {"a description the user writes may split", Table({Item("<OPISLOKALIZACJI>", "")}), ""},
    };
    // A piece of the environmental-noise report, whose numbered items stand in framed rows.
    const templates::TemplateRole& noise_item = *templates::FindRole("HSROWSTEPE");
    for (const Case& c : cases) {
        std::string found = Check(c.source, noise_item);
        if (std::string(c.expected).empty())
            EXPECT_EQ(found, "") << c.what;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.what << ":\n" << found;
    }
}

// A filled report: a font table and the rows given, in the page header when `header` is set.
// `before`: the report's paragraphs above the table.
std::string FilledReport(const std::vector<RowSpec>& rows, bool header = false, const std::string& before = "") {
    const std::string fonts = "{\\rtf1\\ansi{\\fonttbl{\\f16\\fswiss\\fcharset238 Calibri;}}";
    if (header)
        return fonts + "{\\header " + Table(rows) + "}\\pard {\\f16 Tekst\\par }}";
    return fonts + before + Table(rows) + "}";
}

const std::vector<RowSpec> kValuesUnder = {{{{4000, "LEX,8h"}, {9140, "85 dB"}}}};

TEST(FilledReport, MeasuresValuesAndHeadingLines) {
    // "WL/1487/01" at 8 pt is 820 twips; a heading of eight words in a 1000-twip column takes more than 3 lines.
    const std::string long_heading = "{\\b Czas trwania ka\\'bfdej czynno\\'9cci w ci\\'b9gu zmiany [min]}";
    struct Case {
        const char* what;
        std::string source;
        const char* expected;  // empty: no finding
    } cases[] = {
        {"a sample number fits", FilledReport({{{{1000, "WL/1487/01"}, {9140, ""}}}}), ""},
        {"a sample number breaks", FilledReport({{{{600, "WL/1487/01"}, {9140, ""}}}}),
         "\"WL/1487/01\" (820 twips) is wider than its cell (520 twips)"},
        {"a long heading", FilledReport({{{{1000, long_heading}, {9140, "{\\b Wynik}"}}, "\\trhdr"}}),
         "lines, more than 3"},
        {"the same text in a body row", FilledReport({{{{1000, long_heading}, {9140, "x"}}}}), ""},
        {"a heading across the table is a title", FilledReport({{{{9140, long_heading}}, "\\trhdr"}}), ""},
        // The legal basis of the norms in a column's heading: a whole act's title.
        {"a column heading that cites an act",
         FilledReport(
             {{{{1000, "{\\b Normatyw higieniczny (Dz. U. 2018 poz. 1286)}"}, {9140, "{\\b Wynik}"}}, "\\trhdr"}}),
         "lines, more than 3"},
        // "Laboratorium EKO-" at 8 pt is 1226 twips and the whole name 1771: a cell of 1420 twips breaks it at the
        // hyphen, one of 1920 holds it.
        {"a name broken at its hyphen in the header",
         FilledReport({{{{1500, "Laboratorium EKO-POMIAR"}, {9140, ""}}}}, true),
         "\"EKO-POMIAR\" breaks at its hyphen in the page header or footer (table 1, row 1)"},
        {"a name whole in a wider header cell", FilledReport({{{{2000, "Laboratorium EKO-POMIAR"}, {9140, ""}}}}, true),
         ""},
        {"a postal code does not break at its hyphen",
         FilledReport({{{{1000, "ul. D\\'b3uga 41-200"}, {9140, ""}}}}, true), ""},
        {"a compound may break in the body", FilledReport({{{{1500, "Laboratorium EKO-POMIAR"}, {9140, ""}}}}), ""},
        // A fan's code at the end of a line of a narrow cell: the reader puts its number on the next line.
        {"a code broken at its hyphen", FilledReport({{{{1500, "Wentylatory W-1 \\endash  W-4"}, {9140, ""}}}}),
         "the code \"W-4\" breaks at its hyphen"},
        {"a code on a line of its own", FilledReport({{{{1500, "Wentylatory W-4"}, {9140, ""}}}}), ""},
        // A conclusion put right above the assessment table that the host puts in under it.
        {"a text on the table below", FilledReport(kValuesUnder, false, "\\pard {\\f16 Wniosek\\par }"),
         "the text \"Wniosek\" stands on the table below it"},
        {"a text with space after it", FilledReport(kValuesUnder, false, "\\pard \\sa120 {\\f16 Wniosek\\par }"), ""},
        {"an empty paragraph above a table", FilledReport(kValuesUnder, false, "\\pard {\\f16 \\par }"), ""},
    };
    FontMetrics metrics;
    for (const Case& c : cases) {
        std::string found;
        for (const std::string& p : CheckFilledReport("sample.rtf", c.source, metrics))
            found += p + "\n";
        if (std::string(c.expected).empty())
            EXPECT_EQ(found, "") << c.what;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.what << ":\n" << found;
    }
}

}  // namespace
}  // namespace templatecheck::layout
