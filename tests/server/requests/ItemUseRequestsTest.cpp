// Items used and changed in place: the database delay, food used at once, the shop's hold, days
// extended, necklaces unsealed by grade, avatar options, and the weapon and clothes switches with
// the magic each weapon slot keeps and the look those around see.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/combat/cltMagicManager.h"
#include "common/items/GachaQueries.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/FakeService.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5;
constexpr SI16 kHerb = 5000, kSword = 6000, kSword2 = 6001, kAxe = 6002, kNecklace = 1100, kHat = 6500;
constexpr SI16 kStretcher = 5400;

// Gives one player an inventory and changes it through request messages. A test stocks slots with
// Put, sends a request, then checks up to three places: the live slot, the database records
// drained by TakeDB and the messages the player or a neighbour received. Some requests change the
// slot at once and others leave it until the database answers, so the tests state which of these
// they expect. Draining matters throughout, because both queues keep growing until they are taken.
class ItemUseRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kHerb, kStretcher});
        testsupport::AddGiftItems(server.get(), {kSword, kSword2}, ITEMTYPE_SWORD);
        testsupport::AddGiftItems(server.get(), {kAxe}, ITEMTYPE_AXE);
        testsupport::AddGiftItems(server.get(), {kNecklace}, ITEMTYPE_NECK);
        testsupport::AddGiftItems(server.get(), {kHat}, ITEMTYPE_HAT);
        // Use needs this attribute on the item. Tests that add their own food or certificate set
        // it again for that unique.
        items->GetItemInfo(kHerb)->uiAtb |= ITEMINFOATB_CANUSEITEM;
        p = &Sender(kId, 501, "User");
        p->character.SetLife(10);
        platform::SYSTEMTIME today{};
        // Item dates store the year as an offset from 2000, so this day appears in a slot as 10,
        // 3, 10.
        today.wYear = 2010, today.wMonth = 3, today.wDay = 10;
        server->sTime = today;
    }
    // Returns the live slot and not a copy, so a test can alter an item in place and see the
    // server's changes through it.
    cltItem& Slot(SI32 slot) { return p->character.GetPersonInfo()->clCharItem.clItem[slot]; }
    // Init runs first to wipe dates, type bytes and grade from an earlier case. The count is
    // written last, so it stands whatever InitUnique puts there.
    void Put(SI32 slot, SI16 unique, SI16 count) {
        Slot(slot).Init();
        Slot(slot).InitUnique(unique);
        Slot(slot).siItemNum = count;
    }
    // Returns the records of all types since the previous call and empties the queue. An empty
    // result therefore speaks for the latest request alone, provided the earlier ones were taken.
    std::vector<Bytes> TakeDB() {
        std::vector<Bytes> out;
        for (const auto& s : Server().dbSent) out.push_back(s.bytes);
        Server().dbSent.clear();
        return out;
    }
    void Use(UI16 slot, SI32 unique) { Send(kId, MSG_USEITEM, BodyBuilder(8).Put<UI16>(0, slot).Put<SI32>(4, unique).bytes); }

    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

// The limit is inclusive: a delay of 3000 passes and 3001 does not. The last request is sent at
// 3000 as well, so the mismatch between sword and herb is what stops it.
TEST_F(ItemUseRequest, AUseWaitsForADatabaseThatAnswersWithin3000Ms) {
    Put(15, kHerb, 4);
    server->siDBDelay = 3001;
    Use(15, kHerb);
    EXPECT_TRUE(TakeDB().empty());
    server->siDBDelay = 3000;
    Use(15, kHerb);
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_USEITEM);
    EXPECT_EQ(At<SI16>(db[0], 18), 1);   // one of the four
    EXPECT_EQ(At<SI16>(db[0], 100), 0);  // used
    Use(15, kSword);                     // another unique than the slot's
    EXPECT_TRUE(TakeDB().empty());
}

