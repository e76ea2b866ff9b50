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
