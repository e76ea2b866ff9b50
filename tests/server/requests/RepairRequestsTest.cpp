// Item repairs: the loss by skill level, the NPC's price bands, the NPC repair and the self repair,
// and the fixed-price items only NPCs repair.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300NPCRepair.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/RepairRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5, kNPC = 6;
constexpr SI16 kMantle = 6300;
constexpr SI32 kMakeSkill = 10;

class RepairRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kMantle}, ITEMTYPE_MANTLE);
        if (!items->pclItemPrice) items->CreatePriceTables();
        items->SetItemPrice(kMantle, 1600000, 1, true);
        p = &Sender(kId, 501, "Owner");
        Sender(kNPC, 502, "Smith");
        Slot(20) = Mantle(50, 100);
    }
    static cltItem Mantle(UI32 durability, UI32 max) {
        cltItem item;
        item.InitUnique(kMantle);
        item.SetDurabilityBits(durability);
        item.SetMaxDurabilityBits(max);
        return item;
    }
    cltItem& Slot(SI32 slot) { return p->character.GetPersonInfo()->clCharItem.clItem[slot]; }
    std::vector<Bytes> TakeDB() {
        std::vector<Bytes> out;
        for (const auto& s : Server().dbSent) out.push_back(s.bytes);
        Server().dbSent.clear();
        return out;
    }
    void NPCRepair(SI32 npc, SI16 slot, const cltItem& item) {
        Send(kId, GAMEMSG_REQUEST_NPCREPAIR, BodyBuilder(92).Put<SI32>(0, npc).Put<SI16>(4, slot).Put(8, item).bytes);
    }

    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST(RepairLoss, FallsWithTheSkillLevelToAtLeastTwo) {
    const std::pair<SI32, SI32> cases[] = {{0, 60}, {5, 50}, {10, 40}, {15, 33}, {20, 26}, {25, 22},
                                           {30, 17}, {33, 16}, {40, 15}, {60, 9}, {100, 2}};
    for (const auto& [level, loss] : cases) EXPECT_EQ(GetRepairLoss(level), loss) << level;
}

TEST_F(RepairRequest, ThePriceCountsEachBandOfTheWorthAndTheRareGrade) {
    EXPECT_EQ(GetRepairPrice(items, Mantle(1, 2)), 102221);
    cltItem rare = Mantle(1, 2);
    rare.SetRareGrade(2);
    EXPECT_EQ(GetRepairPrice(items, rare), 204442);
    rare.SetRareGrade(1);
    EXPECT_EQ(GetRepairPrice(items, rare), 306663);
    items->SetItemPrice(kMantle, 10, 1, true);
    EXPECT_EQ(GetRepairPrice(items, Mantle(1, 2)), 1);  // a sum of 0 costs 1
    items->SetItemPrice(kMantle, 0, 1, true);
    EXPECT_EQ(GetRepairPrice(items, Mantle(1, 2)), 1) << "a price of 0 costs 1 too";
    // the answer 313: 21 bytes, the unique and the price at 8
    items->SetItemPrice(kMantle, 1600000, 1, true);
    Send(kId, GAMEMSG_REQUEST_NPCREPAIR_PRICE, BodyBuilder(84).Put(0, Mantle(1, 2)).bytes);
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 21u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_NPCREPAIR_INFO);
    EXPECT_EQ(At<SI16>(sent[0], 5), kMantle);
    EXPECT_EQ(At<SI64>(sent[0], 13), 102221);
}

TEST_F(RepairRequest, TheNPCAndASkill30RepairBothLowerTheMaximumBy17) {
    NPCRepair(kNPC, 20, Slot(20));
    auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    // golden: 120 bytes, the repaired item, no repairer, the price and the NPC's map type
    const Bytes& r = db[0];
    ASSERT_EQ(r.size(), 120u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_REPAIRITEM);
    EXPECT_EQ(At<SI16>(r, 12), 20);
    EXPECT_EQ(At<cltItem>(r, 16).GetMaxDurabilityBits(), 83u);
    EXPECT_EQ(At<cltItem>(r, 16).GetDurabilityBits(), 83u);
    EXPECT_EQ(At<UI32>(r, 100), 0u);
    EXPECT_EQ(At<SI64>(r, 104), 102221);
    EXPECT_EQ(At<UI32>(r, 112), static_cast<UI32>(kMapType));
    EXPECT_EQ(server->clNPCRepairMoney.itMoney, 102221);
    // a self repair with making skill 30
    items->GetItemInfo(kMantle)->sMake.siMakeSkill = kMakeSkill;
    p->character.GetPersonInfo()->clCharSkill.clSkill[kMakeSkill].uiLevel = 30;
    Send(kId, GAMEMSG_REQUEST_REPAIRITEM, BodyBuilder(4).Put<SI32>(0, 20).bytes);
    db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<cltItem>(db[0], 16).GetMaxDurabilityBits(), 83u);
    EXPECT_EQ(At<UI32>(db[0], 100), 501u);
    EXPECT_EQ(At<SI64>(db[0], 104), 0);
}

TEST_F(RepairRequest, FullDurabilityTooLowAMaximumAndAnUnsentRepairAreRefusedAndNotCharged) {
    for (const cltItem& item : {Mantle(100, 100), Mantle(10, 17), Mantle(0, 16)}) {
        Slot(20) = item;
        NPCRepair(kNPC, 20, item);
    }
    NPCRepair(99, 20, Slot(20));  // no such NPC
    Slot(20) = Mantle(50, 100);
    NPCRepair(kNPC, 20, Mantle(50, 99));  // another item than the slot's
    EXPECT_TRUE(TakeDB().empty());
    Server().bRefuseDB = true;
    NPCRepair(kNPC, 20, Slot(20));
    EXPECT_EQ(server->clNPCRepairMoney.itMoney, 0);
}

TEST_F(RepairRequest, AFixedPriceItemIsRepairedOnlyByTheNPCAtTheRate) {
    items->GetItemInfo(kMantle)->siFixedPrice = 1;
    Send(kId, GAMEMSG_REQUEST_REPAIRITEM, BodyBuilder(4).Put<SI32>(0, 20).bytes);
    EXPECT_TRUE(TakeDB().empty());
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), kMsgPersonItemChange);
    bool wrong = false;
    EXPECT_FALSE(RepairItem(server.get(), kNPC, kId, 20, Slot(20), 500, &wrong));
    EXPECT_TRUE(wrong);
    items->clStatistic.siNPCPriceRate = 150;
    NPCRepair(kNPC, 20, Slot(20));
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI64>(db[0], 104), 30000);
}

}  // namespace