// Food leaves the slot without waiting for the database. The first bite, 2 to 1, is held among the
// item changes. The second empties the slot and forces the flush, and the single use record then
// carries 2 at offset 18 for both pieces.
TEST_F(ItemUseRequest, TheLastPieceOfFoodIsTakenAtOnceAndTheEmptySlotSent) {
    constexpr SI16 kBread = 3100;
    testsupport::AddGiftItems(server.get(), {kBread}, ITEMTYPE_FOOD);
    items->GetItemInfo(kBread)->uiAtb |= ITEMINFOATB_CANUSEITEM;
    Put(15, kBread, 2);
    Use(15, kBread);
    EXPECT_EQ(Slot(15).siItemNum, 1);
    EXPECT_TRUE(p->character.GetItemChanges().HasEntries());  // held for the next flush
    // Drains the first bite's messages, so the empty slot found below must come from the second.
    p->TakeSent();
    Use(15, kBread);
    EXPECT_EQ(Slot(15).siUnique, 0);
    EXPECT_FALSE(p->character.GetItemChanges().HasEntries());  // flushed at once
    const auto db = TakeDB();
    ASSERT_FALSE(db.empty());
    EXPECT_EQ(GetPacketType(db.back().data()), DBMSG_REQUEST_USEITEM);
    EXPECT_EQ(At<SI16>(db.back(), 18), 2);
    bool emptySlotSent = false;
    // Offset 5 of the message holds the slot and offset 17 must be 0 for an emptied one. Other
    // messages may stand beside it, so the loop searches and does not count.
    for (const Bytes& m : p->TakeSent())
        if (GetPacketType(m.data()) == kMsgPersonItemChange && At<SI16>(m, 5) == 15 && At<SI16>(m, 5 + 12) == 0)
            emptySlotSent = true;
    EXPECT_TRUE(emptySlotSent);
}

// Four offered out of four held leaves none free, so the use is refused. With three offered one
// piece is free and the use goes through.
TEST_F(ItemUseRequest, TheShopHoldsAnItemItOffersAsManyOfAsTheSlotHolds) {
    Put(15, kHerb, 4);
    p->character.uiPersonalShop[0] = 1;
    p->character.clShopData.clItem[0].siUnique = kHerb;
    p->character.clShopData.clItem[0].siItemNum = 4;
    Use(15, kHerb);
    EXPECT_TRUE(TakeDB().empty());
    p->character.clShopData.clItem[0].siItemNum = 3;
    Use(15, kHerb);
    EXPECT_EQ(TakeDB().size(), 1u);
}

TEST_F(ItemUseRequest, ACertificateForAFullHorseListStaysWithItsNotice) {
    constexpr SI16 kCertificate = 5720;
    testsupport::AddGiftItems(server.get(), {kCertificate}, ITEMTYPE_ANIMAL);
    items->GetItemInfo(kCertificate)->uiAtb |= ITEMINFOATB_CANUSEITEM;
    server->SetCountrySwitch(Switch_Can5Horse, true);
    cltPersonHorseInfo& horses = p->character.GetPersonInfo()->clHorseInfo;
    horses.uiRiding = 0;
    // A horse type other than 0 marks a place as taken, so this fills the whole list.
    for (cltHorse& h : horses.clHorse) h.siHorseType = 2;
    Put(15, kCertificate, 1);
    p->TakeSent();
    Use(15, kCertificate);
    EXPECT_TRUE(TakeDB().empty());
    EXPECT_EQ(Slot(15).siItemNum, 1);
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 140);
    // One free place in the middle of the list is enough, and the same certificate then passes.
    horses.clHorse[2].siHorseType = 0;
    Use(15, kCertificate);
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_USEITEM);
}

