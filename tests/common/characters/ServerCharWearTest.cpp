// The wear of a character's and a summon's equipment and the slot messages.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/items/cltSetItemInfo.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg0300Items.h"
#include "common/records/SummonInfo.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FakeServerCore.h"

namespace {

using namespace chartest;

// SetUp starts main in server mode, and a test then adds its characters through Person, so the ids
// it picks must still be free slots.
class ServerCharWearTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
    }
    // One number serves as slot and character unique, and the person id is ten times it. Person(7)
    // therefore has person id 70, which a summon's identity has to name to belong to this owner.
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
        // Both crystal uniques start non-zero, so a 0 found afterwards means that the wear emptied
        // that slot.
        item.clCrystal[0].siCrystalUnique = 1, item.clCrystal[0].siDurability = first;
        item.clCrystal[1].siCrystalUnique = 2, item.clCrystal[1].siDurability = second;
    }
};

// The two draws sit on either side of the edge of the chance: 14 wears the first crystal from 10
// to 7, and 15 leaves it at 10.
TEST_F(ServerCharWearTest, ArmourWearsAtItsChanceAndASpentSlotIsLost) {
    struct Case {
        int draw;
        SI16 after;
    } cases[] = {{14, 7}, {15, 10}};
    SI32 id = 7;
    for (const Case& c : cases) {
        // A new character for each case, so the wear of the first case does not carry over into
        // the second.
        cltCharServer* p = Person(id++);
        cltItem& armour = p->GetPersonInfo()->clCharItem.clItem[3];
        Crystals(armour, 10, 0);
        // The marks are zeroed first, so the 1s expected below can come only from WearArmour.
        p->clStep.bEquipChanged = 0;
        p->clStep.bEquipDirty[3] = 0;
        // the spent second crystal draws nothing
        platform::ScriptGameRand({c.draw});
        p->WearArmour(3);
        EXPECT_EQ(armour.clCrystal[0].siDurability, c.after) << c.draw;
        EXPECT_EQ(armour.clCrystal[1].siCrystalUnique, 0) << "a spent slot goes on the next wear, whatever the draw";
        // Set even for draw 15, where no durability is lost: emptying the spent second slot is
        // itself a change that has to be marked.
        EXPECT_EQ(p->clStep.bEquipDirty[3], 1);
        EXPECT_EQ(p->clStep.bEquipChanged, 1);
        platform::ClearGameRandScript();
    }
}

// Each mark is tried just outside its range. 79 is accepted where 80 and -1 are ignored, which
// shows that the range stops the call and not some other condition.
TEST_F(ServerCharWearTest, PositionsOutsideTheirRangesDoNothing) {
    cltCharServer* p = Person(7);
    p->MarkItemChanged(80, 1);
    p->MarkItemChanged(-1, 1);
    EXPECT_EQ(p->clStep.bItemChanged, 0);
    p->MarkItemChanged(79, 1);
    EXPECT_EQ(p->clStep.bItemChanged, 1);
    EXPECT_EQ(p->clStep.bItemDirty[79], 1);
    // No item is worn at this point and the amount is 1, so a call that got past the range check
    // would have to show in bEquipChanged.
    p->WearEquip(15, 1);
    p->WearEquip(-1, 1);
    EXPECT_EQ(p->clStep.bEquipChanged, 0);
}

