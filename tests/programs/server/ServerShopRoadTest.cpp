// The village shop end to end against the project's own server and the database manager's peer:
// the waiting woman's goods priced from the learned prices, a potion, a sword and a cloak bought
// (money down, items in), a purchase beyond the purse refused with its code, a salve sold back and
// the worn cloak repaired; every change on the server, on the client and in the database, and after
// a log-out and a log-in.
#include <gtest/gtest.h>

#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0300NPCRepair.h"
#include "common/protocol/Msg5200NPCShop.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/cltPersonInfo.h"
#include "tests/programs/server/InProcessRoad.h"
#include "tests/support/SampleGameFolder.h"

namespace {

using roadtest::InProcessRoad;
using roadtest::RoadPlayer;
using roadtest::ValueAt;

constexpr SI32 kBuy = 25001, kSell = 25000;  // the order kinds the client's shop sends

class ShopRoad : public InProcessRoad {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartServer()); }
    cltPersonInfo& Person() { return *Char(roadtest::kAldric)->GetPersonInfo(); }
    SI64 Money() { return Person().clIP.siMoney; }
    static SI64 ToldMoney(const RoadPlayer& p) {
        return ValueAt<SI64>(p.Last(GAMEMSG_RESPONSE_PERSON_STATUS), 8 + offsetof(cltPIPInfo, siMoney));
    }
    // The waiting woman in the village.
    cltCharCommon* Shopkeeper() {
        for (SI32 id = 1; id < MAX_CHAR_UNIQUE; ++id)
            if (Chars().IsValidCharId(id) && Chars().GetChar(id)->GetKind() == testsupport::kSampleShopKind)
                return Chars().GetChar(id);
        return nullptr;
    }
    // The shop's list as the trade window gets it.
    sMsgNPCGoods Goods(RoadPlayer& p) {
        const sMsgNPCGoodsRequest ask{1, testsupport::kSampleShopKind};
        const size_t before = p.Count(GAMEMSG_RESPONSE_NPCGOODS);
        EXPECT_TRUE(Send(p, GAMEMSG_REQUEST_NPCGOODS, ask));
        EXPECT_TRUE(Until([&] { return p.Count(GAMEMSG_RESPONSE_NPCGOODS) > before; })) << p.Types();
        return p.Body<sMsgNPCGoods>(GAMEMSG_RESPONSE_NPCGOODS);
    }
    static SI32 Entry(const sMsgNPCGoods& goods, SI32 unique) {
        for (SI32 i = 0; i < kNPCGoodsCount; ++i)
            if (goods.clGoods[i].clItem.siUnique == unique) return i;
        return -1;
    }
    // A purchase of count of the entry: the shop's answer code, 0 when none came.
    SI32 Buy(RoadPlayer& p, const sMsgNPCGoods& goods, SI32 entry, SI32 count) {
        sMsgNPCTradeOrder order{};
        order.siOrderKind = kBuy;
        order.siIndex = entry;
        order.siNPCUnique = Shopkeeper()->GetCharUnique();
        order.clItem = goods.clGoods[entry].clItem;
        order.clItem.siItemNum = static_cast<SI16>(count);
        const size_t before = p.Count(GAMEMSG_RESPONSE_BUYNPC);
        EXPECT_TRUE(Send(p, MSG_NPCTRADE_5202, order));
        if (!Until([&] { return p.Count(GAMEMSG_RESPONSE_BUYNPC) > before; })) return 0;
        return ValueAt<SI32>(p.Last(GAMEMSG_RESPONSE_BUYNPC), 0);
    }
    // The first slot from 15 that holds the unique, -1 when none.
    SI32 SlotOf(SI32 unique) {
        for (SI32 i = 15; i < MAX_ITEM_PER_PERSON; ++i)
            if (Person().clCharItem.clItem[i].siUnique == unique) return i;
        return -1;
    }
};