// The stretcher is worth ten days. An item begun on 1 January with 5 days has run out by 10 March,
// so it restarts that day with 10. One begun on 1 March with 30 days is still running, so it keeps
// its start and gets 30 + 10 = 40.
TEST_F(ItemUseRequest, ExtendingRestartsAnExpiredItemTodayAndLengthensARunningOne) {
    server->SetCountrySwitch(Switch_UseDayPlusRevitalize, true);
    Put(20, kStretcher, 2);
    struct Case {
        const char* what;
        UI8 year, month, day;
        UI16 useDays;
        UI8 wantYear, wantMonth, wantDay;
        UI16 wantDays;
    } cases[] = {
        {"expired", 10, 1, 1, 5, 10, 3, 10, 10},
        {"running", 10, 3, 1, 30, 10, 3, 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(15, kSword, 1);
        Slot(15).uiDateYear = c.year, Slot(15).uiDateMonth = c.month, Slot(15).uiDateDay = c.day;
        Slot(15).uiDateUseDay = c.useDays;
        // The body names the target's unique, its slot 15 and the stretcher's slot 20, each as 32
        // bits.
        Send(kId, 342, BodyBuilder(12).Put<SI32>(0, kSword).Put<SI32>(4, 15).Put<SI32>(8, 20).bytes);
        const auto db = TakeDB();
        ASSERT_EQ(db.size(), 1u);
        ASSERT_EQ(db[0].size(), 188u);
        EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_EXTENDITEMDAYS);
        // The changed item fills 84 bytes from 16 up to 100, where the stretcher's slot follows.
        // The stretcher's unique stands at 104 and its count at 106.
        const cltItem changed = At<cltItem>(db[0], 16);
        EXPECT_EQ(changed.uiDateYear, c.wantYear);
        EXPECT_EQ(changed.uiDateMonth, c.wantMonth);
        EXPECT_EQ(changed.uiDateDay, c.wantDay);
        EXPECT_EQ(changed.uiDateUseDay, c.wantDays);
        EXPECT_EQ(At<SI16>(db[0], 100), 20);
        EXPECT_EQ(At<SI16>(db[0], 104), kStretcher);
        EXPECT_EQ(At<SI16>(db[0], 106), 1);
    }
    // without days of use nothing stretches
    Put(15, kSword, 1);
    // Put left uiDateUseDay at 0, so the item has a year but no term to lengthen.
    Slot(15).uiDateYear = 10;
    Send(kId, 342, BodyBuilder(12).Put<SI32>(0, kSword).Put<SI32>(4, 15).Put<SI32>(8, 20).bytes);
    EXPECT_TRUE(TakeDB().empty());
}

// The first scripted number picks the grade and the second goes into the days: 19, 59, 84, 94 and
// 99 give grades 1 to 5. The days depend on the grade too, since a second number of 0 means 14
// days for grade 1 but 8 for grade 4. Grades 4 and 5 also get rare grade 4.
TEST_F(ItemUseRequest, UnsealingANecklaceDrawsItsGradeAndDays) {
    struct Case {
        int roll, dayRoll;
        UI8 grade;
        UI16 days;
        SI32 rare;
    } cases[] = {{19, 0, 1, 14, 0}, {59, 7, 2, 19, 0}, {84, 3, 3, 13, 0}, {94, 0, 4, 8, 4}, {99, 7, 5, 14, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        Put(15, kNecklace, 1);
        // Scripted anew for each case, in the order the server draws: grade, then days.
        ScriptRandom({c.roll, c.dayRoll});
        Send(kId, 7223, BodyBuilder(4).Put<SI32>(0, 15).bytes);
        EXPECT_EQ(Slot(15).GetTypeByte(0), c.grade);
        EXPECT_EQ(Slot(15).uiDateUseDay, c.days);
        EXPECT_EQ(Slot(15).GetRareGrade(), c.rare);
        EXPECT_EQ(Slot(15).uiDateDay, 10);
        const auto db = TakeDB();
        ASSERT_EQ(db.size(), 1u);
        EXPECT_EQ(db[0].size(), 100u);
        EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SETITEM);
        const auto sent = p->TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(GetPacketType(sent[0].data()), kMsgPersonItemChange);
    }
    // an unsealed item stays as it is
    Send(kId, 7223, BodyBuilder(4).Put<SI32>(0, 15).bytes);
    // Slot 15 still holds the last case's necklace, whose grade byte is 5 and no longer 0.
    EXPECT_TRUE(TakeDB().empty());
}

// Answers the rarity question for the hat alone. The test just keeps an instance alive while its
// requests run.
class RareItems : public testsupport::FakeService<cltGachaQueries> {
public:
    bool IsRareItem(SI32 unique) override { return unique == kHat; }
};