// The summon keeps no equipment of its own: the wear goes to the list inside the owner's summon
// record, reached through the summon's identity. It happens only while the owner names this very
// character, 8800, as its child summon. The marks are then set on the summon and not on the owner.
TEST_F(ServerCharWearTest, ASummonWearsItsOwnersStoredEquipmentOnlyWhileTheOwnerIsThere) {
    cltCharServer* owner = Person(7);
    // Entry 1 is filled before its equipment is asked for, and the same index 1 has to appear in
    // the identity below.
    owner->GetPersonInfo()->clSummonInfo.GetSummon(1)->Set(55, KIND_DOG, "Rex", 1, 2, 0, 0, 0, 0, nullptr, nullptr);
    cltItemList15* equip = owner->GetPersonInfo()->clSummonInfo.GetEquipItems(1);
    ASSERT_NE(equip, nullptr);
    Crystals(equip->clItem[5], 10, 10);
    sCharIdentity identity;
    // The second argument packs two numbers: the owner's character unique 7 in the upper 16 bits
    // and the summon index 1 in the lower ones. 70 is the person id that Person(7) gave the owner.
    identity.Set(IDENTITY_SUMMON, (7 << 16) | 1, 70);
    Place(8800, 8800, KIND_DOG, 12, 12, &identity);
    cltCharServer* s = Server(8800);
    // The absent owner comes first, so the durability is still 10 when the second pass wears it to
    // 8.
    for (bool online : {false, true}) {
        owner->SetChildSummonUnique(online ? 8800 : 0);
        // One draw for each of the two crystals, both of which still have durability here.
        platform::ScriptGameRand({0, 0});
        // The loss of 2 equals the argument, while the item that wears is the one at position 5 of
        // the list.
        s->WearSummonArmour(2);
        EXPECT_EQ(equip->clItem[5].clCrystal[0].siDurability, online ? 8 : 10) << online;
        EXPECT_EQ(s->clStep.bEquipDirty[5], online ? 1 : 0) << online;
        EXPECT_EQ(s->clStep.bStepFlag, online ? 1 : 0) << "the summon's changed mark, which its save waits for";
        EXPECT_EQ(owner->clStep.bEquipChanged, 0) << "the summon's own flags";
        platform::ClearGameRandScript();
    }
    // The loop ends with the owner naming 8800, so the link still stands for this call. The
    // message about the summon's equipment reaches the owner's client.
    OwnClient own(owner);
    s->SendSummonEquip();
    ASSERT_EQ(own.Types(), (std::vector<UI16>{kMsgSummonItemChange}));
    EXPECT_EQ(own.All()[0].size(), 93u);
}

// Two positions hold items, but the one at position 1 has no crystal slots, so exactly one message
// is expected. Its siSlot is the position of the item in the character's list, 6, followed by the
// two durabilities in slot order.
TEST_F(ServerCharWearTest, TheSlotValuesGoToTheOwnClient) {
    cltCharServer* p = Person(7);
    OwnClient own(p);
    Crystals(p->GetPersonInfo()->clCharItem.clItem[6], 33, 44);
    p->GetPersonInfo()->clCharItem.clItem[1].siUnique = 901;  // no crystal slots: nothing
    p->SendWeaponSlotInfo();
    ASSERT_EQ(own.Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_ITEM_SLOTVALUES}));
    const std::vector<UI8>& m = own.All()[0];
    // 5 bytes of packet header and 12 of body.
    ASSERT_EQ(m.size(), 17u);
    sMsgItemSlotValues body;
    std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
    EXPECT_EQ(body.siSlot, 6);
    EXPECT_EQ(body.siValue[0], 33);
    EXPECT_EQ(body.siValue[1], 44);
}

// The looks the others in the cell are sent: one message 7212, to the own cell only.
sMsgCharEquipLook LooksSent(cltCharServer* p) {
    // The recorder is set up before the call so that it catches what SendLooks sends.
    SentAround around(p);
    EXPECT_TRUE(p->SendLooks());
    sMsgCharEquipLook body{};
    const std::vector<SentAround::Msg> sent = around.All();
    EXPECT_EQ(around.Types(), std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_EQUIPLOOK});
    // The expectations above don't end the function, so without this return a missing message
    // would lead to reading sent[0] of an empty vector. The zeroed body lets the caller's checks
    // fail normally.
    if (sent.size() != 1) return body;
    EXPECT_FALSE(sent[0].nearby);
    EXPECT_EQ(sent[0].bytes.size(), kPacketHeaderSize + sizeof body);
    std::memcpy(&body, sent[0].bytes.data() + kPacketHeaderSize, sizeof body);
    return body;
}

