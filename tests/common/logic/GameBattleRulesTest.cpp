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
#include "tests/support/FixtureWriter.h"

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

}  // namespace
