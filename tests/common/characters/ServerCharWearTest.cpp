// The wear of a character's and a summon's equipment and the slot messages.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0300Items.h"
#include "common/records/SummonInfo.h"
#include "tests/common/characters/CharTestSupport.h"

namespace {

using namespace chartest;

class ServerCharWearTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
    }
    cltCharServer* Person(SI32 id) {
        cltCharServer* p = AddOwnSlot(id);
        Place(id, id, KIND_HERO, 10, 10, nullptr, 0, id * 10);
        return p;
    }
    // An item with two crystals of the durabilities.
    static void Crystals(cltItem& item, SI16 first, SI16 second) {
        item.siUnique = 900;
        item.siItemNum = 1;
        item.uiCrystalSlotNum = 2;
        item.clCrystal[0].siCrystalUnique = 1, item.clCrystal[0].siDurability = first;
        item.clCrystal[1].siCrystalUnique = 2, item.clCrystal[1].siDurability = second;
    }
};

TEST_F(ServerCharWearTest, ArmourWearsAtItsChanceAndASpentSlotIsLost) {
    struct Case {
        int draw;
        SI16 after;
    } cases[] = {{14, 7}, {15, 10}};
    SI32 id = 7;
    for (const Case& c : cases) {
        cltCharServer* p = Person(id++);
        cltItem& armour = p->GetPersonInfo()->clCharItem.clItem[3];
        Crystals(armour, 10, 0);
        p->clStep.bEquipChanged = 0;
        p->clStep.bEquipDirty[3] = 0;
        // the spent second crystal draws nothing
        platform::ScriptGameRand({c.draw});
        p->WearArmour(3);
        EXPECT_EQ(armour.clCrystal[0].siDurability, c.after) << c.draw;
        EXPECT_EQ(armour.clCrystal[1].siCrystalUnique, 0) << "a spent slot goes on the next wear, whatever the draw";
        EXPECT_EQ(p->clStep.bEquipDirty[3], 1);
        EXPECT_EQ(p->clStep.bEquipChanged, 1);
        platform::ClearGameRandScript();
    }
}

TEST_F(ServerCharWearTest, PositionsOutsideTheirRangesDoNothing) {
    cltCharServer* p = Person(7);
    p->MarkItemChanged(80, 1);
    p->MarkItemChanged(-1, 1);
    EXPECT_EQ(p->clStep.bItemChanged, 0);
    p->MarkItemChanged(79, 1);
    EXPECT_EQ(p->clStep.bItemChanged, 1);
    EXPECT_EQ(p->clStep.bItemDirty[79], 1);
    p->WearEquip(15, 1);
    p->WearEquip(-1, 1);
    EXPECT_EQ(p->clStep.bEquipChanged, 0);
}

TEST_F(ServerCharWearTest, ASummonWearsItsOwnersStoredEquipmentOnlyWhileTheOwnerIsThere) {
    cltCharServer* owner = Person(7);
    owner->GetPersonInfo()->clSummonInfo.GetSummon(1)->Set(55, KIND_DOG, "Rex", 1, 2, 0, 0, 0, 0, nullptr, nullptr);
    cltItemList15* equip = owner->GetPersonInfo()->clSummonInfo.GetEquipItems(1);
    ASSERT_NE(equip, nullptr);
    Crystals(equip->clItem[5], 10, 10);
    sCharIdentity identity;
    identity.Set(IDENTITY_SUMMON, (7 << 16) | 1, 70);
    Place(8800, 8800, KIND_DOG, 12, 12, &identity);
    cltCharServer* s = Server(8800);
    for (bool online : {false, true}) {
        owner->SetChildSummonUnique(online ? 8800 : 0);
        platform::ScriptGameRand({0, 0});
        s->WearSummonArmour(2);
        EXPECT_EQ(equip->clItem[5].clCrystal[0].siDurability, online ? 8 : 10) << online;
        EXPECT_EQ(s->clStep.bEquipDirty[5], online ? 1 : 0) << online;
        EXPECT_EQ(owner->clStep.bEquipChanged, 0) << "the summon's own flags";
        platform::ClearGameRandScript();
    }
    OwnClient own(owner);
    s->SendSummonEquip();
    ASSERT_EQ(own.Types(), (std::vector<UI16>{kMsgSummonItemChange}));
    EXPECT_EQ(own.All()[0].size(), 93u);
}

TEST_F(ServerCharWearTest, TheSlotValuesGoToTheOwnClient) {
    cltCharServer* p = Person(7);
    OwnClient own(p);
    Crystals(p->GetPersonInfo()->clCharItem.clItem[6], 33, 44);
    p->GetPersonInfo()->clCharItem.clItem[1].siUnique = 901;  // no crystal slots: nothing
    p->SendWeaponSlotInfo();
    ASSERT_EQ(own.Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_ITEM_SLOTVALUES}));
    const std::vector<UI8>& m = own.All()[0];
    ASSERT_EQ(m.size(), 17u);
    sMsgItemSlotValues body;
    std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
    EXPECT_EQ(body.siSlot, 6);
    EXPECT_EQ(body.siValue[0], 33);
    EXPECT_EQ(body.siValue[1], 44);
}

}  // namespace
