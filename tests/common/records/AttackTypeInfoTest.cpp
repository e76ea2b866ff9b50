/*
 * Checks the attack type table, the name lookup that reaches it through the main object, the
 * bounded target list and a few small value records. The fixture installs a freshly built table in
 * a client main object before each of its tests, so one test may clear or refill the table without
 * touching the next. Errors go to a recorder shared with the platform layer. Taking them empties
 * it, which is why the exact error counts depend on when it was last taken.
 */
#include <gtest/gtest.h>

#include <memory>

#include "NLib/Managers.h"
#include "common/records/AttackTypeNames.h"
#include "common/records/CharValueRecords.h"
#include "common/records/cltAttackTargetList.h"
#include "common/records/cltAttackTypeInfo.h"
#include "platform/ErrorSink.h"
#include "tests/support/TestMainObject.h"

namespace {

class AttackTypeInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drained before the build, so errors left by an earlier test cannot be counted against
        // this table.
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT, 0);
        types = main->Install(MainManagerMember<cltAttackTypeInfo>(), new cltAttackTypeInfo());
        types->Build();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    std::unique_ptr<testsupport::TestMainObject> main;
    cltAttackTypeInfo* types = nullptr;
};

}  // namespace

TEST_F(AttackTypeInfoTest, TheBuiltTableHoldsTheGamesTypesInItsOrder) {
    EXPECT_EQ(types->GetCount(), 98);
    EXPECT_EQ(types->GetName(0), nullptr);
    // Indexes start at 0 and type numbers at 1. Index 13 holds 15 rather than 14 because 6 comes
    // late, at index 14; from there 16 sits at 15 and 98 at 97.
    const SI32* order = cltAttackTypeInfo::BuildOrder();
    EXPECT_EQ(order[13], 15);
    EXPECT_EQ(order[14], 6);
    EXPECT_EQ(order[15], 16);
    EXPECT_EQ(order[97], 98);
    EXPECT_EQ(types->Find("ATTACKTYPE_STAFF1"), 6);
    EXPECT_EQ(types->Find("ATTACKTYPE_GREATWALLASURA"), 98);
    // A miss is -1, not 0, since 0 is a slot number whose name is null.
    EXPECT_EQ(types->Find("ATTACKTYPE_LASER"), -1);
    EXPECT_EQ(types->Find(""), -1);
    // the bullet: none below 1 and none past the last slot
    EXPECT_EQ(types->GetBulletKind(8), 2);
    EXPECT_EQ(types->GetBulletKind(98), 127);
    EXPECT_EQ(types->GetBulletKind(0), 0);
    EXPECT_EQ(types->GetBulletKind(-1), 0);
    EXPECT_EQ(types->GetBulletKind(99), 0);
    EXPECT_TRUE(types->IsAtb(7, ATTACKTYPE_ATB_RANGED));
    EXPECT_FALSE(types->IsAtb(1, ATTACKTYPE_ATB_RANGED));
    EXPECT_FALSE(types->IsAtb(99, ATTACKTYPE_ATB_RANGED));
    // the hit rule is the battle rules' target flags
    EXPECT_EQ(types->GetTargetFlags(1), ATTACKTYPE_TARGET_INREACH);
    EXPECT_EQ(types->GetTargetFlags(7), ATTACKTYPE_TARGET_ONE);
    EXPECT_EQ(types->GetTargetFlags(24), ATTACKTYPE_TARGET_AREA);
    EXPECT_EQ(types->GetGroup(81), 2);
    EXPECT_EQ(types->GetGroup(80), 1);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(AttackTypeInfoTest, AddingAUsedNumberIsReportedAndKeepsTheFirst) {
    // The refused call returns 0 and writes nothing: name, bullet kind and target flags below are
    // still those of the first entry.
    EXPECT_EQ(types->Add(7, "ATTACKTYPE_OTHER", 99, 4, 2, 0), 0);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "fd08724");
    EXPECT_EQ(errors[0].text, "D983:7");
    EXPECT_STREQ(types->GetName(7), "ATTACKTYPE_BOW");
    EXPECT_EQ(types->GetBulletKind(7), 1);
    EXPECT_EQ(types->GetTargetFlags(7), ATTACKTYPE_TARGET_ONE);
    // a second build adds nothing
    types->Build();
    // The recorder was emptied above, so 98 means one report per refused entry of the second
    // build.
    EXPECT_EQ(platform::TakeRecordedErrors().size(), 98u);
    EXPECT_EQ(types->GetCount(), 98);
    // Clearing frees the numbers, so 7 is accepted again and returns 1.
    types->Clear();
    EXPECT_TRUE(types->IsEmpty());
    EXPECT_EQ(types->Add(7, "ATTACKTYPE_BOW", 1, 2, 1, 18), 1);
}

TEST_F(AttackTypeInfoTest, TheKindLoaderResolvesNamesThroughTheMainObjectsTable) {
    EXPECT_EQ(AttackTypeNames().FindAttackType("ATTACKTYPE_GUN"), 8);
    EXPECT_EQ(AttackTypeNames().FindAttackType("ATTACKTYPE_LASER"), -1);
}

TEST(AttackTargetListTest, HoldsTwentyAndGivesThemBackInOrder) {
    cltAttackTargetList list;
    // Id 21 is refused once twenty are held, leaving the stored ones as they were.
    for (SI32 id = 1; id <= 21; ++id) EXPECT_EQ(list.Add(id, sAttackInfo{}), id <= 20) << id;
    EXPECT_TRUE(list.Contains(20));
    EXPECT_FALSE(list.Contains(21));
    SI32 id = 0;
    for (SI32 want = 1; want <= 20; ++want) {
        // Each take removes the entry, and null is accepted when the attack info isn't wanted.
        ASSERT_TRUE(list.TakeFirst(&id, nullptr));
        EXPECT_EQ(id, want);
    }
    EXPECT_FALSE(list.TakeFirst(&id, nullptr));
}

TEST(CharValueRecordsTest, TheSmallRecordsPartialClearAndTheCounters) {
    sSmallRecord28 r;
    for (SI32 i = 0; i < 7; ++i) r.siValue[i] = i + 1;
    sSmallRecord28 copy;
    copy.Set(&r);
    // A null source leaves the record unchanged, so the last value is still 7.
    copy.Set(nullptr);
    EXPECT_EQ(copy.siValue[6], 7);
    // Only indexes 2 and 3 survive, here with 3 and 4.
    r.ClearKeepingMiddle();
    const SI32 kept[7] = {0, 0, 3, 4, 0, 0, 0};
    for (SI32 i = 0; i < 7; ++i) EXPECT_EQ(r.siValue[i], kept[i]) << i;
    r.Clear();
    EXPECT_EQ(r.siValue[2], 0);

    cltIntValue v;
    EXPECT_EQ(v.Get(), 0);
    v.Set(-9);
    EXPECT_EQ(v.Get(), -9);

    cltCounterPair pair;
    pair.Add(5);
    pair.Sub(2);
    pair.SetSecond(4);
    pair.AddSecond(1);
    EXPECT_EQ(pair.Get(), 3);
    EXPECT_EQ(pair.GetSecond(), 5);

    cltLimitedCounter counter;
    // The limit counts as reached on equality: 2 of 3 is not, 3 of 3 is.
    counter.siLimit = 3;
    counter.siValue = 2;
    EXPECT_FALSE(counter.IsReached());
    counter.siValue = 3;
    EXPECT_TRUE(counter.IsReached());
}
