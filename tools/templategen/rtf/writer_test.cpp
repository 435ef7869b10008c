#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

#include "tools/templategen/rtf/cp1250.h"
#include "tools/templategen/rtf/writer.h"

namespace templates::rtf {
namespace {

TEST(EscapeText, WritesCodePage1250EscapesAndProtectsRtfSpecials) {
    struct Case {
        const char* utf8;
        const char* rtf;
    } cases[] = {
        {"Możesz edytować", "Mo\\'bfesz edytowa\\'e6"},
        {"ŚĆŹŻŁĄĘŃÓ", "\\'8c\\'c6\\'8f\\'af\\'a3\\'a5\\'ca\\'d1\\'d3"},
        {"śćźżłąęńó", "\\'9c\\'e6\\'9f\\'bf\\'b3\\'b9\\'ea\\'f1\\'f3"},
        {"a{b}c\\d", "a\\{b\\}c\\\\d"},
        {"±2 °C – <NRC>", "\\'b12 \\'b0C \\'96 <NRC>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscapeText(c.utf8), c.rtf) << c.utf8;
    EXPECT_THROW(EscapeText("日本"), std::invalid_argument);
    EXPECT_THROW(EscapeText("\xC5"), std::invalid_argument);
}

TEST(Writer, NeverBreaksALineInsideATokenOrAfterAControlWordsDelimiter) {
    Writer w;
    for (int i = 0; i < 60; ++i) {
        w.Control("\\f16\\fs22");
        w.Text("Stężenie <KLIENTNAZWA><DATABADANH> <<<TabPodstawa>>> zażółć ");
    }
    const std::string& out = w.str();
    ASSERT_NE(out.find("\r\n"), std::string::npos);

    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find("\r\n", start);
        std::string line = out.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_LE(line.size(), Writer::kWrapColumn) << line;
        EXPECT_NE(line.front(), ' ') << "a line break fell between a control word and its delimiter";
        // Every '<' on a line opens a token that closes on the same line.
        std::string rest = std::regex_replace(line, std::regex("<<<TabPodstawa>>>|<[A-Z0-9]+>"), "");
        EXPECT_EQ(rest.find_first_of("<>"), std::string::npos) << line;
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    // Without the line breaks the text reads as written.
    std::string joined = std::regex_replace(out, std::regex("\r\n"), "");
    EXPECT_NE(joined.find("\\f16\\fs22 St\\'ea\\'bfenie <KLIENTNAZWA><DATABADANH> <<<TabPodstawa>>>"),
              std::string::npos);
}

TEST(Writer, SingleLineWriterNeverBreaks) {
    Writer w(false);
    for (int i = 0; i < 50; ++i)
        w.Control("\\pard ").Text("tekst tekst tekst ").NewLine();
    EXPECT_EQ(w.str().find('\n'), std::string::npos);
    EXPECT_EQ(w.str().find('\r'), std::string::npos);
}

TEST(EndsInControlWord, TellsControlWordsFromText) {
    EXPECT_TRUE(EndsInControlWord("{\\f16"));
    EXPECT_TRUE(EndsInControlWord("\\li-360"));
    EXPECT_TRUE(EndsInControlWord("\\par"));
    EXPECT_FALSE(EndsInControlWord("\\par "));
    EXPECT_FALSE(EndsInControlWord("\\'b3"));
    EXPECT_FALSE(EndsInControlWord("\\\\par"));
    EXPECT_FALSE(EndsInControlWord("abc"));
    EXPECT_FALSE(EndsInControlWord("}"));
}

}  // namespace
}  // namespace templates::rtf
