#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/items/DirectionCodes.h"
#include "tests/support/CodePageScope.h"

TEST(DirectionCodes, EightDirectionsStraightFromThreeTimesTheSmallerDelta) {
    struct Case {
        SI32 x, y, code;
    };
    const Case cases[] = {
        {0, 0, 1},    {3, 1, 64},   {2, 1, 65},  {2, 2, 65},   {0, 5, 1},   {-1, -3, 16}, {-1, -2, 20},
        {-3, 1, 4},   {-2, 1, 5},   {1, -2, 80}, {5, 0, 64},   {-5, 0, 4},  {0, -5, 16},  {1, 3, 1},
        {-2, -2, 20}, {2, -2, 80},  {-2, 2, 5},  {6, -2, 64},  {5, -2, 80},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDirection8(0, 0, c.x, c.y), c.code) << c.x << "," << c.y;
        // the same from another origin and through the position records
        EXPECT_EQ(GetDirection8(100, -50, 100 + c.x, -50 + c.y), c.code);
        EXPECT_EQ(GetDirection8Between({7, 7}, {7 + c.x, 7 + c.y}), c.code);
    }
}

TEST(DirectionCodes, SixteenDirections) {
    struct Case {
        SI32 x, y, index;
    };
    const Case cases[] = {
        {0, 10, 0},  {10, 0, 12}, {-10, 0, 4}, {0, -10, 8}, {5, 5, 14},  {0, 0, 4},
        {-5, 5, 2},  {-5, -5, 6}, {5, -5, 10}, {-1, 10, 0}, {-2, 10, 1}, {-6, 10, 2},
        {-10, 4, 3}, {-10, 1, 4}, {2, 10, 15}, {10, 2, 13}, {-2, -10, 7}, {2, -10, 9}, {10, -2, 11},
    };
    for (const Case& c : cases) EXPECT_EQ(GetDirection16(0, 0, c.x, c.y), c.index) << c.x << "," << c.y;
    // the coordinates are 16-bit: 65,536 apart is the same place
    EXPECT_EQ(GetDirection16(0, 0, 65536, 10), 0);
    EXPECT_EQ(GetDirection16(0, 0, 65535, 0), 4);  // -1 as a 16-bit value
}

TEST(DirectionCodes, UnderscoreConversionsLeaveDoubleByteCharactersWhole) {
    testsupport::CodePageScope cp(platform::CodePage::CP932);
    // "A ダ_B " where ダ is 0x83 0x5F: its trail byte is the code of '_'
    char name[32] = "A \x83\x5F_B ";
    SpaceToUnderscore(name);
    EXPECT_STREQ(name, "A_\x83\x5F_B_");
    UnderscoreToSpace(name);
    EXPECT_STREQ(name, "A \x83\x5F B ");

    // a lone lead byte at the end never reaches past the terminator
    char tail[8] = "a b\x83";
    SpaceToUnderscore(tail);
    EXPECT_STREQ(tail, "a_b\x83");

    SpaceToUnderscore(nullptr);
    UnderscoreToSpace(nullptr);

    // without a terminator in the first 1,024 bytes the text is left alone
    std::string unterminated(1100, ' ');
    SpaceToUnderscore(unterminated.data());  // the string's own terminator lies at 1,100
    EXPECT_EQ(unterminated, std::string(1100, ' '));
    std::string within(1023, ' ');
    SpaceToUnderscore(within.data());
    EXPECT_EQ(within, std::string(1023, '_'));
}

TEST(DirectionCodes, SingleByteCodePageConvertsEveryBlank) {
    testsupport::CodePageScope cp(platform::CodePage::CP1252);
    char name[16] = "\x83 _x";
    SpaceToUnderscore(name);
    EXPECT_STREQ(name, "\x83__x");
}
