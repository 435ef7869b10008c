/*
 * Writes the fixed opening of a document: font table, colour table, style sheet, info group and
 * page setup, in that order. Each part is chosen from the role and the header options. One font
 * list, built from the role's body font number, extra-font flags and kind, drives both the main
 * entries of the table and the variant entries of text fonts, numbered from first_variant_font.
 * WriteEmptyPageHeader stays apart from WriteHeader, and MarkedDocument calls it after the header.
 */
#include "tools/templategen/rtf/header.h"

#include <string>
#include <vector>

#include "tools/templategen/rtf/blocks.h"

namespace templates::rtf {
namespace {

struct Font {
    int number;
    std::string_view family;  // \froman, \fswiss ...
    int charset;
    std::string_view name;
    bool text;  // listed again under the other character sets
};

// The push order is the table order: kTimesFont first, then the flagged fonts, the body font, the
// second body font for openings, and Cambria last. The variant numbers follow the same order.
std::vector<Font> FontsOf(const TemplateRole& role) {
    std::vector<Font> fonts = {{kTimesFont, "\\froman", 238, "Times New Roman", true}};
    if (role.extra_fonts & kArial)
        fonts.push_back({kArialFont, "\\fswiss", 238, "Arial", true});
    if (role.extra_fonts & kComicSymbolWingdings) {
        fonts.push_back({kSymbolFont, "\\froman", 2, "Symbol", false});
        fonts.push_back({kWingdingsFont, "\\fnil", 2, "Wingdings", false});
        fonts.push_back({kComicFont, "\\fscript", 238, "Comic Sans MS", true});
    }
    fonts.push_back({role.calibri_font, "\\fswiss", 238, "Calibri", true});
    // The host pastes bodies and fragments into an opening document, where their font numbers are looked up in the
    // opening's table. The environmental-noise pieces were laid out with Calibri as \f17, so every opening defines
    // that number too (and Cambria, \f18, from its role); the second Calibri needs no variants of its own.
    if (role.kind == Kind::kOpening)
        fonts.push_back({kSecondCalibriFont, "\\fswiss", 238, "Calibri", false});
    if (role.extra_fonts & kCambria)
        fonts.push_back({kCambriaFont, "\\froman", 238, "Cambria", true});
    return fonts;
}

void WriteFontTable(Writer& w, const TemplateRole& role, int first_variant) {
    struct Variant {
        int charset;
        std::string_view suffix;
    };
    // Charset 0 with no suffix is the plain variant; the other four carry their suffix in the font
    // name. Every text font gets all five, in this order.
    static constexpr Variant kVariants[] = {{0, ""}, {204, " Cyr"}, {161, " Greek"}, {162, " Tur"}, {186, " Baltic"}};
    w.Control("{\\fonttbl");
    std::vector<Font> fonts = FontsOf(role);
    for (const Font& f : fonts) {
        w.Control("{\\f" + std::to_string(f.number) + std::string(f.family) + "\\fcharset" + std::to_string(f.charset) +
                  "\\fprq2 " + std::string(f.name) + ";}");
    }
    // Variant numbers run on from first_variant across all text fonts. With kTimesFont and the
    // body font as the only text fonts, the ten variants take first_variant to first_variant + 9.
    int next = first_variant;
    for (const Font& f : fonts) {
        if (!f.text)
            continue;
        for (const Variant& v : kVariants) {
            w.Control("{\\f" + std::to_string(next++) + std::string(f.family) + "\\fcharset" +
                      std::to_string(v.charset) + "\\fprq2 " + std::string(f.name) + std::string(v.suffix) + ";}");
        }
    }
    w.Control("}").NewLine();
}

void WriteColourTable(Writer& w) {
    // The semicolon right after \colortbl leaves index 0 as the automatic colour, so the listed
    // entries are numbered from 1. RunStyle::color and Cell::shading index into this order.
    w.Control(
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;\\red0\\green255\\blue0;"
        "\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red255\\green255\\blue255;");
    w.Control(
        "\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;\\red128\\green0\\blue128;"
        "\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;\\red192\\green192\\blue192;}");
    w.NewLine();
}

void WriteStyleSheet(Writer& w, const TemplateRole& role, const HeaderOptions& options) {
    const std::string calibri = "\\f" + std::to_string(role.calibri_font);
    // Normal is style 0 at \fs20, that is 10 pt, and every style below is based on it.
    w.Control("{\\stylesheet{\\widctlpar\\adjustright \\fs20\\lang1045 \\snext0 Normal;}").NewLine();
    // Marked and whole-layout documents get headings and body styles. Other kinds get Normal, plus
    // header and footer when options.opening_styles is kHeaderFooter.
    bool full = role.kind == Kind::kMarked || role.kind == Kind::kWholeLayout;
    if (full) {
        for (int level = 1; level <= 4; ++level) {
            static constexpr std::string_view kSizes[] = {"\\fs28", "\\fs24", "\\fs22", "\\fs20"};
            // Heading level n is style n at outline level n-1. For example, level 2 writes "\s2
            // \keepn\widctlpar\outlinelevel1" and is bold in the body font at \fs24.
            w.Control("{\\s" + std::to_string(level) + " \\keepn\\widctlpar\\outlinelevel" + std::to_string(level - 1) +
                      "\\adjustright \\b" + calibri + std::string(kSizes[level - 1]) +
                      "\\lang1045 \\sbasedon0 \\snext0 heading " + std::to_string(level) + ";}");
            w.NewLine();
        }
        w.Control("{\\*\\cs10 \\additive Default Paragraph Font;}");
        w.Control("{\\s15\\qj \\widctlpar\\adjustright " + calibri +
                  "\\fs22\\lang1045 \\sbasedon0 \\snext15 Body Text;}");
        w.NewLine();
        w.Control("{\\s16 \\widctlpar\\adjustright " + calibri +
                  "\\fs24\\lang1045 \\sbasedon0 \\snext16 Body Text 2;}");
        w.Control("{\\s17 \\fi-360\\li360\\widctlpar\\adjustright " + calibri +
                  "\\fs22\\lang1045 \\sbasedon0 \\snext17 Body Text Indent 2;}");
        w.NewLine();
    }
    if (full || options.opening_styles == HeaderStyles::kHeaderFooter) {
        // The header and footer styles carry a centre tab at 4536 and a right tab at 9072 twips.
        w.Control(
            "{\\s18 \\widctlpar\\tqc\\tx4536\\tqr\\tx9072\\adjustright \\fs20\\lang1045 \\sbasedon0 \\snext18 "
            "header;}");
        w.Control(
            "{\\s19 \\widctlpar\\tqc\\tx4536\\tqr\\tx9072\\adjustright \\fs20\\lang1045 \\sbasedon0 \\snext19 "
            "footer;}");
    }
    w.Control("}").NewLine();
}

void WriteInfo(Writer& w, const HeaderOptions& options) {
    w.Control("{\\info");
    // The title group is written only when options.title is not empty.
    if (!options.title.empty())
        w.Open().Control("\\title").Text(options.title).Close();
    w.Control("{\\author Laboratorium}{\\operator Laboratorium}");
    // The times and counts are constants, not the current time, so the info group is the same from
    // run to run.
    w.Control("{\\creatim\\yr2014\\mo3\\dy10\\hr9\\min0}{\\revtim\\yr2014\\mo3\\dy10\\hr9\\min0}");
    w.Control("{\\printim\\yr2014\\mo3\\dy10\\hr9\\min0}{\\version1}{\\edmins0}{\\nofpages1}{\\nofwords0}");
    w.Control("{\\nofchars0}{\\*\\company Laboratorium}{\\nofcharsws0}\\vern73}");
    w.NewLine();
}

// The outline numbering levels Word 97 writes into every document it saves; Word reads them back when a heading is
// numbered, and the host's documents have always carried them.
void WriteOutlineNumbering(Writer& w) {
    static constexpr std::string_view kLevels[] = {
        "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}",
        "{\\*\\pnseclvl2\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}",
        "{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}",
        "{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}",
        "{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}",
        "{\\*\\pnseclvl6\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}",
        "{\\*\\pnseclvl7\\pnlcrm\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}",
        "{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}",
        "{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}",
    };
    for (std::string_view level : kLevels)
        w.Control(level);
    w.NewLine();
}

void WritePageSetup(Writer& w, const TemplateRole& role) {
    // Landscape swaps paper width and height and uses 1418-twip margins instead of 1417. The
    // section below repeats the swapped size with \lndscpsxn.
    if (role.landscape) {
        w.Control("\\paperw16840\\paperh11907\\margl1418\\margr1418\\margt1418\\margb1418 \\landscape");
    } else {
        w.Control("\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417 ");
    }
    w.Control("\\deftab708\\widowctrl\\ftnbj\\aenddoc\\hyphhotz425\\noxlattoyen\\expshrtn\\noultrlspc\\dntblnsbdb");
    w.Control("\\nospaceforul\\formshade\\viewkind1\\viewscale100\\pgbrdrhead\\pgbrdrfoot \\fet0");
    w.NewLine();
    // Document-wide controls come before \sectd, which resets the section properties that follow
    // it.
    w.Control("\\sectd ");
    if (role.landscape)
        w.Control("\\lndscpsxn\\pgwsxn16840\\pghsxn11907");
    w.Control("\\linex0\\headery708\\footery708\\colsx708\\endnhere\\sectdefaultcl ");
    w.NewLine();
    // The outline numbering levels are the last thing WriteHeader writes.
    WriteOutlineNumbering(w);
}

}  // namespace

void WriteHeader(Writer& w, const TemplateRole& role, const HeaderOptions& options) {
    // The font, colour and style tables go first, ahead of the info group and the document
    // formatting, as the RTF header expects.
    w.Control(kOpening);
    WriteFontTable(w, role, options.first_variant_font);
    WriteColourTable(w);
    WriteStyleSheet(w, role, options);
    WriteInfo(w, options);
    WritePageSetup(w, role);
}

void WriteEmptyPageHeader(Writer& w, const TemplateRole& role) {
    w.Control("{\\header ");
    // The page header group holds only one empty paragraph in the role's body font.
    EmptyParagraph(w, RunStyle{.font = role.calibri_font});
    w.Control("}").NewLine();
}

}  // namespace templates::rtf