// The body shows position 12 and falls back to position 1 when that is empty or expired. For the
// head, siEquipSlot[2] picks between positions 0 and 11, and an empty pick falls back to the
// other: slot 11 with nothing in it shows the 970 of position 0, and slot 0 with nothing in it
// shows the 971 of position 11.
TEST_F(ServerCharWearTest, LooksShowTheWornItemsAndFallBackFromMissingOrExpiredOnes) {
    testsupport::FakeServerCore core;
    constexpr SI16 kExpired = 950;
    // The comma makes this assign the days and then return true. Unique 950 has -1 days left and
    // counts as expired; other items have 3.
    core.getItemRemainDays = [](const cltItem& item, SI32& days) { return days = item.siUnique == kExpired ? -1 : 3, true; };
    struct Case {
        const char* what;
        SI16 bodyAt12, bodyAt1, headAt0, headAt11, headSlot;
        SI16 body, head;
    } cases[] = {
        {"costume shown", 960, 961, 970, 971, 11, 960, 971},
        {"an expired costume shows the armour", kExpired, 961, 970, 0, 11, 961, 970},
        {"no costume shows the armour", 0, 961, 0, 971, 0, 961, 971},
        {"nothing worn", 0, 0, 0, 0, 0, 0, 0},
    };
    SI32 id = 7;
    for (const Case& c : cases) {
        cltCharServer* p = Person(id);
        cltItem* items = p->GetPersonInfo()->clCharItem.clItem;
        items[12].siUnique = c.bodyAt12, items[1].siUnique = c.bodyAt1;
        items[0].siUnique = c.headAt0, items[11].siUnique = c.headAt11;
        // This value names the head position to be tried first, as a position in the item list.
        p->siEquipSlot[2] = c.headSlot;
        const sMsgCharEquipLook m = LooksSent(p);
        EXPECT_EQ(m.siCharUnique, id) << c.what;
        EXPECT_EQ(m.clPacked.clEntry[1].siValue, c.body) << c.what;
        EXPECT_EQ(m.clPacked.clEntry[0].siValue, c.head) << c.what;
        EXPECT_EQ(items[12].siUnique, c.bodyAt12) << "the looks take nothing from the inventory";
        ++id;
    }
}

