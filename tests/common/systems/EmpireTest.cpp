/*
 * Checks how the empire manager keeps empires in a fixed number of entries, with places for
 * villages and guilds in each, and what it answers for things it does not hold. Empires are added
 * first, because members and money are accepted only for a known one. Zero marks a free entry or
 * an empty place, so a lookup with zero must fail instead of matching one.
 */
#include <gtest/gtest.h>

#include "common/systems/cltEmpireManager.h"

namespace {

// The village goes into place 0, the one the founding village is read from.
cltEmpireInfo Empire(SI32 unique, SI32 village) {
    cltEmpireInfo e;
    e.siUnique = unique;
    e.siVillage[0] = village;
    return e;
}

}  // namespace

TEST(EmpireManager, EmpiresTakeTheFreeEntriesUntilAllFortyFiveAreUsed) {
    cltEmpireManager empires;
    EXPECT_EQ(empires.FindFirstEmpire(), nullptr);
    EXPECT_EQ(empires.GetEmpire(0), nullptr);  // the free entries are not an empire
    // Unique and village get the same number, so position i - 1 holds village i in the checks
    // below.
    for (SI32 i = 1; i <= cltEmpireManager::kMaxEmpires; ++i) ASSERT_TRUE(empires.AddEmpire(Empire(i, i)));
    EXPECT_FALSE(empires.AddEmpire(Empire(46, 46)));
    EXPECT_EQ(empires.GetEmpire(46), nullptr);
    ASSERT_NE(empires.FindFirstEmpire(), nullptr);
    EXPECT_EQ(empires.FindFirstEmpire()->siUnique, 1);
    EXPECT_EQ(empires.FindEmpire(45), empires.GetEmpire(45));
    // Takes a position from 0 to 44, whereas GetFoundingVillage takes the empire's unique.
    EXPECT_EQ(empires.GetFirstVillage(44), 45);
    EXPECT_EQ(empires.GetFirstVillage(45), 0);
    EXPECT_EQ(empires.GetFirstVillage(-1), 0);
    EXPECT_EQ(empires.GetFoundingVillage(7), 7);
    EXPECT_EQ(empires.GetFoundingVillage(99), 0);
}

TEST(EmpireManager, MembersFillTheFirstEmptyPlaceAndNothingWhenFullOrUnknown) {
    cltEmpireManager empires;
    ASSERT_TRUE(empires.AddEmpire(Empire(3, 10)));
    EXPECT_FALSE(empires.AddMember(9, 11, 0));  // unknown empire
    // Village 10 already holds the first place, so four more fill all five.
    for (SI32 v : {11, 12, 13, 14}) EXPECT_TRUE(empires.AddMember(3, v, 0));
    EXPECT_FALSE(empires.AddMember(3, 15, 0));  // five villages
    EXPECT_FALSE(empires.HasVillage(3, 15));
    // a village above 0 goes first; with none, the guild
    EXPECT_FALSE(empires.AddMember(3, 16, 700));
    for (SI32 g : {700, 701, 702}) EXPECT_TRUE(empires.AddMember(3, 0, g));
    EXPECT_FALSE(empires.AddMember(3, 0, 703));
    EXPECT_FALSE(empires.AddMember(3, 0, 0));
    const cltEmpireInfo* e = empires.GetEmpire(3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->siVillage[4], 14);
    EXPECT_EQ(e->siGuild[2], 702);
    EXPECT_TRUE(empires.HasVillage(3, 10));
    EXPECT_TRUE(empires.HasGuild(3, 701));
    EXPECT_FALSE(empires.HasGuild(3, 0));
    EXPECT_FALSE(empires.HasGuild(4, 701));
}

TEST(EmpireManager, MoneyIsSetOnlyForAMemberVillageAndAVillageFindsItsEmpire) {
    cltEmpireManager empires;
    ASSERT_TRUE(empires.AddEmpire(Empire(3, 10)));
    ASSERT_TRUE(empires.AddEmpire(Empire(4, 20)));
    ASSERT_TRUE(empires.AddMember(3, 11, 0));
    EXPECT_TRUE(empires.SetMoney(3, 5000, 11, 700));
    const cltEmpireInfo* e = empires.GetEmpire(3);
    EXPECT_EQ(e->siMoney, 5000);
    // Village 11 sits in place 1, and its money is stored under the same index.
    EXPECT_EQ(e->siVillageMoney[1], 700);
    // another empire's village, an empty place (0) and an unknown empire change nothing
    EXPECT_FALSE(empires.SetMoney(3, 9999, 20, 1));
    EXPECT_FALSE(empires.SetMoney(3, 9999, 0, 1));
    EXPECT_FALSE(empires.SetMoney(5, 9999, 11, 1));
    // The pointer still refers to the manager's own entry, so it would show a change made by the
    // refused calls.
    EXPECT_EQ(e->siMoney, 5000);
    EXPECT_EQ(e->siVillageMoney[0], 0);

    EXPECT_EQ(empires.GetEmpireOfVillage(11), 3);
    EXPECT_EQ(empires.GetEmpireOfVillage(20), 4);
    EXPECT_EQ(empires.GetEmpireOfVillage(30), 0);
    EXPECT_EQ(empires.GetEmpireOfVillage(0), 0);  // the empty places name no village
}
