#include "forms/shortened_caption.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using forms::CaptionPart;

// A box that holds `room` characters (code points), however they wrap.
auto Holding(std::size_t room) {
    return [room](const std::string& text) {
        std::size_t characters = 0;
        for (const char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return characters <= room;
    };
}

// The part is the text between the brackets of `marked`, which are left out of the caption.
std::string Shortened(const std::string& marked, std::size_t room) {
    const std::size_t open = marked.find('[');
    const std::size_t close = marked.find(']');
    const std::string caption =
        marked.substr(0, open) + marked.substr(open + 1, close - open - 1) + marked.substr(close + 1);
    return forms::ShortenedToFit(caption, CaptionPart{open, close - open - 1}, Holding(room));
}

TEST(ShortenedToFit, KeepsAsMuchOfTheMarkedPartAsFitsAroundAnEllipsis) {
    struct Case {
        const char* what;
        std::string marked;
        std::size_t room;
        std::string shown;
    };
    const Case cases[] = {
        {"fits: unchanged", "Lokalizacja: [C:\\Sorvanik]\rDalej", 30, "Lokalizacja: C:\\Sorvanik\rDalej"},
        {"one character too many: two give way to the ellipsis", "L: [C:\\Programy\\Sorvanik]!", 23,
         "L: C:\\Progra…\\Sorvanik!"},
        {"the end keeps the odd character", "[abcdefgh]", 6, "ab…fgh"},
        {"room for the ellipsis alone", "Przed \"[C:\\Sorvanik]\" po", 12, "Przed \"…\" po"},
        {"not even that: the ellipsis all the same", "Przed \"[C:\\Sorvanik]\" po", 3, "Przed \"…\" po"},
        {"no part: unchanged, even when too long", "Długi tekst[]", 3, "Długi tekst"},
        {"a Polish letter is one character, never split", "[ŁódźŻółćĘ]", 5, "Łó…ćĘ"},
        {"a doubled ampersand is one character", "[R&&D&&X&&Y]", 5, "R…&&Y"},
        {"nor split at the part's end", "[a&&&&]", 3, "…&&"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shortened(c.marked, c.room), c.shown) << c.what;
}

TEST(ShortenedToFit, APartBeyondTheCaptionIsCutToIt) {
    EXPECT_EQ(forms::ShortenedToFit("abc[def", CaptionPart{4, 100}, Holding(5)), "abc[…");
    EXPECT_EQ(forms::ShortenedToFit("abcdef", CaptionPart{100, 3}, Holding(1)), "abcdef");
}

}  // namespace
