#include "base/utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t kValid = std::string::npos;

// Bytes to UTF-16 under the strict rules: either the units expected or the byte where the text goes wrong.
TEST(ToUtf16, DecodesWellFormedTextAndRejectsTheRestAtTheRightByte) {
    const struct {
        const char* name;
        std::string utf8;
        std::u16string utf16;
        std::size_t bad_at;
    } cases[] = {
        {"empty", "", u"", kValid},
        {"ASCII path", "C:\\Sorvanik\\SZABLONY", u"C:\\Sorvanik\\SZABLONY", kValid},
        {"Polish letters", "Łódź, żółć, Ćma, Śląsk", u"Łódź, żółć, Ćma, Śląsk", kValid},
        {"NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3), kValid},
        {"shortest two-byte", "\xC2\x80", u"\u0080", kValid},
        {"shortest three-byte", "\xE0\xA0\x80", u"\u0800", kValid},
        {"last of the basic plane", "\xEF\xBF\xBF", u"\uFFFF", kValid},
        {"shortest four-byte", "\xF0\x90\x80\x80", u"\U00010000", kValid},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", kValid},
        {"lone high surrogate", "a\xED\xA0\x80", u"a\xD800", kValid},
        {"lone low surrogate",
         "\xED\xBF\xBF"
         "b",
         u"\xDFFF"
         "b",
         kValid},
        {"low then high surrogate", "\xED\xB0\x80\xED\xA0\x80", u"\xDC00\xD800", kValid},
        {"overlong slash, two bytes", "a\xC0\xAF", u"", 1},
        {"overlong with C1", "\xC1\xBF", u"", 0},
        {"overlong slash, three bytes", "\xE0\x80\xAF", u"", 0},
        {"overlong slash, four bytes", "\xF0\x80\x80\xAF", u"", 0},
        {"overlong U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", u"", 0},
        {"U+110000", "\xF4\x90\x80\x80", u"", 0},
        {"lead byte beyond F4", "ok\xF5\x80\x80\x80", u"", 2},
        {"FF", "\xFF", u"", 0},
        {"surrogate pair in six bytes", "x\xED\xA0\x80\xED\xB0\x80", u"", 1},
        {"cut after the lead byte", "ab\xC5", u"", 2},
        {"cut inside three bytes", "\xE2\x82", u"", 0},
        {"cut inside four bytes", "\xF0\x9F\x98", u"", 0},
        {"lead byte followed by ASCII",
         "\xC5"
         "A",
         u"", 0},
        {"stray continuation byte", "a\x80", u"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bad_at == kValid)
            EXPECT_EQ(base::ToUtf16(c.utf8), c.utf16);
        else
            EXPECT_THROW(base::ToUtf16(c.utf8), base::EncodingError);
        // The character-at-a-time decoder, which the whole-text one is built on, stops at the bad byte.
        std::size_t at = 0;
        while (const auto decoded = base::DecodeFront(std::string_view(c.utf8).substr(at)))
            at += decoded->length;
        EXPECT_EQ(at, c.bad_at == kValid ? c.utf8.size() : c.bad_at);
    }
}

TEST(FromUtf16, WritesPairsAsFourBytesAndLoneSurrogatesAsThree) {
    const struct {
        const char* name;
        std::u16string utf16;
        std::string utf8;
    } cases[] = {
        {"Polish alphabet", u"ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ", "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"},
        {"beyond the basic plane", u"𝄞", "\xF0\x9D\x84\x9E"},
        {"pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {"lone high at the end", u"a\xD800", "a\xED\xA0\x80"},
        {"lone low at the start",
         u"\xDC00"
         "b",
         "\xED\xB0\x80"
         "b"},
        {"high, then a pair", u"\xD800\xD800\xDC00", "\xED\xA0\x80\xF0\x90\x80\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base::FromUtf16(c.utf16), c.utf8);
        EXPECT_EQ(base::ToUtf16(c.utf8), c.utf16);
    }
}

// Any sequence of 16-bit units a file name can hold comes back unchanged. Every single unit, and every
// sequence of up to three units drawn from the edges of the ranges that matter (surrogates above all).
TEST(FromUtf16, EveryUtf16StringSurvivesTheRoundTrip) {
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const std::u16string text(1, static_cast<char16_t>(unit));
        ASSERT_EQ(base::ToUtf16(base::FromUtf16(text)), text) << std::hex << static_cast<unsigned>(unit);
    }
    const std::vector<char16_t> edges = {u'\0',  u'A',   0x7F,   0x80,   0x7FF,  0x800,  0xD7FF,
                                         0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFD, 0xFFFF};
    for (char16_t a : edges) {
        for (char16_t b : edges) {
            for (char16_t c : edges) {
                for (const std::u16string& text : {std::u16string{a, b}, std::u16string{a, b, c}}) {
                    ASSERT_EQ(base::ToUtf16(base::FromUtf16(text)), text)
                        << std::hex << int(a) << " " << int(b) << " " << int(c);
                }
            }
        }
    }
}

// Plain UTF-8 for our own texts: the same rules, and no surrogate at all.
TEST(ToUtf32, RejectsSurrogatesThatOnlyFileNamesMayHold) {
    EXPECT_EQ(base::ToUtf32("zł😀"), U"zł😀");
    EXPECT_THROW(base::ToUtf32("a\xED\xA0\x80"), base::EncodingError);
    EXPECT_THROW(base::ToUtf32("\xC0\xAF"), base::EncodingError);

    EXPECT_EQ(base::FromUtf32(U"zł😀"), "zł😀");
    for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}})
        EXPECT_THROW(base::FromUtf32(std::u32string(1, bad)), base::EncodingError)
            << std::hex << static_cast<unsigned>(bad);
}

TEST(LastCodePoint, ReadsTheLastWholeCharacterAndNeverThrows) {
    const struct {
        std::string text;
        char32_t expected;
    } cases[] = {
        {"", 0},
        {"Koniec.", U'.'},
        {"ść", U'ć'},
        {"ok😀", U'😀'},
        {"a\xED\xA0\x80", 0xD800},
        {"cut\xC5", 0xFFFD},
        {"cut\xF0\x9F\x98", 0xFFFD},
        {"a\x80\x80\x80\x80", 0xFFFD},
        {"overlong\xC0\xAF", 0xFFFD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::LastCodePoint(c.text), c.expected) << c.text;
}

TEST(CharacterCount, CountsCodePointsNotBytes) {
    EXPECT_EQ(base::CharacterCount("zażółć"), 6u);
    EXPECT_EQ(base::CharacterCount("😀"), 1u);
    EXPECT_THROW(base::CharacterCount("ab\xC5"), base::EncodingError);
}

}  // namespace
