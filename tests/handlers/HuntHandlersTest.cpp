// The hunting ground, post office, horse market and summon market answers: the village of the
// player's map, the parcels handed to the post office with their keys, and the horses and summons
// moved by slot.
#include "tests/handlers/HandlerFixture.h"

#include "NLib/Services.h"
#include "handlers/HuntHandlers.h"
#include "common/logic/StandInManagers.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/records/DialogIndexStructures.h"

namespace testsupport {
namespace {

// Sends the client hand-built answers about hunting, parcels, horses and summons and checks the
// managers and the player's record they change. The player's map lies in village 3, and answers
// for village 4 serve as the ones to be ignored. Parcels also need the post office window to be
// open, so those tests create it at a chosen moment. Market tests follow an order and its animal
// together, since an answer may change one and leave the other.
class Hunt : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        hunt = client->Install(MainManagerMember<cltHuntManager>(), new cltHuntManager(cm, PROGRAMMODE_CLIENT, 6, ""));
        post = client->Install(MainManagerMember<cltPostOfficeManager>(),
                               new cltPostOfficeManager(cm, PROGRAMMODE_CLIENT, 7, ""));
        horses = client->Install(MainManagerMember<cltHorseMarketManager>(),
                                 new cltHorseMarketManager(cm, PROGRAMMODE_CLIENT, 9, ""));
        summons = client->Install(MainManagerMember<cltSummonMarketManager>(),
                                  new cltSummonMarketManager(cm, PROGRAMMODE_CLIENT, 11, ""));
        map->siVillageUnique = 3;
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Writes one row with the same text in all five language columns, so the results do not
        // depend on the language.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // These formats shape the parcel lines checked below: "Pearl" and 2 give "Pearl x2", and
        // #money# is replaced by the amount.
        text(1723, "%s x%d");
        text(1724, "%s %s");
        text(5382, "(letter)");
        text(1739, "#money# paid");
        WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        AddItem(500, "Pearl");
        // The window's class has to be registered before a test can create it.
        RegisterPanel(DLG_POSTOFFICE);
        // the dialog rules ask the client core
        SetService<cltClientCore>(client.get());
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The service is withdrawn while the client still exists, before the base class tears
        // down.
        ClearService<cltClientCore>(client.get());
        HandlerFixture::TearDown();
    }
    // The stated count and the number of entries written are separate, so that a body can promise
    // more than it holds. With present 0 just the header is built, and the caller appends its own
    // entries.
    static MsgBuilder ItemParcels(SI32 village, UI16 count, SI32 present) {
        MsgBuilder m(GAMEMSG_RESPONSE_POSTOFFICE_ITEMLIST);
        m.I32(village).U16(count).Zeros(2);
        for (SI32 i = 0; i < present; ++i) {
            cltItem item;
            item.siUnique = 500;
            item.siItemNum = 2;
            m.I32(i + 1).Zeros(4).Text("Bob", 20).Raw(&item, sizeof item).I32(77);
        }
        return m;
    }
    SI32 Listed() const {
        SI32 n = 0;
        // An entry with key 0 is empty; the comparison adds 1 for a used one.
        for (const auto& e : post->clEntry) n += e.siKey != 0;
        return n;
    }
    cltHuntManager* hunt = nullptr;
    cltPostOfficeManager* post = nullptr;
    cltHorseMarketManager* horses = nullptr;
    cltSummonMarketManager* summons = nullptr;
};

TEST_F(Hunt, MonsterStockingChangesOnlyForTheMapsVillage) {
    // Set by hand, because no list answer is sent in this test.
    hunt->bListLoaded = true;
    // Village 4 goes first, while the stocking and the flag are still untouched; after the
    // accepted message the flag could no longer prove anything.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HUNT_SETMONSTER).I32(4).I16(2).Zeros(2).I16(30).Zeros(2).I16(5).I16(9));
    EXPECT_EQ(hunt->siMonster[2][0], 0);
    EXPECT_FALSE(hunt->bChanged);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HUNT_SETMONSTER).I32(3).I16(2).Zeros(2).I16(30).Zeros(2).I16(5).I16(9));
    EXPECT_EQ(hunt->siMonster[2][0], 30);
    EXPECT_EQ(hunt->siMonster[2][2], 9);
    EXPECT_TRUE(hunt->bChanged);
}

