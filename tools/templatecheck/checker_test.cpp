#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "tools/templatecheck/checks.h"
#include "tools/templategen/families/families.h"
#include "tools/templategen/roles/roles.h"

namespace templatecheck {
namespace {

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << "fixture lacks " << from;
    if (at != std::string::npos)
        s.replace(at, from.size(), to);
    return s;
}

std::string Generated(std::string_view name) {
    return templates::families::BuildTemplate(*templates::FindRole(name));
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const auto& p : problems)
        all += p + "\n";
    return all;
}

TEST(Checker, AcceptsWhatTheGeneratorWritesForEveryKind) {
    for (std::string_view name : {"CELBADAN", "WYPWIERSZ", "SprawozdanieZwiezle", "START", "STARTDNS", "ENDPOZNIS",
                                  "HALASTABWYEND", "ZAKRESIMETODAEND", "WYKONAWCY", "TYTULSPRAWOZDANIA", "AAA"}) {
        EXPECT_EQ(Joined(CheckTemplate(*templates::FindRole(name), Generated(name))), "") << name;
    }
}

// Damaged copies of good documents; each must be reported with the fault it carries.
TEST(Checker, ReportsDamagedCopies) {
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
        const char* expected;
    } cases[] = {
        {"CELBADAN", [](std::string s) { return Replace(s, "CEL BADA\\'d1", "CEL BADA\xd1"); }, "7-bit ASCII"},
        {"CELBADAN", [](std::string s) { return Replace(s, "\r\n", "\n"); }, "not CR LF"},
        {"CELBADAN", [](std::string s) { return Replace(s, "<SZABLONSTOP>", "SZABLON"); },
         "expected one <SZABLONSTOP>"},
        {"CELBADAN", [](std::string s) { return Replace(s, "\\cf6 <SZABLONSTART>", " <SZABLONSTART>"); },
         "not red at 9 pt"},
        {"CELBADAN", [](std::string s) { return Replace(s, "<SZABLONSTART>\\par", "<SZABLONSTARTT>\\par"); },
         "wrong kind"},
        {"CELBADAN", [](std::string s) { return Replace(s, "<SZABLONSTOP>\\par }", "<SZABLONSTOP>\\par }{\\par }"); },
         "not the last paragraph"},
        {"CELBADAN",
         [](std::string s) { return Replace(s, "{\\f16\\fs22 <CELBADANTEXT>", "{\\f16\\fs22 <CELBAD}{ANTEXT>"); },
         "token <CELBADANTEXT> is broken"},
        {"CELBADAN",
         [](std::string s) { return Replace(s, "{\\f16\\fs22 <CELBADANTEXT>", "{\\f16\\fs22 <CELBAD\r\nANTEXT>"); },
         "token <CELBADANTEXT> is broken"},
        {"CELBADAN", [](std::string s) { return s.substr(0, s.rfind('}')); }, "braces do not balance"},
        {"CELBADAN", [](std::string s) { return Replace(s, "\\red192\\green192\\blue192;", ""); }, "colour table"},
        {"CELBADAN",
         [](std::string s) { return Replace(s, "\\paperw11906\\paperh16838", "\\paperw16840\\paperh11907"); },
         "A4 portrait"},
        {"CELBADAN", [](std::string s) { return Replace(s, "Calibri Baltic;", "Calibri Balt;"); }, "Calibri Baltic"},
        {"CELBADAN", [](std::string s) { return Replace(s, "\\vern73", "\\vern8"); }, "vern73"},
        {"CELBADAN",
         [](std::string s) { return Replace(s, "\\fcharset238\\fprq2 Calibri;", "\\fcharset0\\fprq2 Calibri;"); },
         "is not Calibri, charset 238"},
        {"CELBADAN",
         [](std::string s) {
             return Replace(s, "\\fs20\\lang1045 \\snext0 Normal;", "\\fs24\\lang1045 \\snext0 Normal;");
         },
         "\"Normal\" at 10 pt"},
        {"CELBADAN", [](std::string s) { return Replace(s, "heading 1;", "heading one;"); }, "lacks \"heading 1\""},
        {"CELBADAN", [](std::string s) { return Replace(s, "Mo\\'bfesz", "Mozesz"); }, "first instruction paragraph"},
        {"CELBADAN", [](std::string s) { return Replace(s, "<CELBADANTEXT>\\par", "<CELBADANTEXT>\\u261?\\par"); },
         "\\u outside the list table"},
        {"OCENAWYNIKOW", [](std::string s) { return Replace(s, "{\\fs22 <OCENA>\\par }", "{\\f16 <OCENA> \\par }"); },
         "<OCENA> is not written as"},
        {"WYPWIERSZ", [](std::string s) { return Replace(s, "\\row", "\\par"); }, "holds no table row"},
        {"START", [](std::string s) { return s + "}"; }, "exactly one group open"},
        {"HALASTABWYEND", [](std::string s) { return "}" + s + "{"; }, "closes more groups"},
        {"HALASTABWYEND", [](std::string s) { return Replace(s, "\\pard", "\\trowd\\pard"); }, "begin with \\pard"},
        {"ZAKRESIMETODAEND", [](std::string s) { return Replace(s, "\\pard", "{\\rtf1\\pard") + "}"; },
         "header pieces"},
        {"DATABADAN", [](std::string s) { return Replace(s, "{\\f16\\fs22 <DATATXT1>", "{\\f16\\fs22 <DATATXT>"); },
         "unknown token <DATATXT>"},
        {"DATABADAN", [](std::string s) { return Replace(s, "<NRD>. DATA", "<TABI>. DATA"); }, "unknown token <TABI>"},
        {"DATABADAN", [](std::string s) { return Replace(s, "<NRD>\\par", "<NRDX>\\par"); },
         "unknown token <NRDX> in the instructions"},
        {"SprawozdanieZwiezle", [](std::string s) { return Replace(s, "START2", "<SZABLONSTART>"); },
         "holds a marker but is not a marked document"},
        {"SprawozdanieZwiezle", [](std::string s) { return Replace(s, "START2", "Dost\\'eapne identyfikatory to:"); },
         "holds instruction paragraphs"},
        // Characters, the envelope and the braces.
        {"CELBADAN", [](std::string s) { return Replace(s, "CEL BADA", "CEL\tBADA"); }, "control character(s)"},
        {"CELBADAN", [](std::string s) { return Replace(s, "\\ansicpg1250", "\\ansicpg1252"); },
         "does not begin with the common opening"},
        {"CELBADAN", [](std::string s) { return s + "x"; }, "text after the outermost group has closed"},
        {"START", [](std::string s) { return Replace(s, "\\deftab708", "}{\\deftab708"); },
         "outermost group closes inside the opening document"},
        {"HALASTABWYEND", [](std::string s) { return s + "{"; }, "fragment braces do not balance"},
        {"ENDPOZ", [](std::string s) { return s.substr(1); }, "fragment does not begin with {"},
        {"ENDPOZ", [](std::string s) { return "{\\rtf1" + s.substr(1); }, "fragment begins with a document header"},
        // The header: tables, fonts, styles, page.
        {"CELBADAN", [](std::string s) { return Replace(s, "{\\fonttbl", "{\\fonttbl}{\\fonttbl"); },
         "expected one font table"},
        {"CELBADAN", [](std::string s) { return Replace(s, "{\\colortbl;", "{\\colortbl;}{\\colortbl;"); },
         "expected one colour table"},
        {"CELBADAN",
         [](std::string s) { return Replace(s, "{\\f15\\fscript\\fcharset238\\fprq2 Comic Sans MS;}", ""); },
         "font table does not hold the fonts of its role"},
        {"CELBADAN",
         [](std::string s) {
             return Replace(s, "\\f0\\froman\\fcharset238\\fprq2 Times New Roman;",
                            "\\f0\\froman\\fcharset0\\fprq2 Times New Roman;");
         },
         "\\f0 is not Times New Roman, charset 238"},
        {"CELBADAN", [](std::string s) { return Replace(s, "{\\stylesheet{", "{\\stylesheet}{\\stylesheet{"); },
         "expected one style sheet"},
        {"START",
         [](std::string s) { return Replace(s, "\\snext0 Normal;}", "\\snext0 Normal;}{\\s15 \\snext15 Body Text;}"); },
         "opening document style sheet holds \"Body Text\""},
        // 2.5 cm is 1417 or 1418 twips: a margin just above and one below.
        {"CELBADAN", [](std::string s) { return Replace(s, "\\margl1417", "\\margl1440"); }, "\\margl is not 2.5 cm"},
        {"CELBADAN", [](std::string s) { return Replace(s, "\\margb1417", "\\margb1134"); }, "\\margb is not 2.5 cm"},
        {"CELBADAN", [](std::string s) { return Replace(s, "\\deftab708", "\\deftab720"); }, "not \\deftab708"},
        // Fields, objects and pictures.
        {"CELBADAN",
         [](std::string s) {
             return Replace(s, "<CELBADANTEXT>\\par", "<CELBADANTEXT>{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par");
         },
         "holds a field"},
        {"CELBADAN",
         [](std::string s) { return Replace(s, "<CELBADANTEXT>\\par", "<CELBADANTEXT>{\\object\\objemb}\\par"); },
         "holds an embedded object"},
        {"CELBADAN",
         [](std::string s) { return Replace(s, "<CELBADANTEXT>\\par", "<CELBADANTEXT>{\\pict\\wmetafile8 00}\\par"); },
         "holds a picture outside an embedded object"},
        // Markers and the instructions before them.
        {"CELBADAN",
         [](std::string s) {
             return Replace(s, "{\\header \r\n\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f16 \\par",
                            "{\\header \r\n\\pard \\nowidctlpar\\widctlpar\\adjustright {\\f16 <SZABLONSTOP>\\par");
         },
         "marker text outside the two marker paragraphs"},
        {"CELBADAN",
         [](std::string s) {
             s = Replace(s, "<SZABLONSTART>", "@@");
             s = Replace(s, "<SZABLONSTOP>", "<SZABLONSTART>");
             return Replace(s, "@@", "<SZABLONSTOP>");
         },
         "stop marker before start marker"},
        {"CELBADAN",
         [](std::string s) {
             return Replace(s, "\\adjustright {\\f16\\fs18\\cf6 <SZABLONSTOP>",
                            "\\adjustright\\intbl {\\f16\\fs18\\cf6 <SZABLONSTOP>");
         },
         "marker \"<SZABLONSTOP>\" stands in a table"},
        {"AAA",
         [](std::string s) {
             return Replace(s, "{\\f16\\fs18\\cf6 <SZABLONSTART>",
                            "{\\f16 Uwaga\\par }{\\f16\\fs18\\cf6 <SZABLONSTART>");
         },
         "AAA carries instruction paragraphs"},
        {"CHDIMETODA",
         [](std::string s) { return Replace(s, "{\\f16 CHDIWARUNKI\\par }", "{\\f16 CHDIWARUNEK\\par }"); },
         "related template \"CHDIWARUNEK\" is not in the set"},
        {"OCENAWYNIKOW",
         [](std::string s) { return Replace(s, "{\\fs22 <OCENA>\\par }", "{\\fs22 <OCENA>\\par <OCENA> x\\par }"); },
         "<OCENA> is not alone in its paragraph"},
        {"CELBADAN",
         [](std::string s) { return Replace(s, "{\\f16\\fs22 <CELBADANTEXT>", "{\\f16\\fs22 <CelBadanText>"); },
         "malformed token name <CelBadanText>"},
        // The body rules of each family.
        {"ZAKRESIMETODAEND", [](std::string s) { return Replace(s, "{\\f16 \\par }", "{\\f16  \\par }"); },
         "differs from its exact bytes"},
        {"HSROWSTEPPUNKTYNAG", [](std::string s) { return Replace(s, "Uwagi", "Uwaga"); }, "body lacks \"Uwagi\""},
        {"STARTN", [](std::string s) { return Replace(s, "<NAGLOWEK3>", "<NAGLOWEK1>"); },
         "body lacks token <NAGLOWEK3>"},
        {"STARTN", [](std::string s) { return Replace(s, "<NAGLOWEK3>", "<STOPKA1>"); },
         "body holds unexpected token <STOPKA1>"},
        {"START", [](std::string s) { return Replace(s, "{\\f16\\fs22 \\par }", "{\\f16\\fs22 <NAGLOWEK1>\\par }"); },
         "body holds tokens but should hold none"},
        {"OCENATABLICASTAN", [](std::string s) { return Replace(s, "{\\f16\\fs20\\b Norma}", "{\\f16\\fs20 Norma}"); },
         "\"Norma\" is not bold"},
        {"OCENATABLICASTAN", [](std::string s) { return Replace(s, "Krotno\\'9c\\'e6 normy", "Krotnosc normy"); },
         "body lacks bold \"Krotno\xc5\x9b\xc4\x87 normy\""},
        {"HSROWSTEPA",
         [](std::string s) {
             return Replace(s, "<SZABLONSTART>\\par }\r\n",
                            "<SZABLONSTART>\\par }\r\n\\pard {\\f17 Wst\\'eap\\par }\r\n");
         },
         "body does not begin with"},
        {"STARTN", [](std::string s) { return Replace(s, "\\cellx6804", "\\cellx6805"); }, "source lacks \\cellx6804"},
        {"STARTN", [](std::string s) { return Replace(s, "\\brdrw20 \\cellx4536", "\\brdrw20 \\clbrdrl\\cellx4536"); },
         "source holds \\clbrdrl"},
        {"STARTN",
         [](std::string s) { return Replace(s, "{\\f16\\fs22 \\par }", "{\\f16\\fs22 \\par }{\\f16 \\par }"); },
         "does not end with"},
        {"STARTN", [](std::string s) { return Replace(s, "{\\f16 \\row }", "{\\f16 \\par }"); },
         "body holds 0 table row(s), expected at least 1"},
    };
    for (const Case& c : cases) {
        std::string damaged = c.damage(Generated(c.name));
        std::string problems = Joined(CheckTemplate(*templates::FindRole(c.name), damaged));
        EXPECT_NE(problems.find(c.expected), std::string::npos)
            << c.name << ": expected \"" << c.expected << "\", got:\n"
            << problems;
    }
}

TEST(Checker, SetRulesCatchDriftInIdenticalGroupsAndFixedPieces) {
    std::map<std::string, std::string, std::less<>> files;
    for (std::string_view name : {"HSROWYPEND", "WYPEND", "HALASTABWYEND", "HALASWTABWYEND", "ZAKRESIMETODAEND"}) {
        files.emplace(std::string(name), Generated(name));
    }
    EXPECT_EQ(Joined(CheckSetRules(files)), "");

    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"WYPEND", "WYPEND.rtf: differs from HSROWYPEND.rtf"},
        {"HALASWTABWYEND", "HALASWTABWYEND.rtf: 59 bytes, expected 58"},
        {"HALASTABWYEND", "HALASTABWYEND.rtf: differs from its fixed bytes"},
        {"ZAKRESIMETODAEND", "ZAKRESIMETODAEND.rtf: differs from its fixed bytes"},
    };
    for (const Case& c : cases) {
        auto damaged = files;
        damaged[c.name] += " ";
        std::string problems = Joined(CheckSetRules(damaged));
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.name << ":\n" << problems;
    }
}

}  // namespace
}  // namespace templatecheck