// Type byte n is byte 28 + n of the item, so type bytes 2, 5 and 6 are bytes 30, 33 and 34. Kind 1
// writes byte 30 and kind 2 byte 33. An item with byte 30 or 34 set takes no further option.
TEST_F(ItemUseRequest, AnAvatarItemTakesOneOptionAndAByteValue) {
    RareItems rare;
    Put(15, kHat, 1);
    // The value travels as 16 bits, which is why 256 can be sent and must be refused. True means
    // that exactly one database record went out.
    const auto set = [&](UI16 value, UI8 kind) {
        Send(kId, 8093, BodyBuilder(8).Put<SI32>(0, 15).Put<UI16>(4, value).Put<UI8>(6, kind).bytes);
        return TakeDB().size() == 1;
    };
    EXPECT_FALSE(set(256, 1));
    EXPECT_FALSE(set(5, 7));
    EXPECT_TRUE(set(5, 1));
    EXPECT_EQ(Slot(15).GetTypeByte(2), 5);
    EXPECT_FALSE(set(6, 4));  // byte 30 already set
    // Byte 30 is cleared before byte 34 is set, so the next refusal can come from byte 34 alone.
    Slot(15).SetTypeByte(2, 0);
    Slot(15).SetTypeByte(6, 9);  // byte 34
    EXPECT_FALSE(set(6, 4));
    Slot(15).SetTypeByte(6, 0);
    EXPECT_TRUE(set(6, 2));  // byte 33 is not among the ones tested
    EXPECT_TRUE(set(7, 2));
    EXPECT_EQ(Slot(15).GetTypeByte(5), 7);
}

// Weapons alternate between slots 2 and 8, and siEquipSlot[0] names the one in hand. Sword to
// sword keeps the 77 in the attack timer, while axe to sword resets it to 0.
TEST_F(ItemUseRequest, AWeaponSwitchKeepsTheTimersBetweenWeaponsOfOneType) {
    Put(2, kSword, 1);
    Put(8, kSword2, 1);
    p->character.siAttackTiming[0] = 77;
    Send(kId, kMsgWeaponSwap, {});
    EXPECT_EQ(p->character.siEquipSlot[0], 8);
    EXPECT_EQ(p->character.siAttackTiming[0], 77);
    auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0].size(), 7u);
    EXPECT_EQ(At<SI16>(sent[0], 5), 8);
    EXPECT_EQ(GetPacketType(sent[1].data()), GAMEMSG_RESPONSE_CURRENT_MAGIC) << "the new weapon's fit with the magic";
    // Replaces the weapon in hand, so the next switch starts from an axe and ends at the sword in
    // slot 2.
    Put(8, kAxe, 1);
    Send(kId, kMsgWeaponSwap, {});
    EXPECT_EQ(p->character.siEquipSlot[0], 2);
    EXPECT_EQ(p->character.siAttackTiming[0], 0);
    p->TakeSent();
    // the clothes pair
    Send(kId, kMsgClothesSwap, {});
    sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 9u);
    // The clothes message names both slots of the pair. The first switch goes to 1 and 0, the
    // second back to 12 and 11.
    EXPECT_EQ(At<SI16>(sent[0], 5), 1);
    EXPECT_EQ(At<SI16>(sent[0], 7), 0);
    Send(kId, kMsgClothesSwap, {});
    sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI16>(sent[0], 5), 12);
    EXPECT_EQ(At<SI16>(sent[0], 7), 11);
}