TEST_F(Hunt, ParcelsBeyondTheBodyAreNotReadAndTheBoxHoldsThirty) {
    client->CreateInterface(DLG_POSTOFFICE, false);
    ASSERT_TRUE(client->HasDialog(DLG_POSTOFFICE));
    Dispatch(ItemParcels(3, 40, 35));  // 40 stated, 35 present
    // Two limits apply: the body ends after 35 of the 40 stated parcels, and the box takes 30 of
    // those.
    EXPECT_EQ(Listed(), 30);
    EXPECT_STREQ(post->clEntry[0].szText, "Pearl x2");
    EXPECT_STREQ(post->clEntry[0].szSender, "Bob");
    EXPECT_EQ(post->clEntry[0].siDate, 77);
    EXPECT_TRUE(post->bReceived[0]);
    // Neither the short body nor the full box counts as an error.
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(Hunt, ParcelKindsKeyTheirIdsApartAndNeedTheOpenBox) {
    // The letter, the money and the item parcel all carry id 5, so they would collide if the id
    // alone were the key.
    auto letter = [] {
        MsgBuilder m(GAMEMSG_RESPONSE_POSTOFFICE_MSGLIST);
        m.I32(3).U16(1).Zeros(2).I32(5).Zeros(4).Text("Ann", 20).Text("hello", 128).I32(1);
        return m;
    };
    auto money = [] {
        MsgBuilder m(GAMEMSG_RESPONSE_POSTOFFICE_MONEYLIST);
        // The 4 zero bytes after the name bring the offset from 36 to 40, which puts the 64-bit
        // amount on a multiple of 8.
        m.I32(3).U16(1).Zeros(2).I32(5).Zeros(4).Text("Cid", 20).Zeros(4).I64(1234567).I32(2).Zeros(4);
        return m;
    };
    // closed: nothing listed, and another village's list is not handed on
    Dispatch(letter());
    EXPECT_EQ(Listed(), 0);
    client->CreateInterface(DLG_POSTOFFICE, false);
    // The window is open now, so it is the village that keeps this parcel out.
    Dispatch(ItemParcels(4, 1, 1));
    EXPECT_EQ(Listed(), 0);

    // The helper numbers its parcels from 1, so the entry with id 5 is appended by hand to an
    // empty list that states one parcel.
    MsgBuilder item = ItemParcels(3, 1, 0);
    cltItem pearl;
    pearl.siUnique = 500;
    item.I32(5).Zeros(4).Text("Bob", 20).Raw(&pearl, sizeof pearl).I32(0);
    Dispatch(item);
    Dispatch(letter());
    Dispatch(money());
    ASSERT_EQ(Listed(), 3);
    // The kind sits above the low 16 bits: item 1, letter 2, money 3. Id 5 thus gives 0x10005,
    // 0x20005 and 0x30005.
    EXPECT_EQ(post->clEntry[0].siKey, 0x10005);
    EXPECT_EQ(post->clEntry[1].siKey, 0x20005);
    EXPECT_EQ(post->clEntry[2].siKey, 0x30005);
    EXPECT_STREQ(post->clEntry[1].szText, "hello (letter)");
    EXPECT_STREQ(post->clEntry[2].szText, "1,234,567 paid");
}

TEST_F(Hunt, HorseSlotsOutsideTheFiveChangeNoHorse) {
    Person().clHorseInfo.clHorse[0].siHorseType = 3;
    horses->clMyOrder.siValue[0] = 9;
    cltHorse bought;
    bought.siHorseType = 7;
    // Slot 5 is one past the last horse. The order is still emptied, but the returned horse is
    // stored nowhere.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HORSEMARKET_BACK).I16(5).Zeros(2).Raw(&bought, sizeof bought));
    EXPECT_EQ(horses->clMyOrder.siValue[0], 0);
    for (const cltHorse& h : Person().clHorseInfo.clHorse) EXPECT_NE(h.siHorseType, 7);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HORSEMARKET_BACK).I16(4).Zeros(2).Raw(&bought, sizeof bought));
    EXPECT_EQ(Person().clHorseInfo.clHorse[4].siHorseType, 7);

    MsgBuilder sell(GAMEMSG_RESPONSE_HORSEMARKET_SELL);
    // The own slot is 0 and the order's key 11; the horse record starts at byte 28.
    sell.I16(0).Zeros(6).I32(11).Zeros(16).Raw(&bought, sizeof bought);
    Dispatch(sell);
    EXPECT_EQ(Person().clHorseInfo.clHorse[0].siHorseType, 0);
    EXPECT_EQ(horses->clMyOrder.siValue[0], 11);
    // The order takes the horse from the message, type 7, and not the type 3 that stood in the
    // slot.
    EXPECT_EQ(horses->clMyOrder.clHorse.siHorseType, 7);
}

TEST_F(Hunt, ASoldSummonIsClearedOnlyForSlotsZeroToTwo) {
    for (SI32 i = 0; i < 3; ++i) Person().clSummonInfo.clSummon[i].siKind = 10;
    // The slot word lies at byte 40, after the key and 36 other bytes.
    auto sold = [](UI16 slotWord, SI32 key) {
        MsgBuilder m(GAMEMSG_RESPONSE_SUMMONMARKET_SELL);
        m.I32(key).Zeros(36).U16(slotWord).Zeros(78);
        return m;
    };
    // The low bits alone would name slot 1. The word has to be compared whole, so 0x8001 is
    // outside 0..2 and no summon is cleared, yet the order is stored.
    Dispatch(sold(0x8001, 21));  // bit 15 set
    for (SI32 i = 0; i < 3; ++i) EXPECT_EQ(Person().clSummonInfo.clSummon[i].siKind, 10);
    EXPECT_EQ(cltSummonOrders::KeyOf(summons->uiMyOrder[0]), 21);
    Dispatch(sold(1, 22));
    EXPECT_EQ(Person().clSummonInfo.clSummon[1].siKind, 0);
    // Order 0 still holds key 21, so key 22 goes to the next place.
    EXPECT_EQ(cltSummonOrders::KeyOf(summons->uiMyOrder[1]), 22);

    // cancelled: the order of the key emptied, the summon back in its slot
    sSummon back;
    back.siKind = 12;
    MsgBuilder cancel(GAMEMSG_RESPONSE_SUMMONMARKET_CANCEL);
    std::vector<UI8> record(sizeof back);
    std::memcpy(record.data(), &back, sizeof back);
    // The record begins at byte 8 of the body, so byte 24 of the body is byte 16 of the record. It
    // is set after the copy, which would otherwise overwrite it.
    record[16] = 1;  // the slot word at 24 lies inside the record's bytes
    record[17] = 0;
    cancel.I32(22).Zeros(4).Raw(record.data(), record.size());
    Dispatch(cancel);
    EXPECT_EQ(cltSummonOrders::KeyOf(summons->uiMyOrder[1]), 0);
    EXPECT_EQ(Person().clSummonInfo.clSummon[1].siKind, 12);
}

}  // namespace
}  // namespace testsupport
