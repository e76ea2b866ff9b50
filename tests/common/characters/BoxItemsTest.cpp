// The boxes: the slots the new items take, the request that swaps them for the box (golden bytes),
// the paired boxes' hero kinds, the prize wheel and the uses that end with nothing sent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/characters/BoxContents.h"
#include "common/items/cltItemInfo.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "platform/Random.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

constexpr SI32 kPersonId = 100;
constexpr SI32 kFiller = 9000;
using Bytes = std::vector<UI8>;

class BoxItemsTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        RecordGifts({kFiller, 23695, 23395, 23392, 23692, 23390, 23690});
        items = testsupport::AddGiftItems(main.get(), {13300, 13304, 13306, 13334, 13339, 13342}, ITEMTYPE_BOX);
        for (SI32 u : {13300, 13304, 13306, 13334, 13339, 13342}) items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_CANUSEITEM;
        main->CurrentClock = 50000;
        PlaceHero(KIND_HERO);
    }
    void PlaceHero(SI32 kind) {
        if (owned.empty()) AddOwnSlot(1);
        Place(1, 1, kind, 10, 10, nullptr, 0, kPersonId);
        hero = Server(1);
        hero->SetLife(100);
        platform::TakeRecordedErrors();
    }
    // Fills the person's own section but for `empty` slots (the last ones).
    void LeaveEmpty(SI32 empty) {
        cltItem* inv = hero->GetPersonInfo()->clCharItem.clItem;
        for (SI32 s = 0; s < MAX_INVITEM_PER_PERSON; ++s)
            inv[PERSONITEM_INV0 + s] = s < MAX_INVITEM_PER_PERSON - empty ? OneItem(kFiller) : cltItem{};
    }
    SI32 Locks() const {
        SI32 n = 0;
        for (SI32 s = 0; s < MAX_ITEM_PER_PERSON; ++s) n += hero->GetSlotValue(s) != 0;
        return n;
    }

    cltItemManager* items = nullptr;
    cltCharServer* hero = nullptr;
};

}  // namespace

TEST_F(BoxItemsTest, ATwoItemBoxTakesTwoLockedSlotsInOneRequest) {
    LeaveEmpty(1);
    EXPECT_FALSE(hero->UseItem(OneItem(13300), 40));
    EXPECT_TRUE(dbSent.empty());
    EXPECT_EQ(Locks(), 0);

    LeaveEmpty(2);
    EXPECT_FALSE(hero->UseItem(OneItem(13300), 40));  // the answer takes the box, not the caller
    const auto sent = DBOfType(DBMSG_REQUEST_OPENBOXITEM);
    ASSERT_EQ(sent.size(), 1u);
    // golden bytes: the box at slot 40 turns into 23695 at slot 33 and 23395 at slot 34
    Bytes golden(368, 0);
    auto put16 = [&](size_t at, UI16 v) { golden[at] = static_cast<UI8>(v), golden[at + 1] = static_cast<UI8>(v >> 8); };
    put16(0, 368);
    put16(3, 363);
    put16(8, kPersonId);
    put16(12, 40);
    put16(16, 13300), put16(18, 1);
    put16(188, 33);
    put16(192, 23695), put16(194, 1);
    golden[276] = 1;  // not an object item
    put16(278, 34);
    put16(280, 23395), put16(282, 1);
    golden[365] = 1;
    EXPECT_EQ(sent[0], golden);
    EXPECT_NE(hero->GetSlotValue(33), 0);
    EXPECT_NE(hero->GetSlotValue(34), 0);
}

TEST_F(BoxItemsTest, APairedBoxFollowsTheHeroKindUnderTheSwitch) {
    struct Case {
        SI32 kind;
        bool pairSwitch;
        std::vector<int> rolls;
        SI32 first, second;  // 0: nothing made
    };
    const Case cases[] = {
        {KIND_BOMB, true, {}, 23392, 23692},   // kind 5
        {KIND_DOG, true, {}, 23390, 23690},    // kind 6
        {KIND_HERO, true, {}, 0, 0},           // kind 1: no pair
        {KIND_HERO, false, {0}, 23692, 23392},  // without the switch a coin picks, this box's halves swapped
        {KIND_HERO, false, {1}, 23690, 23390},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceHero(c.kind);
        main->SetCountrySwitch(Switch_GachaAvatarCorrect, c.pairSwitch);
        dbSent.clear();
        platform::ScriptGameRand(c.rolls);
        EXPECT_FALSE(hero->UseItem(OneItem(13306), 40));
        const auto sent = DBOfType(DBMSG_REQUEST_OPENBOXITEM);
        ASSERT_EQ(sent.size(), c.first ? 1u : 0u);
        if (!c.first) {
            EXPECT_EQ(Locks(), 0);
            continue;
        }
        sDBRequest_OpenBoxItem r(0, 0, cltItem{});
        std::memcpy(static_cast<void*>(&r), sent[0].data(), sizeof r);
        EXPECT_EQ(r.clItem1.siUnique, c.first);
        EXPECT_EQ(r.clItem2.siUnique, c.second);
    }
}

TEST_F(BoxItemsTest, ThePrizeWheelIsUsedAtOnceAndAsksForItsValues) {
    OwnClient& client = Client(1);
    EXPECT_TRUE(hero->UseItem(OneItem(13339), 40));
    const auto& got = client.All();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 781u);
    EXPECT_EQ(GetPacketType(got[0].data()), GAMEMSG_RESPONSE_ROULETTEBOXLIST);
    sMsgRouletteBoxList list{};
    std::memcpy(&list, got[0].data() + kPacketHeaderSize, sizeof list);
    EXPECT_EQ(list.siCount, 48);
    EXPECT_EQ(list.siBoxUnique, 13339);
    EXPECT_EQ(std::memcmp(list.clPrize, boxcontent::kWheel2, sizeof list.clPrize), 0);
    const auto asked = DBOfType(DBMSG_REQUEST_ITEMUSEVALUES);
    ASSERT_EQ(asked.size(), 1u);
    sDBRequest_ItemUseValues r(0, 0, 0);
    std::memcpy(&r, asked[0].data(), sizeof r);
    EXPECT_EQ(asked[0].size(), 20u);
    EXPECT_EQ((std::vector<SI32>{r.siPersonID, r.siCharID, r.siBoxUnique}), (std::vector<SI32>{kPersonId, 1, 13339}));
    EXPECT_EQ(hero->clCalls.back().rfind("UpdateTimedRecord 47", 0), 0u);

    // with no empty slot the wheel does not start
    LeaveEmpty(0);
    client.clear();
    EXPECT_FALSE(hero->UseItem(OneItem(13334), 40));
    EXPECT_TRUE(client.All().empty());
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_ITEMUSEVALUES).size(), 1u);
}

TEST_F(BoxItemsTest, UsesThatMakeNothingSendNothingAndLockNothing) {
    // none of 13304's uniques is known, so its draw is empty
    EXPECT_FALSE(hero->UseItem(OneItem(13304), 40));
    // 13342's rows name uniques the item manager cannot make
    EXPECT_FALSE(hero->UseItem(OneItem(13342), 40));
    // a box unique without contents
    testsupport::AddGiftItems(main.get(), {13399}, ITEMTYPE_BOX)->GetItemInfo(13399)->uiAtb |= ITEMINFOATB_CANUSEITEM;
    EXPECT_FALSE(hero->UseItem(OneItem(13399), 40));
    EXPECT_TRUE(dbSent.empty());
    EXPECT_EQ(Locks(), 0);
}