TEST_F(ServerCharWearTest, LooksCarryGradesEnchantmentsBonusesAndTheRiddenHorse) {
    // The manager is taken over if main has one already and installed otherwise, so the helmet is
    // registered with the one main uses.
    cltItemManager* items = MainManager<cltItemManager>(main.get());
    if (!items) items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    itemtest::Register(*items, {980, ITEMTYPE_HELMET, "Helm"});
    cltCharServer* p = Person(7);
    cltPersonInfo* person = p->GetPersonInfo();
    cltItem& weapon = person->clCharItem.clItem[2];
    weapon.siUnique = 981;
    weapon.SetRareGrade(5);
    weapon.uiEnchantType = 3, weapon.siEnchantLevel = 9;
    person->clCharItem.clItem[9].siUnique = 982;
    person->clCharItem.clItem[9].SetRareGrade(2);
    // a helmet raising the axe skill (third of the six) by 4
    cltItem& helm = person->clCharItem.clItem[0];
    helm.siUnique = 980;
    // The option's 40 arrives in the looks as a bonus of 4, read back below from uiByte[2].
    helm.SetOption(0, 24, 40);
    person->clHorseInfo.uiRiding = 0;

    sMsgCharEquipLook m = LooksSent(p);
    // Entries of the looks are numbered differently from the item list: the weapon of position 2
    // is entry 3, and the item of position 9 is entry 2. Within an entry Get3 is the rare grade,
    // Get4 the enchantment type and Get5 its level.
    const sPackedEntry& shown = m.clPacked.clEntry[3];
    EXPECT_EQ(shown.siValue, 981);
    EXPECT_EQ(shown.Get3(), 5u);
    EXPECT_EQ(shown.Get4(), 3u);
    EXPECT_EQ(shown.Get5(), 9u);
    EXPECT_EQ(m.clPacked.clEntry[2].siValue, 982);
    EXPECT_EQ(m.clPacked.clEntry[2].Get3(), 2u);
    // The low seven bits are masked out of the word and hold one flag per bonus. The third skill
    // is bit 2, so the value is 4 with no other bit set.
    EXPECT_EQ(m.clPacked.uiFlagWord & 0x7Fu, 1u << 2);
    EXPECT_EQ(m.clPacked.uiByte[2], 4);
    EXPECT_EQ(p->bEquipAtb[2], 1);
    EXPECT_EQ(p->clParam.clPackedChar.clEntry[3].siValue, 981) << "kept for the character's own attack";
    // not riding: no horse and the first day of the year
    cltDate firstDay;
    firstDay.uiMonth = 1, firstDay.uiDay = 1;
    EXPECT_EQ(m.siHorseKind, 0);
    EXPECT_EQ(static_cast<UI32>(m.siHorseRecord), firstDay.GetWord());
    EXPECT_EQ(m.siHorseValue, 0);

    // The helmet stays on and loses just its option, so the next looks must work the bonus out
    // again and not keep the old 4.
    helm.SetOption(0, 0, 0);
    cltPersonHorseInfo& horses = person->clHorseInfo;
    horses.siCurrentHorseIndex = 1;
    horses.clHorse[1].siHorseType = 4;
    horses.clHorse[1].clPremiumStartDate.Set(6, 3, 2, 0, 0);
    horses.clHorse[1].siPremiumYears = 2;
    // With riding 0 the current horse is already set, which shows that owning one is not enough:
    // the horse's kind, date and years are sent while it is ridden.
    for (UI8 riding : {UI8(0), UI8(1)}) {
        horses.uiRiding = riding;
        m = LooksSent(p);
        EXPECT_EQ(m.siHorseKind, riding ? 4 : 0);
        EXPECT_EQ(m.siHorseValue, riding ? 2 : 0);
        EXPECT_EQ(static_cast<UI32>(m.siHorseRecord),
                  riding ? horses.clHorse[1].clPremiumStartDate.GetWord() : firstDay.GetWord());
    }
    EXPECT_EQ(m.clPacked.uiFlagWord & 0x7Fu, 0u) << "a bonus taken off clears its flag";
    // The character's own copy of the bonus is cleared along with the flag in the message.
    EXPECT_EQ(p->siEquipAtb[2], 0);
}

// With the switch on the four values are 1, 4, 2, 0: the first set's number, a 4 that matches its
// four worn pieces, and the second set's number. With it off just the leading 1 is left. The
// message and the character's siSetItem have to agree in both cases.
TEST_F(ServerCharWearTest, LooksCarryTheSetItemValuesTheCharacterKeeps) {
    cltItemManager* items = MainManager<cltItemManager>(main.get());
    if (!items) items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    cltSetItemInfo sets;
    sets.siCount = 2;
    sets.pclSetItem = std::make_unique<sSetItem[]>(2);
    // Positions left at 0 ask for no piece, so the second set is complete with the one item at
    // position 3.
    std::memset(sets.pclSetItem.get(), 0, 2 * sizeof(sSetItem));
    const SI16 pieces[] = {5, 6, 7, 9};
    for (SI16 pos : pieces) sets.pclSetItem[0].siUnique[pos] = static_cast<SI16>(6000 + pos);  // set 1: partial
    sets.pclSetItem[1].siUnique[3] = 6003;                                                    // set 2: full
    // The manager is given the address of a local table, which therefore has to be taken back
    // before the test ends.
    items->pclSetItemInfo = &sets;
    cltCharServer* p = Person(7);
    cltItem* worn = p->GetPersonInfo()->clCharItem.clItem;
    for (SI16 pos : pieces) worn[pos].siUnique = static_cast<SI16>(6000 + pos), worn[pos].siItemNum = 1;
    worn[3].siUnique = 6003, worn[3].siItemNum = 1;
    for (const bool added : {false, true}) {
        main->SetCountrySwitch(Switch_Set_Item_Add, added);
        const sMsgCharEquipLook m = LooksSent(p);
        const std::vector<SI16> want = added ? std::vector<SI16>{1, 4, 2, 0} : std::vector<SI16>{1, 0, 0, 0};
        EXPECT_EQ(std::vector<SI16>(m.clPacked.siValue, m.clPacked.siValue + 4), want) << added;
        EXPECT_EQ(std::vector<SI16>(p->siSetItem, p->siSetItem + 4), want) << added;
    }
    worn[3].siUnique = 0;
    EXPECT_EQ(LooksSent(p).clPacked.siValue[2], 0) << "the second set taken off";
    // This tests a manager without a set table and also detaches the local one before it goes out
    // of scope.
    items->pclSetItemInfo = nullptr;
    EXPECT_EQ(LooksSent(p).clPacked.siValue[0], 0) << "no set table, no sets";
    EXPECT_EQ(p->siSetItem[0], 0);
}

}  // namespace

