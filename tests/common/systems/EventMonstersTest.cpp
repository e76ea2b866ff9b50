/*
 * Checks the managers that place event monsters on the map, with RecordingWorld standing in for
 * the game world. A manager asks this world which of its monsters live, makes the lacking ones and
 * sends notices, and the tests read the recorded results. They set the world's hour, golden week
 * and living monsters between calls to Action to show when a manager acts and when it holds still.
 * The kind names must be registered before a manager is constructed, as SetUp does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltManagerSet.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltNameValueTable.h"
#include "common/systems/cltEventMonsters.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/TestMainObject.h"

namespace {

// A world of recorded monsters: made ones live until removed.
class RecordingWorld : public cltEventMonsterWorld {
public:
    struct Made {
        SI32 kind, map, x, y, point;
    };
    // A log of everything made, which Remove leaves alone; alive holds what still lives.
    std::vector<Made> made;
    std::vector<sLiving> alive;  // with their kinds in kindOf
    // Runs parallel to alive: the same index means the same monster, so both lists must grow,
    // shrink and be cleared together.
    std::vector<SI32> kindOf;
    std::vector<std::string> notices;
    SI32 hour = 10;
    bool goldenWeek = false;
    SI32 nextId = 100;

    SI32 Make(SI32 kind, const sEventMonsterPoint& p, SI32 point) override {
        made.push_back({kind, p.siMapIndex, p.siX, p.siY, point});
        alive.push_back({nextId, p.siX, p.siY, point});
        kindOf.push_back(kind);
        return nextId++;
    }
    std::vector<sLiving> Living(SI32 kind) override {
        std::vector<sLiving> out;
        for (size_t i = 0; i < alive.size(); ++i)
            if (kindOf[i] == kind) out.push_back(alive[i]);
        return out;
    }
    void Remove(SI32 id) override {
        for (size_t i = 0; i < alive.size(); ++i)
            if (alive[i].siId == id) {
                alive.erase(alive.begin() + static_cast<long>(i));
                kindOf.erase(kindOf.begin() + static_cast<long>(i));
                // Leaves at once, because the erase has shifted the later elements and an id
                // belongs to one monster.
                return;
            }
    }
    SI32 CurrentHour() override { return hour; }
    void NoticeToAll(const char* text) override { notices.emplace_back(text ? text : ""); }
    bool GoldenWeekRuns() override { return goldenWeek; }
};

class EventMonstersTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        // The managers reach the world through this global pointer, so TearDown takes it back
        // before world is destroyed.
        cltEventMonsterWorld::Set(&world);
        auto* names = CreateNameValueTable(&main);
        for (const char* n : {"KIND_KOINOBORY", "KIND_KOINOBORYENG", "KIND_SANTARACCOON_ZIQ", "KIND_KOINOBORYYELLOW",
                              "KIND_KOINOBORYRED", "KIND_KOINOBORYBLUE"})
            names->Add(n, 500 + static_cast<SI32>(names->GetUsedCount()));
    }
    void TearDown() override { cltEventMonsterWorld::Set(nullptr); }
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};
    RecordingWorld world;
};

TEST_F(EventMonstersTest, TheKoinoboryStartsTwoAtDifferentPointsAndTopsUpAwayFromTheLivingOne) {
    // The constructor's argument selects the kind and the set of points: 4 gives KIND_KOINOBORY, 0
    // gives KIND_KOINOBORYENG.
    cltKoinoboryManager japan(4);
    EXPECT_EQ(japan.GetKind(), main.GetUniqueFromHash("KIND_KOINOBORY"));
    EXPECT_EQ(japan.GetPoint(0).siX, 175);
    cltKoinoboryManager other(0);
    EXPECT_EQ(other.GetKind(), main.GetUniqueFromHash("KIND_KOINOBORYENG"));
    EXPECT_EQ(other.GetPoint(0).siX, 320);

    // Many seeds, so that two different points are not just the luck of one draw.
    for (int seed = 0; seed < 30; ++seed) {
        platform::SeedGameRand(static_cast<uint32_t>(seed));
        // Assigned in place, so the pointer handed over in SetUp stays valid.
        world = RecordingWorld{};
        other.Start();
        ASSERT_EQ(world.made.size(), 2u);
        EXPECT_NE(world.made[0].point, world.made[1].point);
        // keep one alive at point 3
        world.alive = {{1, 535, 510, 3}};
        world.kindOf = {other.GetKind()};
        world.made.clear();
        other.Action();
        // Two should live and one does, so a single monster is made, away from the occupied point.
        ASSERT_EQ(world.made.size(), 1u);
        EXPECT_NE(world.made[0].point, 3);
    }
    other.RemoveAll();
    EXPECT_TRUE(world.Living(other.GetKind()).empty());
    EXPECT_FALSE(other.IsActive());
    world.made.clear();
    other.Action();  // inactive: nothing
    EXPECT_TRUE(world.made.empty());
}

TEST_F(EventMonstersTest, TheSantaRaccoonTopsUpOncePerServerHourWithItsNotice) {
    // The expected notice is this text, so it has to be loaded before the manager acts.
    const std::string texts = testsupport::TableBytes("6683\tSanta is here\n");
    g_clTextMgr.Init();
    g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1);
    cltSantaRaccoonManager santa;
    santa.Start();
    ASSERT_EQ(world.made.size(), 2u);
    // With both monsters gone, the next Action has two to replace.
    world.alive.clear(), world.kindOf.clear();
    // The first call makes two and sends the notice; the other two fall in the same hour and do
    // nothing, so made stops at 2 + 2 = 4.
    for (int i = 0; i < 3; ++i) santa.Action();
    EXPECT_EQ(world.made.size(), 4u);
    EXPECT_EQ(world.notices, std::vector<std::string>{"Santa is here"});
    world.hour = 11;
    santa.Action();
    EXPECT_EQ(world.made.size(), 4u);  // both alive: none made, but the hour's notice goes
    EXPECT_EQ(world.notices.size(), 2u);
}

TEST_F(EventMonstersTest, TheFamilysFirstStepOnlyStoresTheHour) {
    auto* villages = main.Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    // Village v stands at x = 10 v, so point 41, which belongs to village 42, has x 420. The
    // villages must exist before the family manager is constructed, since it reads them there.
    for (SI32 v = 1; v <= 42; ++v) villages->AddVillage(v, ("V" + std::to_string(v)).c_str(), v * 10, v, 0, 0, false, false);
    cltKoinoboryFamilyManager family;
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    EXPECT_EQ(family.GetPoint(41).siX, 420);
    world.goldenWeek = true;
    // Golden week is already running, yet nothing is made: the first call has no earlier hour to
    // compare with and just stores 10.
    family.Action();
    EXPECT_EQ(family.GetStoredHour(), 10);
    EXPECT_TRUE(world.made.empty());
    family.Action();  // the same hour
    EXPECT_TRUE(world.made.empty());
    world.hour = 11;
    world.goldenWeek = false;
    // The hour has changed but golden week is off. This must not use up hour 11, because the next
    // call makes the monsters within that same hour.
    family.Action();
    EXPECT_TRUE(world.made.empty());
    world.goldenWeek = true;
    family.Action();
    // One monster of each colour, at three different points.
    ASSERT_EQ(world.made.size(), 3u);
    EXPECT_EQ(world.made[0].kind, family.GetYellowKind());
    EXPECT_EQ(world.made[1].kind, family.GetRedKind());
    EXPECT_EQ(world.made[2].kind, family.GetBlueKind());
    EXPECT_NE(world.made[0].point, world.made[1].point);
    EXPECT_NE(world.made[1].point, world.made[2].point);
    EXPECT_NE(world.made[0].point, world.made[2].point);
    family.RemoveAll();
    EXPECT_TRUE(world.alive.empty());
}

TEST_F(EventMonstersTest, FewerThan42VillagesAreReported) {
    auto* villages = main.Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(1, "One", 1, 1, 0, 0, false, false);
    cltKoinoboryFamilyManager family;
    const auto errors = platform::TakeRecordedErrors();
    // 41 villages are lacking, but the constructor reports this once, not once per village.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "cltKoinoboryFamilyManager()");
    EXPECT_EQ(errors[0].text, "VillageInfoReadError");
}

}  // namespace
