// The main object's forms of the kill rewards and the war kills: what they ask of the managers
// above the battle rules.
#include <gtest/gtest.h>

#include <string>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/combat/cltBattleWorld.h"
#include "common/logic/StandInManagers.h"
#include "common/logic/cltGameBattleRules.h"
#include "common/systems/cltMinisterMgr.h"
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
    EXPECT_EQ(event->GetQuestKills(4), 2);
    EXPECT_EQ(event->GetQuestKills(5), 2);
    ASSERT_EQ(event->GetQuestKillRecords().size(), 3u);
    EXPECT_EQ(event->GetQuestKillRecords()[1].siDeadId, 8501);

    const SI32 n = static_cast<SI32>(cltServerEventManager::kMaxRecords);
    for (SI32 i = 0; i <= n; ++i) pvp.RecordServerEventPoints(i, 40);
    const auto& points = event->GetPointRecords();
    ASSERT_EQ(points.size(), cltServerEventManager::kMaxRecords);
    EXPECT_EQ(points.front().siPersonId, 1);  // the oldest went first
    EXPECT_EQ(points.back().siPersonId, n);
}

TEST(GameBattleRules, TheWorldReadsTheMinistersLimitAndTheServerEventsPlaces) {
    cltCommonLogic main;
    main.siProgramMode = PROGRAMMODE_SERVER;
    testsupport::FakeServerCore core;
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
    EXPECT_EQ(world.StealLimit(), 7);
    justice.uiStealLimit = 40;
    ASSERT_TRUE(ministers->GetHyungzo()->SetInfoFromDB(
        testsupport::MinisterInfoRecord(DBMSG_RESPONSE_GETHYUNGZOINFO, justice).data()));
    EXPECT_EQ(world.StealLimit(), 10);

    auto* event = main.Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
    cltServerEventRankInfo rank;
    rank.clServerRank[1].siEdition = 4;
    event->SetRankInfo(rank);
    EXPECT_FALSE(world.IsFirstRankedServer());
    EXPECT_TRUE(world.IsSecondRankedServer());
}

}  // namespace
