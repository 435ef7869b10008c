#include "tools/wizdrive/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every answer must stay one line that a strict UTF-8 JSON reader accepts, whatever a window's text holds.
TEST(JsonString, EscapesWhatJsonNeedsAndKeepsEveryWindowTextReadable) {
    const struct {
        const char* name;
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", "Dalej >", R"("Dalej >")"},
        {"quotes, backslash, line breaks", "C:\\\"x\"\r\n\t", R"("C:\\\"x\"\r\n\t")"},
        {"other control characters", std::string("a\x01\x1f\0", 4), R"("a\u0001\u001f\u0000")"},
        {"Polish letters stay as they are", "Łódź", "\"Łódź\""},
        {"four-byte character stays as it is", "😀", "\"😀\""},
        {"lone surrogate becomes its escape", "a\xED\xA0\x80", R"("a\ud800")"},
        {"bytes that are not text become U+FFFD",
         "a\xC5"
         "b\xFF",
         R"("a\ufffdb\ufffd")"},
        {"overlong slash is not a slash", "\xC0\xAF", R"("\ufffd\ufffd")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wizdrive::JsonString(c.text), c.json) << c.name;
}

}  // namespace
