#include "tools/templatecheck/text/text_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace templatecheck::text {
namespace {

std::string Joined(const std::vector<std::string>& findings) {
    std::string all;
    for (const auto& f : findings)
        all += f + "\n";
    return all;
}

// A fragment holding one paragraph of RTF source; fragments are report text from their first byte.
std::string Piece(const std::string& source) {
    return "\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f16\\fs20 " + source + "\\par }";
}

TEST(TextChecks, FindsEachFaultInOneParagraphAndAcceptsItsMendedForm) {
    struct Case {
        const char* faulty;    // RTF source of the paragraph
        const char* expected;  // part of the finding
        const char* mended;    // the same text set right: no finding
    } cases[] = {
        {"St\\'eaenie [mg/m3]", "\"mg/m3\" has its exponent on the line", "St\\'eaenie [mg/m{\\super 3}]"},
        {"a [m/s2]", "\"m/s2\" has its exponent on the line", "a [m/s{\\super 2}]"},
        {"IREQ [m2K/W]", "\"m2K/W\" has its exponent on the line", "IREQ [m{\\super 2}\\'b7K/W]"},
        {"IREQ [m{\\super 2}K/W]", "\"m2K/W\" where the set writes", "IREQ [m{\\super 2}\\'b7K/W]"},
        // a unit the symbol table does not list is still found by its shape
        {"Powierzchnia [km2]", "\"km2\" has its exponent on the line", "Powierzchnia [km{\\super 2}]"},
        {"Poziom LEX,8h [dB]", "\"LEX,8h\" has its index on the line", "Poziom L{\\sub EX,8h} [dB]"},
        {"ahwx\\~=\\~<AX>", "\"ahwx\" has its index on the line", "a{\\sub hwx}\\~=\\~<AX>"},
        {"ta [\\'b0C]", "\"ta\" has its index on the line", "t{\\sub a} [\\'b0C]"},
        {"Sprawozdanie zawiera 4 stron.", "count \"4 stron\"", "Liczba stron: 4"},
        {"<TABEL> tabel", "count \"<TABEL> tabel\"", "Liczba tabel: <TABEL>"},
        {"Lekka 2500 - 4200", "a range with a hyphen", "Lekka 2500\\'964200"},
        {"PRZEDZIA\\'a3 UFNO\\'8cCI <DGWC> - <GGWC>", "a range with a hyphen", "<DGWC>\\'96<GGWC>"},
        {"OCENA NARA\\'afENIA ZAWODOWEGO - podstawy prawne", "a word in capitals continued after a hyphen",
         "OCENA NARA\\'afENIA ZAWODOWEGO \\'96 podstawy prawne"},
        {"wsp\\'f3\\'b3czynnik k=2.", "\"=\" without a space", "wsp\\'f3\\'b3czynnik k\\~=\\~2."},
        {"(Dz. U. z 2014 r. poz. 1542)", "emission-measurement regulation of 2014", "(Dz. U. z 2021 r. poz. 1710)"},
        {"(Dz. U. Nr 215, poz. 1416)", "regulation of 2010", "(Dz. U. z 2021 r. poz. 1710)"},
        {"nie wi\\'eacej ni\\'bf 3 dB", "a value and its unit may be split", "nie wi\\'eacej ni\\'bf 3\\~dB"},
        {"w ci\\'b9gu <CZASEXP> min.", "\"<CZASEXP> min.\"", "w ci\\'b9gu <CZASEXP>\\~min."},
        {"(11,2 m/s{\\super 2});", "\"11,2 m/s2);\"", "(11,2\\~m/s{\\super 2});"},
        {"<T> \\'b0C i 95 %", "\"95 %\"", "<T>\\~\\'b0C i 95\\~%"},
        {"wsp\\'f3\\'b3czynnik k = 2", "a symbol, \"=\" and its value", "wsp\\'f3\\'b3czynnik k\\~=\\~2"},
        {"h = 0,75\\~m", "\"h = 0,75\"", "h\\~=\\~0,75\\~m"},
        {"C{\\sub w} - st\\'ea\\'bfenie", "a hyphen between spaces where a dash is meant: \"Cw - st",
         "C{\\sub w} \\'96 st\\'ea\\'bfenie"},
        {"Pr\\'f3g dzia\\'b3ania - poziom", "a hyphen between spaces", "Pr\\'f3g dzia\\'b3ania \\'96 poziom"},
        {" -", "a hyphen alone in a cell", " \\'96"},
        {"wed\\'b3ug normy PN-EN 1838:2005:", "cites PN-EN 1838:2005, replaced by",
         "wed\\'b3ug normy PN-EN 1838:2013:"},
    };
    for (const Case& c : cases) {
        std::string found = Joined(CheckTemplateText("HSROPODSEND", Piece(c.faulty)));
        EXPECT_NE(found.find(c.expected), std::string::npos) << c.faulty << ":\n" << found;
        EXPECT_EQ(Joined(CheckTemplateText("HSROPODSEND", Piece(c.mended))), "") << c.mended;
    }
}

TEST(TextChecks, TheHostsOwnSentencesKeepTheirPlainSpaces) {
    const char* sentences[] = {
        "<SYSTEMPRACYH>, czas trwania zmiany roboczej <TZMIANYH> min.",
        "<LPNDNOSW>) <PUNKTNORMY> - wymagane eksploatacyjne nat\\'ea\\'bfenie o\\'9cwietlenia E{\\sub m} = "
        "<ESREKSPLOATACYJNE> "
        "lx, "
        "wymagana",
    };
    for (const char* sentence : sentences)
        EXPECT_EQ(Joined(CheckTemplateText("HSROPODSEND", Piece(sentence))), "") << sentence;
}

// A table cell of the given paragraphs (RTF source each).
std::string CellOf(std::initializer_list<const char*> lines) {
    std::string s = "\\trowd \\trgaph70\\trleft-70\\cellx9140\r\n\\pard \\intbl {\\f16 ";
    std::size_t k = 0;
    for (const char* line : lines)
        s += std::string(line) + (++k < lines.size() ? "\\par " : "\\cell ");
    return s + "}\\pard \\intbl {\\row }\\pard {\\f16 \\par }";
}

TEST(TextChecks, NumbersInTablesSayWhatTheyAre) {
    struct Case {
        std::string source;
        const char* expected;  // empty: no finding
    } cases[] = {
        {CellOf({"Poziom L{\\sub EX,8h} [dB]", "85"}), "a bare number \"85\" in a table cell"},
        {CellOf({"Poziom L{\\sub EX,8h} [dB]", "norma: 85"}), ""},
        {CellOf({"<LEX8> <ULEX8>", "<KLX8>"}), "\"<KLX8>\" stands without a label under a result"},
        {CellOf({"<LEX8> <ULEX8>", "krotno\\'9c\\'e6 normy: <KLX8>"}), ""},
        {CellOf({"<STANOWISKOH>", "<MIEJSCEBADANH>"}), ""},  // names, not results
        {CellOf({"85"}), ""},                                // a cell of its own, under the heading of its column
    };
    for (const Case& c : cases) {
        std::string found = Joined(CheckTemplateText("HSROPODSEND", c.source));
        if (std::string(c.expected).empty())
            EXPECT_EQ(found, "") << c.source;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.source << ":\n" << found;
    }
}

TEST(TextChecks, LeavesTokensPolishWordsAndStandardNumbersAlone) {
    for (const char* text : {
             "<CW> <UCW> <CH2> <WBGTEFF> <<<TabPodstawa>>>",     // tokens that look like symbols
             "ta jest wi\\'eaksza, Te wyniki",                   // "ta" and "Te" are Polish words before no unit
             "PN-EN 12464-1:2012 i PN-EN ISO 7730:2006",         // standard numbers are not ranges
             "od -0,7 do +0,7",                                  // signs, not dashes
             "<STANOCENA> - <POMOCENA>",                         // the host's own wording of a workstation and place
             "z dnia 27 kwietnia 2001 r., punkt 13 b), PM10 m",  // numbers without a unit, a name with digits
             "Do - 59",                                          // the host's own texts keep their hyphen
             "Ha\\'b3as - poziom ekspozycji zawodowej pracownika wynosi:",
         }) {
        EXPECT_EQ(Joined(CheckTemplateText("HSROPODSEND", Piece(text))), "") << text;
    }
}

TEST(TextChecks, InstructionParagraphsKeepTheirTokenMeaningLines) {
    std::string marked =
        "{\\rtf1 {\\f16 <CZYNNIK> - nazwa czynnika\\par }{\\f16\\fs18\\cf6 <SZABLONSTART>\\par }"
        "{\\f16 Lekka 2500 - 4200\\par }{\\f16\\fs18\\cf6 <SZABLONSTOP>\\par }}";
    std::string found = Joined(CheckTemplateText("NDSWYDATEK", marked));
    EXPECT_NE(found.find("\"2500 - 4200\""), std::string::npos) << found;
    EXPECT_EQ(found.find("CZYNNIK"), std::string::npos) << found;
}

std::string FontTable(const std::string& entries) {
    return "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman\\fcharset238\\fprq2 Times New Roman;}" + entries + "}";
}

TEST(TextChecks, PastedPiecesUseOnlyFontsEveryOpeningDefines) {
    const std::string calibri16 = "{\\f16\\fswiss\\fcharset238\\fprq2 Calibri;}";
    const std::string calibri17 = "{\\f17\\fswiss\\fcharset238\\fprq2 Calibri;}";
    const std::string cambria17 = "{\\f17\\froman\\fcharset238\\fprq2 Cambria;}";
    const std::string fragment = "\\pard {\\f17\\fs16 tekst\\par }";
    const std::string marked = FontTable(calibri17) + "{\\f17 instrukcja\\par }{\\f17\\cf6 <SZABLONSTART>\\par }" +
                               "{\\f17 tekst\\par }{\\f17\\cf6 <SZABLONSTOP>\\par }}";
    struct Case {
        const char* what;
        Files files;
        const char* expected;  // "" for none
    } cases[] = {
        {"fragment, opening without \\f17",
         {{"START", FontTable(calibri16) + "\\pard "}, {"HSRTABEND", fragment}},
         "HSRTABEND.rtf: font \\f17 of the pasted piece is not defined in START.rtf"},
        {"fragment, every opening with \\f17",
         {{"START", FontTable(calibri16 + calibri17)},
          {"STARTN", FontTable(calibri16 + calibri17)},
          {"HSRTABEND", fragment}},
         ""},
        {"one opening of two without it",
         {{"START", FontTable(calibri16 + calibri17)}, {"STARTN", FontTable(calibri16)}, {"HSRTABEND", fragment}},
         "not defined in STARTN.rtf"},
        {"marked body, the opening's \\f17 is another font",
         {{"START", FontTable(calibri16 + cambria17)}, {"HSROWSTEPA", marked}},
         "HSROWSTEPA.rtf: font \\f17 is Calibri here but Cambria in START.rtf"},
        {"marked body, the same font", {{"START", FontTable(calibri16 + calibri17)}, {"HSROWSTEPA", marked}}, ""},
    };
    for (const Case& c : cases) {
        std::string found = Joined(CheckPastedFonts(c.files));
        if (std::string(c.expected).empty())
            EXPECT_EQ(found, "") << c.what;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.what << ":\n" << found;
    }
}

TEST(TextChecks, OneSpellingPerSymbolAcrossTheSet) {
    struct Case {
        const char* first;
        const char* second;
        const char* expected;  // "" for none
    } cases[] = {
        {"Szczytowy poziom LCpeak [dB]", "LC,Peak 135 dB", "\"LC,Peak\" (B.rtf) \"LCpeak\" (A.rtf)"},
        {"Poziom LEX,W [dB]", "LEX,w = 85 dB", "\"LEX,W\" (A.rtf) \"LEX,w\" (B.rtf)"},
        {"WBGTeff [\\'b0C]", "Efektywny WBGTeff", ""},
        {"WYNIKI POMIAR\\'d3W", "Wyniki pomiar\\'f3w", ""},  // capitals of a heading are no other spelling
    };
    for (const Case& c : cases) {
        std::string found = Joined(CheckSymbolSpellings({{"A", Piece(c.first)}, {"B", Piece(c.second)}}));
        if (std::string(c.expected).empty())
            EXPECT_EQ(found, "") << c.first;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.first << ":\n" << found;
    }
}

TEST(TextChecks, TheNoiseReportCitesItsLegalBasisOnceAndOneWay) {
    const std::string basis = Piece("Podstawa prawna: rozporz\\'b9dzenie (Dz. U. z 2021 r. poz. 1710).");
    const std::string other = Piece("Pomiary wykonano na podstawie rozporz\\'b9dzenia (Dz. U. z 2021 r. poz. 1710).");
    const std::string none = Piece("Podstaw\\'ea prawn\\'b9 podaje sprawozdanie.");
    struct Case {
        const char* what;
        Files files;
        const char* expected;  // "" for none
    } cases[] = {
        {"one piece cites, the whole report in the same words",
         {{"TYTULSPRAWOZDANIAHE", none}, {"HSROWSTEPA", basis}, {"HalasSrodowiskowy", basis}},
         ""},
        {"the whole report in other words",
         {{"HSROWSTEPA", basis}, {"HalasSrodowiskowy", other}},
         "HalasSrodowiskowy.rtf: cites the legal basis as \"Pomiary wykonano"},
        {"title block and introduction both cite it",
         {{"TYTULSPRAWOZDANIAHE", basis}, {"HSROWSTEPA", basis}},
         "TYTULSPRAWOZDANIAHE.rtf: cites the legal basis that HSROWSTEPA.rtf cites already"},
        {"other reports cite other acts in their own words", {{"HSROWSTEPA", basis}, {"CELBADAN", other}}, ""},
    };
    for (const Case& c : cases) {
        std::string found = Joined(CheckReportCitations(c.files));
        if (std::string(c.expected).empty())
            EXPECT_EQ(found, "") << c.what;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.what << ":\n" << found;
    }
}

}  // namespace
}  // namespace templatecheck::text