TEST_F(ShopRoad, BuySellAndRepairMoveMoneyAndItemsEverywhereAndAPurchaseBeyondThePurseIsRefused) {
    RoadPlayer& aldric = Enter("player", 0, roadtest::kAldric);
    // the village's group places her once the server fills its groups; until then the character
    // maker does, beside the square
    if (!Shopkeeper())
        server->ReturnZeroStub11(testsupport::kSampleShopKind, 30, 33, Char(roadtest::kAldric)->GetMapIndex(), nullptr,
                                 nullptr, 1, 0, 0, 0, 0);
    ASSERT_NE(Shopkeeper(), nullptr) << "no waiting woman in the village";
    // the prices follow the NPC rate worked out from the learned prices: 100 %, each good its list's
    const sMsgNPCGoods goods = Goods(aldric);
    EXPECT_EQ(goods.siKind, testsupport::kSampleShopKind);
    const SI32 potion = Entry(goods, testsupport::kSampleShopPotion), sword = Entry(goods, testsupport::kSampleShopSword),
               cloak = Entry(goods, testsupport::kSampleShopCloak);
    ASSERT_GE(potion, 0);
    ASSERT_GE(sword, 0);
    ASSERT_GE(cloak, 0);
    EXPECT_EQ(goods.clGoods[potion].siPrice, 500);
    EXPECT_EQ(goods.clGoods[sword].siPrice, 50);
    EXPECT_EQ(goods.clGoods[cloak].siPrice, 50);

    // a potion: 500 down, the potion in a free slot, the client told both
    ASSERT_EQ(Money(), 1000);
    ASSERT_EQ(Buy(aldric, goods, potion, 1), 10) << db.Last();  // a medicine bought
    EXPECT_TRUE(db.Has("SAVE buy 1 " + std::to_string(testsupport::kSampleShopPotion) + " 500")) << db.Last();
    const SI32 potionSlot = SlotOf(testsupport::kSampleShopPotion);
    ASSERT_GE(potionSlot, 15);
    EXPECT_EQ(Person().clCharItem.clItem[potionSlot].siItemNum, 1);
    EXPECT_EQ(Money(), 500);
    ASSERT_TRUE(Until([&] { return ToldMoney(aldric) == 500 && aldric.Count(kMsgPersonItemChange) > 0; }));
    const auto slot = aldric.Body<sPersonItemChange>(kMsgPersonItemChange);
    EXPECT_EQ(slot.siPos, potionSlot);
    EXPECT_EQ(slot.clItem.siUnique, testsupport::kSampleShopPotion);
    EXPECT_EQ(slot.clItem.siItemNum, 1);

    // a sword and a cloak, 50 each; then a second potion is beyond the purse: refused with its code,
    // nothing moves
    ASSERT_EQ(Buy(aldric, goods, sword, 1), 1);
    ASSERT_GE(SlotOf(testsupport::kSampleShopSword), 15);
    ASSERT_EQ(Buy(aldric, goods, cloak, 1), 1);
    const SI32 cloakSlot = SlotOf(testsupport::kSampleShopCloak);
    ASSERT_GE(cloakSlot, 15);
    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(Buy(aldric, goods, potion, 1), NPCTRADE_BUY_NOMONEY);
    EXPECT_EQ(Person().clCharItem.clItem[potionSlot].siItemNum, 1);
    EXPECT_EQ(Money(), 400);

    // one of the five salves sold back: the money comes in at the sale price, the pile goes down
    constexpr SI32 kSalvePos = 16;
    sMsgNPCTradeOrder sale{};
    sale.siOrderKind = kSell;
    sale.siIndex = kSalvePos;
    sale.siNPCUnique = Shopkeeper()->GetCharUnique();
    sale.clItem = Person().clCharItem.clItem[kSalvePos];
    sale.clItem.siItemNum = 1;
    ASSERT_TRUE(Send(aldric, MSG_NPCTRADE_5200, sale));
    ASSERT_TRUE(Until([&] { return aldric.Count(GAMEMSG_RESPONSE_SELLNPC) > 0; })) << db.Last();
    EXPECT_EQ(ValueAt<SI32>(aldric.Last(GAMEMSG_RESPONSE_SELLNPC), 0), 3);  // sold
    EXPECT_EQ(Person().clCharItem.clItem[kSalvePos].siItemNum, 4);
    const SI64 afterSale = Money();
    EXPECT_GT(afterSale, 400);
    EXPECT_TRUE(db.Has("SAVE sell 1 5020 " + std::to_string(afterSale))) << db.Last();
    ASSERT_TRUE(Until([&] { return ToldMoney(aldric) == afterSale; }));

    // the cloak worn down by the hunt, repaired by the shopkeeper for its fee; a sword is not
    // repaired (of the item types only the mantle's is)
    cltItem& held = Person().clCharItem.clItem[cloakSlot];
    ASSERT_GT(held.GetMaxDurabilityBits(), 100u);
    held.SetDurabilityBits(held.GetMaxDurabilityBits() - 100);
    const SI64 beforeRepair = Money();
    const SI32 swordSlot = SlotOf(testsupport::kSampleShopSword);
    cltItem& worn = Person().clCharItem.clItem[swordSlot];
    worn.SetDurabilityBits(worn.GetMaxDurabilityBits() - 100);
    sRepairRequest refused{};
    refused.siNPC = Shopkeeper()->GetId();
    refused.siSlot = static_cast<SI16>(swordSlot);
    refused.clItem = worn;
    ASSERT_TRUE(Send(aldric, GAMEMSG_REQUEST_NPCREPAIR, refused));
    sRepairRequest repair{};
    repair.siNPC = Shopkeeper()->GetId();
    repair.siSlot = static_cast<SI16>(cloakSlot);
    repair.clItem = held;
    ASSERT_TRUE(Send(aldric, GAMEMSG_REQUEST_NPCREPAIR, repair));
    ASSERT_TRUE(Until([&] { return Person().clCharItem.clItem[cloakSlot].GetDurabilityBits() ==
                                   Person().clCharItem.clItem[cloakSlot].GetMaxDurabilityBits(); }))
        << db.Last();
    EXPECT_EQ(Money(), beforeRepair - 100);  // its price, its two salves' 2,000, by 20
    EXPECT_EQ(worn.GetDurabilityBits() + 100, worn.GetMaxDurabilityBits());
    EXPECT_TRUE(db.Has("SAVE repair 1 " + std::to_string(testsupport::kSampleShopCloak) + " " + std::to_string(Money())))
        << db.Last();
    const cltItem repaired = Person().clCharItem.clItem[cloakSlot];
    ASSERT_TRUE(Until([&] { return ToldMoney(aldric) == Money(); }));

    // all of it is the database's: back after a log-in, the repaired cloak whole
    const SI64 money = Money();
    LogOut(aldric);
    EnterAgain(aldric, "player", 0);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Person().clCharItem.clItem[potionSlot].siUnique, testsupport::kSampleShopPotion);
    EXPECT_EQ(Person().clCharItem.clItem[potionSlot].siItemNum, 1);
    EXPECT_EQ(Person().clCharItem.clItem[kSalvePos].siItemNum, 4);
    EXPECT_TRUE(Person().clCharItem.clItem[cloakSlot].IsSame(&repaired, true));
}

}  // namespace
