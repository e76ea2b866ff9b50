// What a player meets when the server refuses, against the project's own server: a pick-up with
// every slot taken leaves the item lying where it was and tells the client nothing (the purchase
// beyond the purse and the untradable offer have their tests with the shop and the trade).
#include <gtest/gtest.h>

#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/cltItemDropManager.h"
#include "tests/programs/server/InProcessRoad.h"
#include "tests/support/SampleGameFolder.h"

namespace {

using roadtest::InProcessRoad;
using roadtest::RoadPlayer;

constexpr SI32 kShoes = 2400;  // an object: one a slot

class RefusalRoad : public InProcessRoad {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartServer()); }
};

TEST_F(RefusalRoad, APickUpWithEverySlotTakenLeavesTheItemOnTheGroundAndSaysNothing) {
    RoadPlayer& aldric = Enter("player", 0, roadtest::kAldric);
    cltCharServer& hero = *Char(roadtest::kAldric);
    cltPItemInfo& items = hero.GetPersonInfo()->clCharItem;
    for (SI32 i = 15; i < MAX_ITEM_PER_PERSON; ++i)
        if (items.clItem[i].siUnique == 0) {
            items.clItem[i].Init();
            items.clItem[i].siUnique = kShoes;
            items.clItem[i].siItemNum = 1;
        }
    cltItem sword;
    sword.Init();
    sword.siUnique = testsupport::kSampleShopSword;
    sword.siItemNum = 1;
    const SI32 ground = server->AddGroundItem(hero.GetMapIndex(), hero.GetX(), hero.GetY(), sword, 0);
    ASSERT_GT(ground, 0);
    const sGroundItem* lying = server->ItemDrops().Get(ground);
    ASSERT_NE(lying, nullptr);
    const sPickUpRequestBody pick{static_cast<SI16>(sword.siUnique), static_cast<SI16>(ground),
                                  static_cast<SI16>(lying->siMapIndex), static_cast<SI16>(lying->siX),
                                  static_cast<SI16>(lying->siY)};
    aldric.received.clear();
    ASSERT_TRUE(Send(aldric, GAMEMSG_REQUEST_PICKUPITEM, pick));
    Wait(500);
    ASSERT_NE(server->ItemDrops().Get(ground), nullptr);
    EXPECT_EQ(server->ItemDrops().Get(ground)->clItem.siUnique, sword.siUnique);
    EXPECT_EQ(aldric.Count(kMsgPersonItemChange), 0u) << aldric.Types();
    for (SI32 i = 15; i < MAX_ITEM_PER_PERSON; ++i) EXPECT_NE(items.clItem[i].siUnique, sword.siUnique) << i;
}

}  // namespace
