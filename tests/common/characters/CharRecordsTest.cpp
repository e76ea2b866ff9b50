/*
 * Checks the plain character records and their helper functions directly, with no started program
 * or placed character. The records hold their own state, so a test builds one, calls it in a
 * chosen order and reads the fields afterwards. Much of the attention goes to limits: elapsed time
 * equal to the interval, progress past its end, list indexes outside the range and names longer
 * than their buffer.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/characters/CharRecords.h"
#include "common/records/PersonBasicInfo.h"

TEST(CharRecords, IntervalTimer) {
    sIntervalTimer t;
    EXPECT_FALSE(t.CheckAndStamp(5000, true));  // disabled
    t.uiEnabled = 1;
    // Interval, last stamp and clock are all 0, and an elapsed time equal to the interval is
    // enough to pass.
    EXPECT_TRUE(t.CheckAndStamp(0, true));
    t.uiInterval = 1000;
    EXPECT_FALSE(t.CheckAndStamp(0, true));
    EXPECT_FALSE(t.CheckAndStamp(999, true));
    // 1000 - 0 reaches the interval exactly. A success stores the clock as the new stamp and the
    // second argument as the new enabled flag, so passing false here switches the timer off.
    EXPECT_TRUE(t.CheckAndStamp(1000, false));
    EXPECT_EQ(t.uiLastStamp, 1000u);
    EXPECT_FALSE(t.CheckAndStamp(5000, true));  // the success took the new flag
}

TEST(CharRecords, MoveProgressRunsOverAtOneHundred) {
    struct Case {
        SI32 start, add, progress, overflow;
    };
    // A start of 0 or more runs to 100 and a negative start runs to 0; what is left becomes the
    // overflow, at most 100. 70 + 60 = 130 gives 100 with 30 over. -20 + 50 = 30 gives 0 with 30
    // over. -20 + 150 = 130 gives 0 with the overflow cut to 100.
    for (Case c : {Case{70, 60, 100, 30}, Case{70, 30, 100, 0}, Case{10, 20, 30, 0}, Case{-20, 50, 0, 30},
                   Case{-20, 150, 0, 100}, Case{-20, 10, -10, 0}}) {
        sMoveProgress p;
        p.siProgress = c.start;
        EXPECT_EQ(p.Add(c.add), c.progress) << c.start << " + " << c.add;
        EXPECT_EQ(p.siOverflow, c.overflow) << c.start << " + " << c.add;
    }
}

TEST(CharRecords, AClaimBelongsToTheFirstHitter) {
    sCharClaim claim;
    EXPECT_TRUE(claim.Claim(100, 7));
    // A further hit by the same claimer succeeds and moves the last frame to 9, while the first
    // frame stays 7. The refused claim of 200 changes none of the fields.
    EXPECT_TRUE(claim.Claim(100, 9));
    EXPECT_FALSE(claim.Claim(200, 11));
    EXPECT_EQ(claim.siClaimer, 100);
    EXPECT_EQ(claim.uiFirstHitFrame, 7u);
    EXPECT_EQ(claim.uiLastHitFrame, 9u);
    // The claimant is separate from the claimer and is set once: the later 6 is refused and 5
    // stays.
    EXPECT_TRUE(claim.SetClaimant(5));
    EXPECT_FALSE(claim.SetClaimant(6));
    EXPECT_EQ(claim.siClaimant, 5);
}

TEST(CharRecords, ShopSearchEntriesOutsideTheListChangeNothing) {
    sShopSearchList a, b;
    std::strcpy(b.szName[3], "Seller");
    b.siPrice[3] = 900;
    b.clItem[3].siUnique = 5000;
    // Kept to compare the whole list byte by byte, so a stray write into an entry other than the
    // named ones would show as well.
    const sShopSearchList before = a;
    a.CopyEntry(50, &b, 3);
    a.CopyEntry(0, &b, 50);
    a.CopyEntry(-1, &b, 3);
    EXPECT_EQ(std::memcmp(&a, &before, sizeof a), 0);
    // Unlike CopyEntry, a move also empties the source entry, so the same offer does not stay in
    // both lists.
    a.MoveEntry(1, &b, 3);
    EXPECT_STREQ(a.szName[1], "Seller");
    EXPECT_EQ(a.siPrice[1], 900);
    EXPECT_EQ(a.clItem[1].siUnique, 5000);
    EXPECT_EQ(b.szName[3][0], 0);
    EXPECT_EQ(b.siPrice[3], 0);
}

TEST(CharRecords, TheShopViewHidesItemsWithoutACount) {
    sPersonShopData shop;
    shop.siShopMode = 2;
    shop.clItem[0].siUnique = 5000;
    // The unique is set but the count is 0, so the view has to show 0 for this place.
    shop.clItem[0].siItemNum = 0;
    shop.clItem[1].siUnique = 5010;
    shop.clItem[1].siItemNum = 3;
    shop.siPrice[1] = 77;
    std::strcpy(shop.szTitle, "Sale");
    sPersonShopView view;
    view.From(shop);
    EXPECT_EQ(view.uiShopMode, 2);
    EXPECT_EQ(view.siItemUnique[0], 0);
    EXPECT_EQ(view.siItemUnique[1], 5010);
    EXPECT_EQ(view.siPrice[1], 77);
    EXPECT_STREQ(view.szTitle, "Sale");
    // Clears the goods but leaves the title, so the shop keeps its name.
    shop.ClearItems();
    EXPECT_EQ(shop.clItem[1].siUnique, 0);
    EXPECT_STREQ(shop.szTitle, "Sale");
}

TEST(CharRecords, SmallHelpers) {
    EXPECT_FALSE(IsMatchMap(194));
    EXPECT_TRUE(IsMatchMap(195));
    EXPECT_TRUE(IsMatchMap(199));
    EXPECT_FALSE(IsMatchMap(200));
    SI32 five[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(GetCheckedEntry(five, 4), &five[4]);
    // An index outside the array gives a pointer to a zero value and not null, so the caller can
    // read or write through it without harming the array.
    SI32* empty = GetCheckedEntry(five, 5);
    EXPECT_EQ(*empty, 0);
    *empty = 9;
    EXPECT_EQ(*GetCheckedEntry(five, -1), 0);  // never keeps what a caller wrote
    char name[32] = "keep";
    CopyName31(name, nullptr);
    EXPECT_STREQ(name, "keep");
    // The source has 40 characters. 31 are kept, and the closing zero fills the last of the 32
    // bytes.
    CopyName31(name, "0123456789012345678901234567890123456789");
    EXPECT_EQ(std::strlen(name), 31u);
    cltPIPInfo info;
    SetNewDefaults(info);
    EXPECT_EQ(info.clCommon.siLife, 20);
    EXPECT_EQ(info.clCommon.clBA.siHnd, 5);
    EXPECT_EQ(info.clCommon.clBA.siWis, 0);
    EXPECT_EQ(info.clCommon.siLevel, 1);
    EXPECT_EQ(info.siMoney, 0);
    cltPersonList list;
    EXPECT_STREQ(list.clEntry[99].GetName(), sPersonIdName().GetName());
}
