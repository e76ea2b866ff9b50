/*
 * Exercises the hunting, making and fee quest boards, with kinds, items and rewards supplied by
 * FixedPicks and random numbers by a script. The fixture installs the picks through a global
 * pointer, so a test steers a board by changing fields of picks before it calls Make, Roll,
 * Replace, Take or Refresh. The tests follow an entry as it is made, found by number and serial,
 * emptied by age, or taken and made anew. The serial rises by one with each reset and each making,
 * so its difference tells which of these steps ran.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/systems/cltDailyQuestBoards.h"
#include "platform/Random.h"

namespace {

// Draws the tests fix: kinds by number with their levels, one reward each, items with making values.
class FixedPicks : public cltDailyQuestPicks {
public:
    SI32 level = 50;      // of every kind
    SI32 randomKind = 77;  // what a draw of kind 0 gives; 0: none
    bool reward = true;
    // Kinds listed here are refused by Replace and Take; while the set is empty, no kind is
    // refused.
    std::set<SI32> outside;
    SI32 makeItem = 300, makeCount = 4, makingValue = 10;
    // Counts the kind draws of the hunting and fee boards together, so a test can measure how
    // often a failing step tries again. Tests set it to 0 just before the call they measure.
    SI32 kindCalls = 0;

    bool PickHuntKind(SI32& kind, SI32& lv) override { return Pick(kind, lv); }
    bool PickFeeKind(SI32& kind, SI32& lv) override { return Pick(kind, lv); }
    bool IsKindOutsideArea(SI32 kind) override { return outside.count(kind) > 0; }
    bool PickHuntReward(SI32 value, SI32& unique) override {
        // Carries the value the board passed in, so a test can read it back from the reward: level
        // 100 passes 1000 and gives 6000.
        unique = 5000 + value;
        return reward;
    }
    bool PickFeeReward(SI64 value, SI32& unique, SI32& count, SI64& worth) override {
        unique = 6000;
        count = static_cast<SI32>(value / 600);
        worth = count * 100;
        return reward;
    }
    bool PickMakeItem(SI32& unique, SI32& count) override {
        if (makeItem == 0) return false;
        // A unique other than 0 asks for that very item and is kept; 0 asks for a draw. Pick
        // treats its kind in the same way, which is how Replace gets the same quest again.
        if (unique == 0) unique = makeItem;
        count = makeCount;
        return true;
    }
    bool GetMakingValue(SI32 unique, SI32& value) override {
        value = makingValue;
        return unique != 0 && unique != 999;  // 999 has no info record
    }
    bool PickMakeReward(SI32 count, SI32 v, SI32& unique, SI32& rewardCount, SI64& value) override {
        unique = 7000;
        rewardCount = count;
        value = static_cast<SI64>(count) * v;
        return reward;
    }

private:
    bool Pick(SI32& kind, SI32& lv) {
        // Counted before the outcome is known, so failed draws count as well.
        ++kindCalls;
        if (kind == 0) kind = randomKind;
        lv = level;
        // Still 0 here only when a draw was asked for and randomKind is 0, which stands for an
        // area with nothing to offer.
        return kind != 0;
    }
};

class DailyQuestBoardsTest : public ::testing::Test {
protected:
    void SetUp() override { cltDailyQuestPicks::Set(&picks); }
    void TearDown() override {
        // The global pointer refers to a member of this fixture, so it has to be taken back before
        // the fixture is destroyed.
        cltDailyQuestPicks::Set(nullptr);
        // Scripted numbers a test left unused would otherwise feed the draws of the next one.
        platform::ClearGameRandScript();
    }
    FixedPicks picks;
};

TEST_F(DailyQuestBoardsTest, TheSerialRisesOnEveryResetToItsTopThenStartsAgain) {
    cltDailyQuestBoard board;
    // The serial starts at 0 and each reset adds one, so 30001 resets reach the top value, which
    // still fits in an SI16.
    for (SI32 i = 0; i < 30001; ++i) board.ResetEntry(3);
    EXPECT_EQ(board.GetEntry(3).siSerial, 30001);
    EXPECT_EQ(board.GetEntry(3).siNumber, 4);
    board.ResetEntry(3);
    EXPECT_EQ(board.GetEntry(3).siSerial, 0);

    cltFeeDailyQuestBoard fee;
    // One call more than above completes the round: 30001 clears reach the top and the last one
    // returns to 0.
    for (SI32 i = 0; i < 30002; ++i) fee.Clear(0);
    EXPECT_EQ(fee.GetEntry(0).siSerial, 0);
    EXPECT_EQ(fee.GetEntry(49).siSlot, 50);
}

TEST_F(DailyQuestBoardsTest, FindNeedsTheNumberAndTheCurrentSerial) {
    cltDailyQuestBoard hunt;
    ASSERT_TRUE(hunt.Make(4, 0));  // number 5, serial 1
    SI32 index = -1;
    EXPECT_EQ(hunt.Find(5, 1, &index), &hunt.GetEntry(4));
    EXPECT_EQ(index, 4);
    // The number is right but the serial is that of the entry before it was made, so a request
    // based on an old list is refused.
    EXPECT_EQ(hunt.Find(5, 0, &index), nullptr);
    EXPECT_EQ(hunt.Find(6, 1, &index), nullptr);

    cltDailyQuest2Board make;
    ASSERT_TRUE(make.Make(99, 0));
    EXPECT_NE(make.Find(100, 1, &index), nullptr);
    EXPECT_EQ(make.Find(100, 0, &index), nullptr);

    cltFeeDailyQuestBoard fee;
    ASSERT_TRUE(fee.Roll(0, 0));
    // Rolling raises the serial even without a clear in between: it is 2 now, and serial 1 no
    // longer finds the slot.
    ASSERT_TRUE(fee.Roll(0, 0));  // rolled again in the meantime
    EXPECT_EQ(fee.Find(1, 1, &index), nullptr);
    EXPECT_NE(fee.Find(1, 2, &index), nullptr);
}

TEST_F(DailyQuestBoardsTest, AHuntingQuestsCountAndTimeFollowTheKindsLevel) {
    struct Case {
        SI32 draw, level, count, time;
    };
    // The time is a quarter of the level times half the count, moved up to the next multiple of 60
    // and then down to a multiple of 300. For level 60 and count 150 that is 15 x 150 / 2 = 1125,
    // then 1140, then 900.
    const Case cases[] = {
        {70, 100, 150, 1800},  // 25 x 150 / 2 = 1875, up to 1920, down to 1800
        {0, 4, 80, 0},         // 40, up to 60, down to 0 (kept as the rule gives it)
        {5, 20, 80, 0},        // 85 lowered to 80: 200, up to 240, down to 0
        {149, 60, 150, 900},   // 1125, up to 1140, down to 900
    };
    for (const Case& c : cases) {
        cltDailyQuestBoard board;
        picks.level = c.level;
        platform::ScriptGameRand({c.draw});
        ASSERT_TRUE(board.Make(0, 0));
        const sDailyQuestBoardEntry& e = board.GetEntry(0);
        EXPECT_EQ(e.siCount, c.count) << c.draw;
        EXPECT_EQ(e.siKind, 77);
        EXPECT_EQ(e.siLevel, c.level);
        // The board asks for a reward worth ten times the level, so level 4 gives 5040.
        EXPECT_EQ(e.siRewardUnique, 5000 + c.level * 10);
        EXPECT_EQ(e.siRewardCount, 0);
        EXPECT_EQ(e.siTimeLimit, c.time) << c.draw;
    }
    cltDailyQuestBoard board;
    // Make fails when no reward can be found, and below when no kind can be drawn.
    picks.reward = false;
    EXPECT_FALSE(board.Make(1, 0));
    picks.reward = true;
    picks.randomKind = 0;
    EXPECT_FALSE(board.Make(1, 0));
}

TEST_F(DailyQuestBoardsTest, AMakingQuestsTimeFollowsTheMakingValueAndSometimesItsRewardIsSpecial) {
    cltDailyQuest2Board board;
    picks.makeCount = 4, picks.makingValue = 10;
    // A first draw of 50 leaves the reward ordinary, while the 45 scripted further down makes it
    // special.
    platform::ScriptGameRand({50});
    ASSERT_TRUE(board.Make(0, 0));
    const sDailyQuest2BoardEntry& e = board.GetEntry(0);
    EXPECT_EQ(e.siItem, 300);
    EXPECT_EQ(e.siCount, 4);
    EXPECT_EQ(e.siRewardUnique, 7000);
    EXPECT_EQ(e.siRewardCount, 4);
    EXPECT_EQ(e.siRewardValue, 40);
    // The step up to a multiple of 60 also moves a value that is one already, which is why 1200
    // goes through 1260.
    EXPECT_EQ(e.siTimeLimit, 1200);  // 10 x 4 x 30 = 1200, up to 1260, down to 1200

    platform::ScriptGameRand({45, 9, 1});  // one time in twenty: 9 + 5 kept to 10, the second unique
    ASSERT_TRUE(board.Make(0, 0));
    EXPECT_EQ(board.GetEntry(0).siRewardCount, 10);
    EXPECT_EQ(board.GetEntry(0).siRewardUnique, 7175);

    // The item still has an info record here, but a making value of 0 is refused as well.
    picks.makingValue = 0;
    EXPECT_FALSE(board.Make(1, 0));
    picks.makingValue = 10;
    EXPECT_FALSE(board.Make(1, 999));  // no info record
}

TEST_F(DailyQuestBoardsTest, RefreshFillsEmptyEntriesAndEmptiesOldOnes) {
    cltDailyQuestBoard hunt;
    hunt.Refresh(1000);
    for (SI32 i = 0; i < cltDailyQuestBoard::kEntries; ++i) ASSERT_NE(hunt.GetEntry(i).siKind, 0);
    EXPECT_EQ(hunt.GetClock(0), 1000u);
    const SI16 serial = hunt.GetEntry(0).siSerial;
    // The age is exactly 1200000 here, and an entry is emptied only when its age is greater than
    // that.
    hunt.Refresh(1000 + 1200000);
    EXPECT_NE(hunt.GetEntry(0).siKind, 0);  // not older than the life time yet
    hunt.Refresh(1000 + 1200001);
    EXPECT_EQ(hunt.GetEntry(0).siKind, 0);  // reset, made again at the next refresh
    EXPECT_EQ(hunt.GetEntry(0).siSerial, serial + 1);
    // Emptying stamps the clock too: 1000 + 1200001 = 1201001.
    EXPECT_EQ(hunt.GetClock(0), 1201001u);
    hunt.Refresh(1201002);
    EXPECT_NE(hunt.GetEntry(0).siKind, 0);

    cltDailyQuest2Board make;
    make.Refresh(0);
    // The making board's entries live for 120000, a tenth of the hunting board's time; this call
    // is at the limit, the next one past it.
    make.Refresh(120000);
    EXPECT_NE(make.GetEntry(0).siItem, 0);
    make.Refresh(120001);
    EXPECT_EQ(make.GetEntry(0).siItem, 0);

    cltFeeDailyQuestBoard fee;
    fee.Refresh(50);
    EXPECT_NE(fee.GetEntry(7).siKind, 0);
    fee.Refresh(50 + 600001);
    EXPECT_EQ(fee.GetEntry(7).siKind, 0);
    // a clock behind the stamp counts by its distance too
    fee.Refresh(50 + 600001);
    // The slot was filled again at 600051, so a clock of 1 lies 600050 away from the stamp, which
    // is enough to empty it.
    fee.Refresh(1);
    EXPECT_EQ(fee.GetEntry(7).siKind, 0);
}

TEST_F(DailyQuestBoardsTest, ATakenQuestIsResetOnlyWhileUnchangedButAlwaysReplaced) {
    cltDailyQuestBoard board;
    ASSERT_TRUE(board.Make(2, 0));
    // A copy, not a reference, because Replace overwrites the entry whose old values are needed
    // below.
    const sDailyQuestBoardEntry taken = board.GetEntry(2);
    ASSERT_TRUE(board.Replace(2, taken.siKind, taken.siCount, taken.siRewardUnique, taken.siTimeLimit, 500));
    EXPECT_EQ(board.GetEntry(2).siSerial, taken.siSerial + 2);  // reset, then made anew
    EXPECT_EQ(board.GetClock(2), 500u);

    // compared with the entry as it is now: the one made anew drew its own count
    const sDailyQuestBoardEntry remade = board.GetEntry(2);
    const SI16 serial = remade.siSerial;
    // The count differs from the entry by 10, so the reset is skipped and only the new making
    // raises the serial.
    ASSERT_TRUE(board.Replace(2, remade.siKind, remade.siCount + 10, remade.siRewardUnique, remade.siTimeLimit, 600));
    EXPECT_EQ(board.GetEntry(2).siSerial, serial + 1);  // the entry had changed: made anew only

    picks.outside = {77};
    // The area is checked before anything is touched, so the serial checked next is unchanged.
    EXPECT_FALSE(board.Replace(2, 77, 0, 0, 0, 700));
    EXPECT_EQ(board.GetEntry(2).siSerial, serial + 1);

    // a kind that can no longer be made: the step gives up within its bound
    picks.outside.clear();
    picks.reward = false;
    picks.kindCalls = 0;
    EXPECT_FALSE(board.Replace(2, 77, 0, 0, 0, 800));
    // Each try draws the kind once and then fails on the reward; after 100 tries Replace returns
    // false instead of looping forever.
    EXPECT_EQ(picks.kindCalls, 100);

    cltDailyQuest2Board make;
    picks.reward = true;
    ASSERT_TRUE(make.Make(0, 0));
    const sDailyQuest2BoardEntry e = make.GetEntry(0);
    // All values match the entry, so it is reset and made again with the same item: the serial
    // rises by two.
    ASSERT_TRUE(make.Replace(0, e.siItem, e.siCount, e.siRewardUnique, e.siRewardCount, e.siRewardValue, 1));
    EXPECT_EQ(make.GetEntry(0).siSerial, e.siSerial + 2);
    EXPECT_EQ(make.GetEntry(0).siItem, e.siItem);
    EXPECT_FALSE(make.Replace(0, 999, 0, 0, 0, 0, 1));  // an item without an info record
}

TEST_F(DailyQuestBoardsTest, AFeeQuestsMoneyFeeAndTimeFollowTheKindsLevel) {
    struct Case {
        SI32 draw, level;
        SI32 count, money;
        SI64 fee;
        SI32 time;
    };
    // Money is count x level x 0.7, and the fee is 60 percent of the rounded money; both move up
    // to the next 100, even from an exact one. The time is half the level times the count plus 60,
    // moved up to a multiple of 60, down to one of 300, and at least 300. For level 50 and count
    // 20: 700 becomes 800, 480 becomes 500, and 25 x 20 + 60 = 560 becomes 600.
    const Case cases[] = {
        {0, 50, 20, 800, 500, 600},     // 700 exactly: 800
        {10, 50, 30, 1100, 700, 600},   // 1050 -> 1100; 660 -> 700; 810 -> 840 -> 600
        {0, 1, 20, 100, 100, 300},      // 14 -> 100; 60 -> 100; 60 -> 120 -> 0 -> 300
        {99, 80, 110, 6200, 3800, 4500},  // 6160 -> 6200; 3720 -> 3800; 4460 -> 4500 -> 4500
    };
    for (const Case& c : cases) {
        cltFeeDailyQuestBoard board;
        picks.level = c.level;
        platform::ScriptGameRand({c.draw});
        ASSERT_TRUE(board.Roll(5, 0));
        const sFeeDailyQuestEntry& e = board.GetEntry(5);
        EXPECT_EQ(e.siCount, c.count) << c.draw;
        EXPECT_EQ(e.siMoney, c.money) << c.draw;
        EXPECT_EQ(e.siFee, c.fee) << c.draw;
        EXPECT_EQ(e.siTimeLimit, c.time) << c.draw;
        // The board passes ten times the money as the value: 800 gives 8000 / 600 = 13 items,
        // worth 1300.
        EXPECT_EQ(e.siItemCount, c.money * 10 / 600);
        EXPECT_EQ(e.siItemValue, e.siItemCount * 100);
        EXPECT_EQ(e.siSlot, 6);
        EXPECT_EQ(e.siSerial, 1);
    }
    cltFeeDailyQuestBoard board;
    picks.reward = false;
    EXPECT_FALSE(board.Roll(0, 0));
}

TEST_F(DailyQuestBoardsTest, TakingAFeeQuestRefusesAKindOutsideTheAreaAndRollsTheSlotAgain) {
    cltFeeDailyQuestBoard board;
    ASSERT_TRUE(board.Roll(3, 0));
    const sFeeDailyQuestEntry e = board.GetEntry(3);
    picks.outside = {77};
    // These are the slot's own values, so the refusal can only come from the kind being outside
    // the area.
    EXPECT_FALSE(board.Take(3, 77, e.siCount, e.siItemUnique, e.siItemCount, e.siItemValue, e.siMoney, e.siFee,
                            e.siTimeLimit, 10));
    EXPECT_EQ(board.GetEntry(3).siSerial, e.siSerial);
    picks.outside.clear();
    ASSERT_TRUE(board.Take(3, 77, e.siCount, e.siItemUnique, e.siItemCount, e.siItemValue, e.siMoney, e.siFee,
                           e.siTimeLimit, 10));
    EXPECT_EQ(board.GetEntry(3).siSerial, e.siSerial + 2);
    EXPECT_EQ(board.GetEntry(3).siKind, 77);
    ASSERT_TRUE(board.Take(3, 77, 1, 0, 0, 0, 0, 0, 0, 20));  // other values: rolled, not cleared first
    EXPECT_EQ(board.GetEntry(3).siSerial, e.siSerial + 3);
    picks.reward = false;  // nothing can be rolled: the step gives up within its bound
    picks.kindCalls = 0;
    EXPECT_FALSE(board.Take(3, 77, 1, 0, 0, 0, 0, 0, 0, 30));
    EXPECT_EQ(picks.kindCalls, 100);
}

TEST_F(DailyQuestBoardsTest, TheListsCopyEveryEntry) {
    cltDailyQuestBoard hunt;
    cltDailyQuest2Board make;
    cltFeeDailyQuestBoard fee;
    // The fill value marks bytes no list has written, so finding it right behind a list shows that
    // the copy stopped at its end.
    std::vector<UI8> buffer(5000, 0xEE);
    // 30 entries of 56 bytes; the making list below has 100 of 40 bytes and the fee list 50 of 48.
    EXPECT_EQ(hunt.GetList(buffer.data()), 1680u);
    EXPECT_EQ(buffer[1680], 0xEE);
    EXPECT_EQ(buffer[56], 2);  // the second entry's number
    EXPECT_EQ(make.GetList(buffer.data()), 4000u);
    // In this list the number lies two bytes into the entry, not at its start as in the hunting
    // list.
    EXPECT_EQ(buffer[40 + 2], 2);
    EXPECT_EQ(buffer[4000], 0xEE);
    EXPECT_EQ(fee.CopyAll(buffer.data()), 2400u);
    // The first byte of the last entry is its slot, 50. The making list has already written over
    // the fill here, so it cannot mark this shorter list's end.
    EXPECT_EQ(buffer[48 * 49], 50);
}

}  // namespace
