// The main object's forms of the kill rewards and the war kills: what they ask of the managers
// above the battle rules.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/combat/cltBattleWorld.h"
#include "common/logic/StandInManagers.h"
#include "common/logic/cltGameBattleRules.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltNPCGroupManager.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/MinisterRecords.h"

namespace {

TEST(GameBattleRules, TheKillRewardsAskTheFourLeafProductList) {
    cltCommonLogic main;
    main.siProgramMode = PROGRAMMODE_SERVER;
    cltBattleWorld world;
    cltGameKillRewards rewards(main, world);
    EXPECT_FALSE(rewards.IsFourLeafItem(5000));  // no list
    auto* list = main.Install(MainManagerMember<cltFourLeafManager>(), new cltFourLeafManager());
    // 5000 is the second entry, so it lies within the ten that count.
    const std::string table = testsupport::TableBytes("<data>\nunique\n13600\n5000\n");
    ASSERT_TRUE(list->LoadBuffer(table.data(), table.size()));
    EXPECT_TRUE(rewards.IsFourLeafItem(5000));
    EXPECT_FALSE(rewards.IsFourLeafItem(5001));
}

}  // namespace

namespace {

TEST(GameBattleRules, TheServerEventKeepsItsQuestKillsAndPointsBounded) {
    cltCommonLogic main;
    main.siProgramMode = PROGRAMMODE_SERVER;
    cltBattleWorld world;
    cltGamePVPEnd pvp(main, world);
    pvp.CountServerEventQuestKill(4, 1, 8500, 3);  // no manager: nothing
    pvp.RecordServerEventPoints(30, 40);
    auto* event = main.Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
    pvp.CountServerEventQuestKill(4, 1, 8500, 3);
    pvp.CountServerEventQuestKill(5, 2, 8501, 3);
    pvp.CountServerEventQuestKill(4, 1, 8502, 3);
    // The second argument is the amount added under the first: 4 gets 1 + 1 from two calls, while
    // 5 gets its 2 from a single call.
    EXPECT_EQ(event->GetQuestKills(4), 2);
    EXPECT_EQ(event->GetQuestKills(5), 2);
    // The records hold one entry per call, whatever amount it added. The call made before the
    // manager was installed left none, hence 3 and not 4.
    ASSERT_EQ(event->GetQuestKillRecords().size(), 3u);
    EXPECT_EQ(event->GetQuestKillRecords()[1].siDeadId, 8501);

    const SI32 n = static_cast<SI32>(cltServerEventManager::kMaxRecords);
    // The loop includes n, so it makes n + 1 records, one more than the limit. Person 0 is pushed
    // out, which leaves persons 1 to n in the order they were added.
    for (SI32 i = 0; i <= n; ++i) pvp.RecordServerEventPoints(i, 40);
    const auto& points = event->GetPointRecords();
    ASSERT_EQ(points.size(), cltServerEventManager::kMaxRecords);
    EXPECT_EQ(points.front().siPersonId, 1);  // the oldest went first
    EXPECT_EQ(points.back().siPersonId, n);
}

// The NPC groups' world of one raccoon hideout (clone 210 of mother map 200) that records what it makes.
class HideoutWorld : public cltNPCGroupWorld {
public:
    UI32 ServiceArea() override { return ConstServiceArea_Korea; }
    SI32 ProgramMode() override { return PROGRAMMODE_SERVER; }
    // A constant answer keeps the group's random choices the same on each run.
    SI32 Random(SI32) override { return 0; }
    bool ReadFile(const char* path, std::string& bytes) override {
        const std::string name = path;
        // The list has five heading lines before the name "hideout", and that name leads to the
        // second file. A path other than these two fails to read.
        if (name == "NPCGroup\\NPCGroupListK.txt") bytes = "h\r\nh\r\nh\r\nh\r\nh\r\nhideout\r\n";
        else if (name == "NPCGroup\\hideout.txt")
            bytes = "h\r\nh\r\nh\r\nh\r\nh\r\nh\r\n0 50 210 20 30 6 0 0\r\nh\r\nh\r\nh\r\nKIND_RACCOON 2 1 0\r\n";
        else return false;
        return true;
    }
    bool FindName(const char* name, SI32& value) override {
        // The value is set whatever the name is, so it is the return value that tells a known name
        // from an unknown one.
        value = 77;
        return std::string(name) == "KIND_RACCOON";
    }
    bool MapExists(SI32) override { return true; }
    // This and CloneOf must agree with each other: 210 leads to mother 200, and clone 0 of 200
    // leads back to 210. Other maps answer 0, meaning none.
    SI32 MotherOf(SI32 map) override { return map == 210 ? 200 : 0; }
    SI32 CloneOf(SI32 mother, SI32 k) override { return mother == 200 && k == 0 ? 210 : 0; }
    SI32 MotherKind(SI32 mother) override { return mother == 200 ? 1 : 0; }
    bool FindFreeTile(SI32, SI32, SI32 x, SI32 y, SI32, SI32& ox, SI32& oy) override {
        // The wanted tile is taken as free, so a monster is placed just where the group asks for
        // it.
        ox = x, oy = y;
        return true;
    }
    // The world reports nobody present here and in ListChars, so a top-up finds no monster that
    // would lower the number it has to make.
    SI32 CountChars() override { return 0; }
    std::vector<sNPCGroupChar> ListChars() override { return {}; }
    SI32 MakeMonster(SI32 kind, const sNPCGroupIdentity&, SI32, SI32, SI32, SI32 map) override {
        made.emplace_back(kind, map);
        // The pair is added before the size is read, so the ids start at 3001 and differ from one
        // another.
        return 3000 + static_cast<SI32>(made.size());
    }
    std::vector<std::pair<SI32, SI32>> made;  // kind, map
};

TEST(GameBattleRules, TheWarKillsTopUpARaccoonHideoutThroughTheNPCGroups) {
    // Declared before main because the manager installed there is given a pointer to it. Locals
    // end in reverse order, so the world outlives the manager.
    HideoutWorld hideout;
    cltCommonLogic main;
    main.siProgramMode = PROGRAMMODE_SERVER;
    cltBattleWorld world;
    cltGamePVPEnd pvp(main, world);
    pvp.TopUpInstanceMonsters(210);  // no NPC groups: nothing
    auto* groups = main.Install(MainManagerMember<cltNPCGroupManager>(), new cltNPCGroupManagerServer(nullptr, &hideout));
    // Loading reads both files through HideoutWorld::ReadFile and must come before the top-up,
    // which works on the loaded groups.
    ASSERT_TRUE(groups->LoadGroups());
    pvp.TopUpInstanceMonsters(211);  // not a hideout
    EXPECT_TRUE(hideout.made.empty());
    pvp.TopUpInstanceMonsters(210);
    // Two raccoons are made in one call: 77 is the kind FindName gave for KIND_RACCOON, and 210 is
    // the map asked for.
    EXPECT_EQ(hideout.made, (std::vector<std::pair<SI32, SI32>>{{77, 210}, {77, 210}}));
}

TEST(GameBattleRules, TheWorldReadsAnEventsPercentFromItsRecord) {
    cltCommonLogic main;
    main.siProgramMode = PROGRAMMODE_SERVER;
    cltGameBattleWorld world(main);
    EXPECT_EQ(world.EventPercent("VardunDay_HuntExpBonus150_9"), 0);  // no event times
    auto* events = main.Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
    const std::string table = testsupport::TableBytes(
        "<data>\nname\texec\tsy\tsm\tsd\tsh\tsmin\tey\tem\ted\teh\temin\tuse\tbonus\ttext\n"
        "VardunDay_HuntExpBonus150_9\tEXEC_PERIOD_HUNTEXPBONUS\t2008\t1\t1\t0\t0\t2030\t1\t1\t0\t0\t1\t150\t0\n");
    ASSERT_TRUE(events->LoadPeriodBuffer(table.data(), table.size()));
    // 150 is the row's bonus cell. The other event has no row and so answers 0, as a null name
    // does.
    EXPECT_EQ(world.EventPercent("VardunDay_HuntExpBonus150_9"), 150);
    EXPECT_EQ(world.EventPercent("VardunDay_HuntExpBonus200_21"), 0);
    EXPECT_EQ(world.EventPercent(nullptr), 0);
}

TEST(GameBattleRules, TheWorldReadsTheMinistersLimitAndTheServerEventsPlaces) {
    cltCommonLogic main;
    main.siProgramMode = PROGRAMMODE_SERVER;
    testsupport::FakeServerCore core;
    // This is the value that the rank entries' siEdition is matched against further down.
    core.getServerValue = [] { return 4; };
    cltGameBattleWorld world(main);
    world.siMinisterStealLimit = 9;  // a settable value is no answer of the game's world
    world.bFirstRankedServer = true;
    EXPECT_EQ(world.StealLimit(), 3);  // no ministers: the least limit
    EXPECT_FALSE(world.IsFirstRankedServer());

    auto* ministers = main.Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    EXPECT_EQ(world.StealLimit(), 3);  // nothing from the database yet
    sHyungzoInfo justice{};
    justice.uiStealLimit = 7;
    ASSERT_TRUE(ministers->GetHyungzo()->SetInfoFromDB(
        testsupport::MinisterInfoRecord(DBMSG_RESPONSE_GETHYUNGZOINFO, justice).data()));
    // 7 lies between the least limit of 3 and the greatest of 10, so it is passed on unchanged.
    EXPECT_EQ(world.StealLimit(), 7);
    // The second record replaces the first, and its 40 is cut to the greatest limit, 10.
    justice.uiStealLimit = 40;
    ASSERT_TRUE(ministers->GetHyungzo()->SetInfoFromDB(
        testsupport::MinisterInfoRecord(DBMSG_RESPONSE_GETHYUNGZOINFO, justice).data()));
    EXPECT_EQ(world.StealLimit(), 10);

    auto* event = main.Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
    cltServerEventRankInfo rank;
    // Index 1 is the second place. Its edition 4 equals the server value 4, so this server ranks
    // second and not first.
    rank.clServerRank[1].siEdition = 4;
    event->SetRankInfo(rank);
    EXPECT_FALSE(world.IsFirstRankedServer());
    EXPECT_TRUE(world.IsSecondRankedServer());
}

}  // namespace
