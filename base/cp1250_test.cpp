#include "base/cp1250.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1250, EveryAssignedByteComesBackAndFiveAreUnassigned) {
    int unassigned = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t code_point = base::FromCp1250(static_cast<unsigned char>(byte));
        if (code_point == 0xFFFD) {
            ++unassigned;
            continue;
        }
        EXPECT_EQ(base::ToCp1250(code_point), byte) << byte;
    }
    EXPECT_EQ(unassigned, 5);
}

TEST(Cp1250, HoldsThePolishLettersAndNothingElseOfTheirKind) {
    const struct {
        char32_t code_point;
        int byte;  // -1: not in the code page
    } cases[] = {
        {U'ą', 0xB9}, {U'ć', 0xE6}, {U'ę', 0xEA}, {U'ł', 0xB3}, {U'ń', 0xF1}, {U'ó', 0xF3},  {U'ś', 0x9C},
        {U'ź', 0x9F}, {U'ż', 0xBF}, {U'Ą', 0xA5}, {U'Ł', 0xA3}, {U'Ś', 0x8C}, {U'Ż', 0xAF},  {U'€', 0x80},
        {U'–', 0x96}, {U'„', 0x84}, {U'ñ', -1},   {U'ø', -1},   {U'😀', -1},   {0x10142, -1},
    };
    for (const auto& c : cases) {
        const auto byte = base::ToCp1250(c.code_point);
        if (c.byte < 0)
            EXPECT_FALSE(byte) << std::hex << static_cast<unsigned>(c.code_point);
        else
            EXPECT_EQ(byte, c.byte) << std::hex << static_cast<unsigned>(c.code_point);
    }
}

}  // namespace