namespace {

using namespace chartest;

// Registers one sword, 700, and one staff, 701, so that the held weapon has an item type to
// compare with the magic.
class ServerCharMagicWeaponTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        testsupport::AddGiftItems(main.get(), {700}, ITEMTYPE_SWORD);
        testsupport::AddGiftItems(main.get(), {701}, ITEMTYPE_STAFF);
    }
};

// CheckMagicWeapon compares the current magic with the weapon at position 2. If they don't fit,
// the magic becomes 0 and the blessing in unit 0 goes with it. The client is told the resulting
// magic either way.
TEST_F(ServerCharMagicWeaponTest, AMagicTheHeldWeaponCannotCastIsDropped) {
    struct Case {
        SI16 magic;
        SI32 weapon;
        SI32 after;
    } cases[] = {
        {2, 700, 2},    // a sword magic with a sword
        {14, 701, 14},  // a staff magic with a staff
        {14, 700, 0},   // a staff magic with a sword
        {2, 0, 0},      // nothing held
        {40, 700, 0},   // monster magic fits no weapon
        {0, 700, 0},
    };
    cltCharServer* p = AddOwnSlot(7);
    Place(7, 7, KIND_HERO, 10, 10, nullptr, 0, 70);
    OwnClient& own = Client(7);
    for (const Case& c : cases) {
        cltItem& held = p->GetPersonInfo()->clCharItem.clItem[2];
        // Emptied first, so the weapon of the case before is gone when this one holds nothing.
        held.Init();
        if (c.weapon) held.InitUnique(c.weapon), held.SetItemNum(1);
        p->SetCurrentMagic(c.magic, 0);
        p->clBless.clUnit[0].siKind = 20;
        // Cleared after the setup, so just the messages of CheckMagicWeapon are counted.
        own.clear();
        p->CheckMagicWeapon();
        EXPECT_EQ(p->GetCurrentMagic(), c.after) << c.magic << " " << c.weapon;
        // The blessing goes when a magic was really dropped. In the last case the magic was 0 from
        // the start, so the result is also 0 but the blessing keeps its kind 20.
        EXPECT_EQ(p->clBless.clUnit[0].siKind, c.magic > 0 && c.after == 0 ? 0 : 20) << c.magic << " " << c.weapon;
        const auto& got = own.All();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(GetPacketType(got[0].data()), GAMEMSG_RESPONSE_CURRENT_MAGIC);
        // Starts at -1, so an expected 0 must have come from the packet.
        SI32 told = -1;
        std::memcpy(&told, got[0].data() + kPacketHeaderSize, sizeof told);
        EXPECT_EQ(told, c.after);
    }
}

}  // namespace