// Traces the magic through three switches: sword with 1 to axe gives 0, the axe is then given 9,
// back to the sword gives 1, and to the axe again gives 9. A second player in the cells counts the
// look messages.
TEST_F(ItemUseRequest, EachWeaponSlotKeepsItsMagicAndThoseAroundSeeTheSwitch) {
    auto* magics = server->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_SERVER));
    cltMagicKindRecord atTarget{};
    atTarget.uiCategory = 1;
    constexpr SI16 kSwordMagic = 1, kAxeMagic = 9;
    ASSERT_TRUE(magics->SetMagicKind(kSwordMagic, atTarget));
    ASSERT_TRUE(magics->SetMagicKind(kAxeMagic, atTarget));
    Put(2, kSword, 1);
    Put(8, kAxe, 1);
    servertest::OnlinePerson& near = Sender(6, 502, "Near");
    // Both characters must have entered their cells before the switch, as the look goes to those
    // around.
    p->character.EnterCell();
    near.character.EnterCell();
    p->character.SetCurrentMagic(kSwordMagic, 1);
    const auto looksSeen = [&] {
        size_t n = 0;
        for (const Bytes& m : near.TakeSent()) n += GetPacketType(m.data()) == GAMEMSG_RESPONSE_CHAR_EQUIPLOOK;
        return n;
    };
    // Empties both queues before the switch, so looksSeen afterwards counts this switch and no
    // earlier one.
    const auto swap = [&] {
        p->TakeSent();
        near.TakeSent();
        Send(kId, kMsgWeaponSwap, {});
        return p->character.GetCurrentMagic();
    };
    EXPECT_EQ(swap(), 0) << "the axe in hand, no magic kept for it yet";
    EXPECT_EQ(looksSeen(), 1u) << "those around see the axe";
    p->character.SetCurrentMagic(kAxeMagic, 1);
    EXPECT_EQ(swap(), kSwordMagic) << "the sword's magic comes back with the sword";
    EXPECT_EQ(p->character.GetCurrentMagicClass(), 1);
    EXPECT_EQ(swap(), kAxeMagic);
    // the clothes too
    near.TakeSent();
    Send(kId, kMsgClothesSwap, {});
    EXPECT_EQ(looksSeen(), 1u);
}

}  // namespace

// The server works on a copy: the record shows the maximum durability raised from 100 to 150,
// while the slot keeps 100. The request also carries the target as the client sees it, and a
// difference from the slot refuses the scroll.
TEST_F(ItemUseRequest, AScrollUpgradesACopyOfItsTargetAndBothGoToTheDatabase) {
    constexpr SI16 kScroll = 5500;
    testsupport::AddGiftItems(server.get(), {kScroll}, ITEMTYPE_SCROLL);
    cltItemInfo* scroll = items->GetItemInfo(kScroll);
    scroll->siUseValue3 = 1;  // repair: the maximum durability grows
    scroll->siUseValue4 = 1, scroll->siUseValue5 = 50;
    // This bit lets the scroll accept swords as a target. It is set on the type's record, so it
    // holds for both sword uniques.
    items->pclItemTypeInfo[ITEMTYPE_SWORD]->siEquipAtb |= 1;
    Put(20, kScroll, 3);
    Put(15, kSword, 1);
    Slot(15).SetMaxDurabilityBits(100);
    // The body is 92 bytes: three 16-bit fields, two bytes of padding and the 84-byte item from
    // offset 8.
    auto use = [&](SI16 scrollPos, SI16 scrollUnique, SI16 targetPos, const cltItem& seen) {
        Send(kId, 310, BodyBuilder(92).Put<SI16>(0, scrollPos).Put<SI16>(2, scrollUnique).Put<SI16>(4, targetPos).Put(8, seen).bytes);
        return TakeDB();
    };
    const auto db = use(20, kScroll, 15, Slot(15));
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 104u);
    EXPECT_EQ(GetPacketType(db[0].data()), 334);
    EXPECT_EQ(At<UI32>(db[0], 8), 501u);
    EXPECT_EQ(At<SI16>(db[0], 12), 20);
    EXPECT_EQ(At<SI16>(db[0], 14), kScroll);
    EXPECT_EQ(At<SI16>(db[0], 16), 15);
    EXPECT_EQ(At<cltItem>(db[0], 20).GetMaxDurabilityBits(), 150u);
    EXPECT_EQ(Slot(15).GetMaxDurabilityBits(), 100u);  // the slot waits for the database
    EXPECT_EQ(items->GetItemStat(1, kScroll), 1);  // the use column
    // refused: a stale copy, another unique in the scroll slot, a target that is no object
    cltItem stale = Slot(15);
    // 90 against the slot's 100 is the one difference, enough to make the copy stale.
    stale.SetMaxDurabilityBits(90);
    EXPECT_TRUE(use(20, kScroll, 15, stale).empty());
    EXPECT_TRUE(use(20, kHerb, 15, Slot(15)).empty());
    Put(16, kHerb, 1);
    EXPECT_TRUE(use(20, kScroll, 16, Slot(16)).empty());
}
