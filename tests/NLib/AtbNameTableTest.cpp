/*
 * Checks that a table of at most 32 named bit masks ORs together the masks of the words in a text,
 * matching whole words with case and skipping unknown ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "NLib/AtbNameTable.h"

TEST(AtbNameTable, ParsesNamesJoinedByBarsAndBlanks) {
    AtbNameTable t;
    ASSERT_TRUE(t.Add("ATB_MOVE", 1));
    ASSERT_TRUE(t.Add("ATB_HERO", 4));
    ASSERT_TRUE(t.Add("ATB_BOSS", 0x80000000u));
    ASSERT_TRUE(t.Add("ATB_MOVE", 64));  // a second entry of the same name is never reached
    struct Case { const char* text; UI32 want; } cases[] = {
        {"ATB_MOVE|ATB_HERO ATB_BOSS", 0x80000005u},
        {"ATB_MOVE||ATB_HERO  | ATB_BOSS|", 0x80000005u},
        {"  ATB_HERO", 4},
        {"ATB_MOVE ATB_NEVER", 1},
        {"atb_move", 0},
        {"ATB_MOVE\tATB_HERO", 0},  // a TAB belongs to the word
        {"ATB_MOV", 0},
        {"ATB_MOVEX", 0},
        {"", 0},
        {"| |", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(t.Parse(c.text), c.want) << c.text;
    EXPECT_EQ(t.Parse(nullptr), 0u);
}

TEST(AtbNameTable, HoldsThirtyTwoNamesOfAtMost63Characters) {
    AtbNameTable t;
    std::string longName(70, 'L');
    ASSERT_TRUE(t.Add(longName.c_str(), 2));
    // The long name already takes one of the 32 places, so 31 short names fill the rest; N31 gets
    // 1 << 31, the 0x80000000 looked up below.
    for (int i = 1; i < 32; ++i) ASSERT_TRUE(t.Add(std::string("N").append(std::to_string(i)).c_str(), 1u << (i % 32))) << i;
    EXPECT_FALSE(t.Add("N32", 1));
    EXPECT_FALSE(t.Add(nullptr, 1));
    EXPECT_EQ(t.GetCount(), 32);
    EXPECT_EQ(t.Parse("N31"), 0x80000000u);
    EXPECT_EQ(t.Parse("N32"), 0u);
    // Add cut the 70 characters to 63, so only the cut form finds the mask 2.
    EXPECT_EQ(t.Parse(longName.substr(0, 63).c_str()), 2u);
    EXPECT_EQ(t.Parse(longName.c_str()), 0u);  // longer than any stored name
}
