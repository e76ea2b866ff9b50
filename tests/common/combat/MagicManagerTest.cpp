/*
 * Drives the magic manager on its own, from its pools to the damage roll. A cast takes a free
 * object from the pool of the kind's type and hands it the arguments through Set; Action then
 * steps the active objects and frees those that report their end, while DrawAll draws the ones
 * still active. Hit records travel apart from this, through a queue with its own fixed stock of
 * nodes. Each test creates the main object first and the manager after it with the same mode,
 * since the mode decides pool sizes, logging and some return values. Where only the bookkeeping
 * matters, a simple test magic replaces the real classes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/cltManagerSet.h"
#include "bench/CountingAllocator.h"
#include "common/combat/cltMagicManager.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

constexpr SI32 kFireBall = 13;  // MAGIC_STAFF_FIREBALL, type 1
constexpr SI32 kBigWind = 14;   // type 2

// A magic whose Set refuses kind 30 and which keeps running until told.
class TestMagic : public cltMagic {
public:
    using cltMagic::cltMagic;
    // The base call comes first so that the object holds its arguments, which the pool test reads
    // back. Returning false makes the cast fail and leaves the object free.
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 level, SI32 organ) override {
        cltMagic::Set(info, power, map, level, organ);
        return info.siKind != 30;
    }
    // The first step returns false and the second true, which ends the magic.
    bool Action() override { return ++steps >= 2; }
    void Draw() override { ++draws; }
    // Shared by all test magics, so it counts the draws of a whole DrawAll; SetUp puts it back to
    // 0 for each test.
    static inline SI32 draws = 0;
    SI32 steps = 0;
};
// Ignores the type, so each pool is filled with the same test class.
cltMagic* MakeTestMagic(SI32, cltMagicManager* m) { return new TestMagic(m); }

class MagicManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        TestMagic::draws = 0;
    }
    void TearDown() override { platform::TakeRecordedErrors(); }
    // The default caster 5 counts as a person in the use counts; a caster of 3000 does not. The
    // target 9000 is only carried along.
    static sMagicInfo Info(SI32 kind, SI32 caster = 5) {
        sMagicInfo info;
        info.Set(kind, caster, 9000, 0);
        return info;
    }
    testsupport::TempGameFolder dir;
};

TEST_F(MagicManagerTest, PoolsAndHitNodesAreSizedByTheProgramMode) {
    for (SI32 mode : {PROGRAMMODE_CLIENT, PROGRAMMODE_MAPEDIT, PROGRAMMODE_SERVER}) {
        testsupport::TestMainObject main(mode);
        cltMagicManager magics(mode);
        // The map editor gets the client's sizes; only the server has the large pools.
        const SI32 per = mode == PROGRAMMODE_SERVER ? 1500 : 100;
        SI32 pools = 0;
        for (SI32 type = 0; type <= 95; ++type) {
            if (cltMagicManager::PoolOfType(type) < 0) {
                EXPECT_EQ(magics.GetFreeCount(type), 0) << type;
                continue;
            }
            ++pools;
            // Type 61 has a double share: 200 objects in the client, 3000 in the server.
            EXPECT_EQ(magics.GetFreeCount(type), type == 61 ? 2 * per : per) << type;
        }
        EXPECT_EQ(pools, MAGIC_POOL_COUNT);
        EXPECT_EQ(magics.GetFreeHitCount(), mode == PROGRAMMODE_SERVER ? 3000 : 500);
        for (SI32 type : {0, 11, 19, 20, 33, 39, 95}) EXPECT_EQ(cltMagicManager::PoolOfType(type), -1) << type;
    }
}

TEST_F(MagicManagerTest, APoolRunsOutAloneARefusedSetStaysFreeAndTypesWithoutAPoolCastNothing) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltMagicManager magics(PROGRAMMODE_CLIENT, MakeTestMagic);
    // Uses up the client's whole pool of type 1, so the next cast of that type fails while type 2
    // still has its own free objects.
    for (SI32 i = 0; i < 100; ++i) ASSERT_TRUE(magics.Cast(Info(kFireBall), 1, nullptr, 2, 3)) << i;
    EXPECT_FALSE(magics.Cast(Info(kFireBall), 1, nullptr, 2, 3));
    EXPECT_TRUE(magics.Cast(Info(kBigWind), 1, nullptr, 2, 3));
    EXPECT_EQ(magics.GetUseCount(kFireBall), 100);  // the refused cast is not counted
    // the object got the five arguments
    const cltMagic* first = magics.GetFirstActive(1);
    // The active and free lists are asked by type and the use counts by kind: kind 13 is found
    // here under type 1.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInfo().siTargetUnique, 9000);
    EXPECT_EQ(first->GetPower(), 1);
    EXPECT_EQ(first->GetSkillLevel(), 2);
    EXPECT_EQ(first->GetOrganValue(), 3);

    // kind 30 (type 1 as well, MAGIC_MON_FIREBALL) is refused by its Set: the free list keeps its length
    magics.ClearAll();
    const SI32 free = magics.GetFreeCount(1);
    EXPECT_FALSE(magics.Cast(Info(30), 1, nullptr, 0, 0));
    EXPECT_EQ(magics.GetFreeCount(1), free);
    EXPECT_EQ(magics.GetActiveCount(1), 0);
    EXPECT_EQ(magics.GetUseCount(30), 0);

    // a blessing (type 33), a drain (type 11), kinds outside the table
    for (SI32 kind : {1, 11, 0, 115}) EXPECT_FALSE(magics.Cast(Info(kind), 1, nullptr, 0, 0)) << kind;
    // casts of non-persons are not counted
    EXPECT_TRUE(magics.Cast(Info(kFireBall, 3000), 1, nullptr, 0, 0));
    // Still the 100 of the first loop: ClearAll does not reset the use counts, and the cast by
    // 3000 succeeds without adding to them.
    EXPECT_EQ(magics.GetUseCount(kFireBall), 100);
}

TEST_F(MagicManagerTest, ActionEndsMagicsDrawAllDrawsTheActiveAndClearAllEmptiesEverything) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltMagicManager magics(PROGRAMMODE_CLIENT, MakeTestMagic);
    ASSERT_TRUE(magics.Cast(Info(kFireBall), 0, nullptr, 0, 0));
    // Puts the first magic one step ahead of the second, so that the next Action ends only the
    // first.
    magics.Action();
    ASSERT_TRUE(magics.Cast(Info(kFireBall), 0, nullptr, 0, 0));
    magics.DrawAll();
    EXPECT_EQ(TestMagic::draws, 2);
    magics.Action();  // the first ends at its second step
    EXPECT_EQ(magics.GetActiveCount(1), 1);
    EXPECT_EQ(magics.GetFreeCount(1), 99);

    const UI8 hit[24] = {24, 0, 1, 2, 3};
    EXPECT_TRUE(magics.QueueHit(hit, sizeof hit));
    // One magic is active and one hit is queued at this point, so the call has to empty both
    // stores and give back their objects and nodes.
    magics.ClearAll();
    TestMagic::draws = 0;
    magics.DrawAll();
    EXPECT_EQ(TestMagic::draws, 0);
    UI8 out[256] = {};
    SI32 length = -1;
    EXPECT_FALSE(magics.PopHit(out, &length));
    EXPECT_EQ(magics.GetFreeCount(1), 100);
    EXPECT_EQ(magics.GetFreeHitCount(), 500);
}

TEST_F(MagicManagerTest, HitsComeOutInOrderAndAreDroppedWhenTheNodesRunOut) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltMagicManager magics(PROGRAMMODE_CLIENT);
    for (SI32 i = 0; i < 500; ++i) {
        // The record is six SI32 of 4 bytes, 24 in all, with that length in front. The second
        // number is its place in the queue, which shows the order on the way out.
        const SI32 rec[6] = {24, i, 0, 0, 0, 0};
        ASSERT_TRUE(magics.QueueHit(rec, sizeof rec));
    }
    const SI32 extra[6] = {};
    EXPECT_FALSE(magics.QueueHit(extra, sizeof extra));
    SI32 out[64] = {};
    SI32 length = 0;
    ASSERT_TRUE(magics.PopHit(out, &length));
    EXPECT_EQ(length, 24);
    EXPECT_EQ(out[1], 0);
    ASSERT_TRUE(magics.PopHit(out, &length));
    EXPECT_EQ(out[1], 1);
    // The records taken out gave their nodes back, so the queue accepts a new one.
    EXPECT_TRUE(magics.QueueHit(extra, sizeof extra));
}

TEST_F(MagicManagerTest, TheServerWritesTheUseLogEveryTenMinutesAndTheClientNever) {
    dir.MakeDir("Config");  // made at start-up
    for (SI32 mode : {PROGRAMMODE_SERVER, PROGRAMMODE_CLIENT}) {
        // Removes the log of the server's round, which would otherwise make the client's round
        // fail.
        std::filesystem::remove(dir.Path() + "/Config/MagicUse.log");
        testsupport::TestMainObject main(mode);
        // The interval runs from this clock, in milliseconds: 601000 - 1000 is exactly 600000 and
        // writes nothing, one more does.
        main.CurrentClock = 1000;
        cltMagicManager magics(mode);
        cltMagicKindRecord fire = {};
        std::strcpy(fire.szCode, "MAGIC_STAFF_FIREBALL");
        std::strcpy(fire.szName, "Fire");
        magics.SetMagicKind(kFireBall, fire);
        ASSERT_TRUE(magics.Cast(Info(kFireBall), 0, nullptr, 0, 0));
        main.CurrentClock = 601000;  // exactly ten minutes: not yet
        magics.Action();
        EXPECT_FALSE(dir.Exists("Config/MagicUse.log"));
        main.CurrentClock = 601001;
        magics.Action();
        if (mode != PROGRAMMODE_SERVER) {
            EXPECT_FALSE(dir.Exists("Config/MagicUse.log"));
            continue;
        }
        ASSERT_TRUE(dir.Exists("Config/MagicUse.log"));
        std::istringstream lines(dir.Read("Config/MagicUse.log"));
        std::vector<std::string> all;
        for (std::string line; std::getline(lines, line);) all.push_back(line);
        // One line for each kind from 0 to 114, with number, code, name and use count parted by
        // tabs. Kinds without data keep their line with empty code and name.
        ASSERT_EQ(all.size(), 115u);
        EXPECT_EQ(all[0], "0\t\t\t0");
        EXPECT_EQ(all[13], "13\tMAGIC_STAFF_FIREBALL\tFire\t1");
        EXPECT_EQ(all[114], "114\t\t\t0");
    }
}

TEST_F(MagicManagerTest, NothingIsAllocatedAfterConstruction) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltMagicManager magics(PROGRAMMODE_CLIENT, MakeTestMagic);
    const UI8 hit[24] = {};
    UI8 out[256];
    SI32 length = 0;
    // Taken after the main object and the manager exist, so that only the work in the rounds is
    // measured.
    const auto before = bench::Allocations();
    for (SI32 round = 0; round < 3; ++round) {
        // 75 casts of each type stay within the pools of 100, and ClearAll at the end of the round
        // frees the objects for the next one.
        for (SI32 i = 0; i < 150; ++i) magics.Cast(Info(i % 2 ? kFireBall : kBigWind), 0, nullptr, 0, 0);
        magics.QueueHit(hit, sizeof hit);
        magics.PopHit(out, &length);
        magics.Action();
        magics.DrawAll();
        magics.ClearAll();
    }
    EXPECT_EQ(bench::Allocations(), before);
}

// ---- cost and power ----

cltMagicKindRecord CostRow() {
    cltMagicKindRecord r = {};
    r.siMana = 100;
    r.siManaRate = 500;
    r.siMinSkillLevel = 10;
    r.siMinDamage = 10;
    r.siMaxDamage = 20;
    return r;
}

TEST_F(MagicManagerTest, TheManaCostGrowsAboveTheMinimumSkillLevel) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltMagicManager magics(PROGRAMMODE_CLIENT);
    magics.SetMagicKind(kFireBall, CostRow());
    // Level 30 is 20 above the minimum of 10: 20 x 500 = 10000 per ten thousand, a full 100 on top
    // of the base 100. At or below the minimum the base cost stands.
    EXPECT_EQ(magics.GetMagicMana(kFireBall, 30, 1), 200);
    EXPECT_EQ(magics.GetMagicMana(kFireBall, 5, 1), 100);
    EXPECT_EQ(magics.GetMagicMana(kFireBall, 10, 1), 100);
    EXPECT_EQ(magics.GetMagicMana(40, 30, 1), 0);  // a kind without data
    EXPECT_EQ(magics.GetMagicMana(200, 30, 1), 0);
}

TEST_F(MagicManagerTest, TheOrganRateAndThePowerShapeTheDamageRange) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    main.SetCountrySwitch(Switch_HealthAddChange, false);
    cltMagicManager magics(PROGRAMMODE_CLIENT);
    cltMagicKindRecord r = CostRow();
    magics.SetMagicKind(kFireBall, r);
    SI32 lo = -1, hi = -1;
    // The power is added to both ends, 10 + 30 and 20 + 30; level 10 is the minimum, so nothing
    // grows yet.
    ASSERT_TRUE(magics.GetMagicDamage(Info(kFireBall), 30, 10, &lo, &hi, 0));
    EXPECT_EQ(lo, 40);
    EXPECT_EQ(hi, 50);
    // organ rate: 150 +50 %, -150 -50 %, 41 +20 %, -3 -1 % (of 100 and 200 with power 90)
    const struct {
        // With power 90 the range is 100 to 110 before the organ rate. The rows fit half the organ
        // value, cut toward zero and held within 50 either way: 41 gives 20, -3 gives -1. One
        // percent of 110 is cut to 1, hence 109.
        SI32 organ, lo, hi;
    } cases[] = {{150, 150, 165}, {-150, 50, 55}, {41, 120, 132}, {-3, 99, 109}};
    for (const auto& c : cases) {
        ASSERT_TRUE(magics.GetMagicDamage(Info(kFireBall), 90, 10, &lo, &hi, c.organ));
        EXPECT_EQ(lo, c.lo) << c.organ;
        EXPECT_EQ(hi, c.hi) << c.organ;
    }
    // growth: 10 levels above at 1,000 per ten thousand adds a tenth... of ten thousandths: 10 x 1000
    r.siDamageRate = 1000;
    magics.SetMagicKind(kFireBall, r);
    // Level 20 is 10 above the minimum, and 10 x 1000 per ten thousand is the whole base once
    // more: 10 becomes 20 and 20 becomes 40, with no power added.
    ASSERT_TRUE(magics.GetMagicDamage(Info(kFireBall), 0, 20, &lo, &hi, 0));
    EXPECT_EQ(lo, 20);
    EXPECT_EQ(hi, 40);
    // Gives the growth alone, without the base range.
    ASSERT_TRUE(magics.GetMagicDamageBonus(kFireBall, 20, &lo, &hi));
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
}

TEST_F(MagicManagerTest, BelowTheMinimumLevelTheClientGetsTrueAndTheServerFalse) {
    for (SI32 mode : {PROGRAMMODE_CLIENT, PROGRAMMODE_SERVER}) {
        testsupport::TestMainObject main(mode);
        cltMagicManager magics(mode);
        magics.SetMagicKind(kFireBall, CostRow());
        // Preset to -1 so that the zeroes below prove both results are written even when the call
        // returns false.
        SI32 lo = -1, hi = -1;
        EXPECT_EQ(magics.GetMagicDamage(Info(kFireBall), 30, 9, &lo, &hi, 0), mode != PROGRAMMODE_SERVER);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 0);
        lo = hi = -1;
        EXPECT_EQ(magics.GetMagicDamageBonus(kFireBall, 9, &lo, &hi), mode != PROGRAMMODE_SERVER);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 0);
    }
}

TEST_F(MagicManagerTest, TheRollTakesOneDrawAndAnInvertedRangeGivesItsMinimum) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltMagicManager magics(PROGRAMMODE_CLIENT);
    SI32 value = 0;
    platform::ScriptGameRand({17, 5, 9});
    EXPECT_TRUE(magics.GetRandDamage(10, 20, &value));
    // Both ends belong to the range, so 10 to 20 has 11 values: 17 % 11 is 6 and the result 16.
    EXPECT_EQ(value, 10 + 17 % 11);
    // Here the count of values would be 10 - 20 + 1 = -9, so the minimum is returned instead of a
    // roll.
    EXPECT_TRUE(magics.GetRandDamage(20, 10, &value));  // no division by zero or less
    EXPECT_EQ(value, 20);
    EXPECT_TRUE(magics.GetRandDamage(7, 7, &value));
    EXPECT_EQ(value, 7);
    // The script outlives the manager, and a number left in it would feed a later test.
    platform::ClearGameRandScript();
}

}  // namespace
