// The server character's items: gifts (a pile grown in memory against a request for a locked slot),
// the pending item changes and their batches, the slot locks, and the item-use frame with food.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/NotBuilt.h"
#include "NLib/NTextMgr.h"
#include "common/items/cltItemInfo.h"
#include "common/protocol/DbMsg0100Buf.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1500Gathering.h"
#include "common/protocol/Msg7200Making.h"
#include "NLib/CountrySwitches.h"
#include "platform/Paths.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/FakeSocialQueries.h"

using namespace chartest;

namespace {

constexpr SI32 kPersonId = 100;
constexpr SI32 kEtc = 6000;     // a type whose piles grow in memory
constexpr SI32 kTicket = 6100;  // piles, but every gift goes to the database
constexpr SI32 kPaper = 6200;   // an object: never piles
constexpr SI32 kFood = 3000;
constexpr SI32 kCrystal = 3100;
constexpr SI32 kMineral = 3200;

using Bytes = std::vector<UI8>;

// A server with one hero: character id 1, person id 100, at 10,10 with life 100, and an item table
// with at least one unique for each type tested. Requests to the database gather in dbSent and
// messages to the player in Client(1), where the tests read what a gift or a use caused. No
// database answers here, so a request stays pending, with the lock on its slot, until the test
// itself changes that.
class ItemGiftsTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        RecordGifts({kEtc});
        items = MainManager<cltItemManager>(main.get());
        testsupport::AddGiftItems(main.get(), {kTicket}, ITEMTYPE_TICKET);
        testsupport::AddGiftItems(main.get(), {kPaper}, ITEMTYPE_PAPER);
        testsupport::AddGiftItems(main.get(), {kFood, 3730, 3860, 3875, 3926, 7850}, ITEMTYPE_FOOD);
        testsupport::AddGiftItems(main.get(), {kCrystal}, ITEMTYPE_CRYSTAL);
        testsupport::AddGiftItems(main.get(), {kMineral}, ITEMTYPE_MINERAL);
        // The ticket and the paper stay without the attribute, and the ticket later serves as the
        // item that cannot be used. The mineral gets it, so that its use is refused for its type
        // and not for a missing attribute.
        for (SI32 u : {kFood, 3730, 3860, 3875, 3926, 7850, kCrystal, kMineral})
            items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_CANUSEITEM;
        // A slot lock stores this clock and 0 means unlocked, so the clock must not be 0. The
        // 50000 comes back below as a lock's value and as the fishing clock.
        main->CurrentClock = 50000;
        AddOwnSlot(1);
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        hero = Server(1);
        hero->SetName("Hero");
        hero->SetLife(100);
        hero->GetPersonInfo()->clIP.clCommon.siLevel = 30;
        platform::TakeRecordedErrors();
    }
    static cltItem Item(SI32 unique, SI32 count) {
        cltItem item;
        item.InitUnique(unique);
        item.SetItemNum(count);
        return item;
    }
    cltItem& Slot(SI32 slot) { return hero->GetPersonInfo()->clCharItem.clItem[slot]; }
    // Stops before the horse's first slot. The horse's section stays empty, which lets a test see
    // whether it is offered once the own section is full.
    void FillOwnSection(SI32 unique) {
        for (SI32 s = PERSONITEM_INV0; s < PERSONITEM_HORSE0; ++s) Slot(s) = Item(unique, 1);
    }
    // The database requests of a type sent so far.
    std::vector<Bytes> Sent(UI16 type) const {
        // The requests are copied in the order they were sent, so the result stays valid after
        // dbSent is cleared.
        std::vector<Bytes> out;
        for (const Bytes& b : dbSent)
            if (GetPacketType(b.data()) == type) out.push_back(b);
        return out;
    }
    // A request's head: size, type and the character id.
    static Bytes Head(UI16 size, UI16 type, UI16 charId) {
        // The low byte comes first: type 300 is 0x012C, so byte 3 gets 0x2C and byte 4 gets 1.
        // Only one byte of the character id is written, enough for ids up to 255. All other bytes
        // stay 0, so comparing a whole request also checks the fields that a test does not set.
        Bytes b(size, 0);
        b[0] = static_cast<UI8>(size), b[1] = static_cast<UI8>(size >> 8);
        b[3] = static_cast<UI8>(type), b[4] = static_cast<UI8>(type >> 8);
        b[6] = static_cast<UI8>(charId);
        return b;
    }
    // T sets how many bytes are written, so the calls name it: a plain int constant would write 4
    // bytes over a field of 2 and its neighbour. The offset plus that width has to lie inside b.
    template <class T>
    static void Put(Bytes& b, size_t at, T v) {
        std::memcpy(&b[at], &v, sizeof v);
    }
    // Compares the whole text of a recorded call, so a call with the right name but another value
    // is not counted.
    size_t CallCount(const std::string& line) const {
        size_t n = 0;
        for (const std::string& c : hero->clCalls) n += c == line;
        return n;
    }

    cltItemManager* items = nullptr;
    cltCharServer* hero = nullptr;
};

// ---- gifts ----

TEST_F(ItemGiftsTest, APileOfAnInMemoryTypeGrowsAtOnceAndTellsTheClient) {
    OwnClient& client = Client(1);
    Slot(20) = Item(kEtc, 5);
    hero->siQuestCountOverride = 7;
    cltItem gift = Item(kEtc, 3);
    SI32 full = 0;
    EXPECT_TRUE(hero->GiveItem(items, gift, 1, &full));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_INPUTITEMTOPERSON).empty());
    EXPECT_EQ(Slot(20).siItemNum, 8);
    // No request is on its way, so the slot needs no lock. The growth waits as a pending change
    // until the next flush.
    EXPECT_EQ(hero->GetSlotValue(20), 0);
    const sItemChange& pending = hero->GetItemChanges().clEntry[0];
    EXPECT_EQ(pending.siUnique, kEtc);
    EXPECT_EQ(pending.siChange, 3);
    EXPECT_EQ(pending.siPos, 20);
    // without a price entry the client still hears of the pile, the price halves 0
    ASSERT_EQ(client.All().size(), 1u);
    const Bytes& msg = client.All()[0];
    // A header of 5 bytes and a body of 104, the part that FromBody is given.
    ASSERT_EQ(msg.size(), 109u);
    EXPECT_EQ(GetPacketType(msg.data()), kMsgPersonItemChange);
    sPersonItemChange change;
    ASSERT_TRUE(change.FromBody(msg.data() + 5, 104));
    EXPECT_EQ(change.siPos, 20);
    EXPECT_EQ(change.siReason, 3);
    EXPECT_EQ(change.siAmount, 3);
    EXPECT_EQ(change.clItem.siItemNum, 8);
    EXPECT_EQ(change.siPrice, 0);
    EXPECT_EQ(CallCount("UpdateTimedRecord 118 6000 7"), 1u);  // the game master's count replaces 3
}

TEST_F(ItemGiftsTest, ABattleRewardGrownInMemoryTellsTheParty) {
    testsupport::FakePartyQueries parties;
    std::vector<std::string> told;
    parties.RecordItemGets(told);
    Slot(20) = Item(kEtc, 5);
    // Two reasons by two party indexes make four gifts of 3 onto the same pile, and exactly one of
    // them may be told. Party index 0 therefore stays silent for both reasons, and party 4 hears
    // of one reason only.
    for (const SI32 reason : {7, 1}) {
        for (const SI16 party : {SI16(0), SI16(4)}) {
            hero->siPartyIndex = party;
            cltItem gift = Item(kEtc, 3);
            EXPECT_TRUE(hero->GiveItem(items, gift, reason, nullptr));
        }
    }
    EXPECT_EQ(told, std::vector<std::string>{"4 1 6000x3"});
}

TEST_F(ItemGiftsTest, AGiftOfAnotherTypeGoesToTheDatabaseIntoTheLockedPile) {
    Slot(20) = Item(kTicket, 5);
    cltItem gift = Item(kTicket, 3);
    EXPECT_TRUE(hero->GiveItem(items, gift, 7, nullptr));
    EXPECT_EQ(Slot(20).siItemNum, 5);  // the answer fills it
    // The lock's value is the clock at the moment of the request.
    EXPECT_EQ(hero->GetSlotValue(20), 50000);
    const std::vector<Bytes> sent = Sent(DBMSG_REQUEST_INPUTITEMTOPERSON);
    ASSERT_EQ(sent.size(), 1u);
    // The layout is written out by hand: person id at 8, slot at 12, reason at 14, the pile flag
    // at 16, then the item with its unique at 20 and its count at 22. A field that moves in the
    // request structure fails here.
    Bytes expected = Head(112, 300, 1);
    Put<SI32>(expected, 8, kPersonId);
    Put<SI16>(expected, 12, 20);
    Put<SI16>(expected, 14, 7);
    expected[16] = 1;  // can pile
    Put<SI16>(expected, 20, kTicket);
    Put<SI16>(expected, 22, 3);
    EXPECT_EQ(sent[0], expected);
}

// A pile holds at most 10,000. 9,990 + 10 just fits, so the request names slot 20; 9,995 + 10
// would be 10,005, so the whole gift goes to slot 15 and is not split between the two.
TEST_F(ItemGiftsTest, PlacesAndCountsOfAGift) {
    struct Case {
        const char* what;
        SI32 unique, count, pileCount;  // pileCount: what slot 20 holds of the unique first, 0 none
        SI32 slot, sentCount;
    } cases[] = {
        {"an object given 5 arrives as 1", kPaper, 5, 0, 15, 1},
        {"a pile of 9,995 plus 10 takes an empty slot", kTicket, 10, 9995, 15, 10},
        {"a pile of 9,990 plus 10 is grown", kTicket, 10, 9990, 20, 10},
    };
    for (const Case& c : cases) {
        // Placing the hero anew drops the last case's slot lock. Without it slot 15, locked by the
        // first gift, could not be offered again in the second case.
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        dbSent.clear();
        if (c.pileCount) Slot(20) = Item(c.unique, c.pileCount);
        cltItem gift = Item(c.unique, c.count);
        EXPECT_TRUE(hero->GiveItem(items, gift, 7, nullptr)) << c.what;
        const std::vector<Bytes> sent = Sent(DBMSG_REQUEST_INPUTITEMTOPERSON);
        ASSERT_EQ(sent.size(), 1u) << c.what;
        // The constructor's values do not matter, as the copy below overwrites the whole object
        // with the sent bytes. The cast to void pointer there tells the compiler that writing raw
        // bytes over a class object is intended.
        sDBRequest_InputItemToPerson r(0, 0, 0, 0, false, cltItem{}, false);
        std::memcpy(static_cast<void*>(&r), sent[0].data(), sizeof r);
        EXPECT_EQ(r.siItemPos, c.slot) << c.what;
        EXPECT_EQ(r.clItem.siItemNum, c.sentCount) << c.what;
    }
}

TEST_F(ItemGiftsTest, AFullInventoryRefusesAndRaisesTheFullFlag) {
    // Paper in each own slot leaves neither an empty slot nor a pile of the gift's unique to grow,
    // and without a horse there is no other section to turn to.
    FillOwnSection(kPaper);
    cltItem gift = Item(kEtc, 1);
    SI32 full = 0;
    EXPECT_FALSE(hero->GiveItem(items, gift, 7, &full));
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(dbSent.empty());
    // The answers differ: 2 for no room, 0 when there is nothing to give or the item cannot be
    // made, and 1, seen in a later test, for a gift that went through.
    EXPECT_EQ(hero->GiveRandItem(kEtc, 1, 7, 0), 2);
    EXPECT_EQ(hero->GiveRandItem(kEtc, 0, 7, 0), 0);
    EXPECT_EQ(hero->GiveRandItem(99, 1, 7, 0), 0);  // unknown: the making fails
    EXPECT_TRUE(dbSent.empty());
}

TEST_F(ItemGiftsTest, ReasonsTwelveAndSeventeenAnnounceAndLogEvenWhenTheGiftFails) {
    // The log file lies below Config, so the directory has to exist before the first line is
    // written.
    dir.MakeDir("Config");
    main->Install(MainManagerMember<cltLog>(), new cltLog());
    g_clTextMgr.Init();
    const std::string texts = testsupport::TableBytes("2815\tBig %s got %s x%d (%d)\n5299\tRare %s got %s x%d (%d)\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    OwnClient& client = Client(1);
    cltItem gift = Item(kEtc, 2);
    // Reason 17 takes text 5299 and reason 12 takes text 2815. The number in brackets is the
    // gift's result, 1 here and 0 for the refused one after it; reason 13 is refused as well but
    // announces nothing.
    EXPECT_TRUE(hero->GiveItem(items, gift, 17, nullptr));
    FillOwnSection(kPaper);
    cltItem second = Item(kEtc, 1);
    EXPECT_FALSE(hero->GiveItem(items, second, 12, nullptr));
    cltItem plain = Item(kEtc, 1);
    EXPECT_FALSE(hero->GiveItem(items, plain, 13, nullptr));
    std::vector<UI16> types;
    for (const Bytes& m : client.All()) types.push_back(GetPacketType(m.data()));
    EXPECT_EQ(types, (std::vector<UI16>{138, 138}));
    std::vector<std::string> lines;
    std::ifstream in(platform::ResolvePath("Config\\BigItem.log"));
    // Cuts each line at the first separator, so that only the announced text is compared and not
    // what the log writes behind it.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find(" \t ")));
    EXPECT_EQ(lines, (std::vector<std::string>{"Rare Hero got Gift x2 (1)", "Big Hero got Gift x1 (0)"}));
    // The text manager is global, so the texts loaded here would otherwise still be there for the
    // next test.
    g_clTextMgr.Init();
}

TEST_F(ItemGiftsTest, AGiftMadeAtRandomKeepsOrClearsItsMark) {
    // The mark is the top seven bits, 25 to 31, all set here; 0x155 stands in the bits below.
    // Reason 28 has to replace the whole word by a mark of 1, while reason 5 clears the mark and
    // keeps 0x155.
    items->GetItemInfo(kEtc)->clItem.uiDurabilityWord = 0x7Fu << 25 | 0x155;
    for (const SI32 reason : {28, 5}) {
        dbSent.clear();
        // There is no pile to grow yet, so even this in-memory type goes to the database. The
        // first round leaves its slot locked and the second has to take another, which is why the
        // lock is looked up by the slot in the request.
        EXPECT_EQ(hero->GiveRandItem(kEtc, 20000, reason, 0), 1);
        const std::vector<Bytes> sent = Sent(DBMSG_REQUEST_INPUTITEMTOPERSON);
        ASSERT_EQ(sent.size(), 1u);
        sDBRequest_InputItemToPerson r(0, 0, 0, 0, false, cltItem{}, false);
        std::memcpy(static_cast<void*>(&r), sent[0].data(), sizeof r);
        EXPECT_EQ(r.clItem.siItemNum, 10000) << reason;  // the count stops at a pile's most
        EXPECT_EQ(r.siInputReason, reason);
        // 28: only the unique, the count and the plain mark; others keep the item without a mark
        EXPECT_EQ(r.clItem.uiDurabilityWord, reason == 28 ? 1u << 25 : 0x155u) << reason;
        EXPECT_NE(hero->GetSlotValue(r.siItemPos), 0);
    }
}

TEST_F(ItemGiftsTest, CanTakeTwoItemsCountsTheEmptySlotsItNeeds) {
    struct Case {
        const char* what;
        SI32 empty;        // empty slots of the own section
        bool heldA, heldB;  // a pile of the item lies in the inventory
        bool can;
    } cases[] = {
        {"both held, no empty slot", 0, true, true, true},
        {"neither held, one empty slot", 1, false, false, false},
        {"neither held, two empty slots", 2, false, false, true},
        {"one held, one empty slot", 1, true, false, true},
        {"one held, no empty slot", 0, true, false, false},
    };
    for (const Case& c : cases) {
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        FillOwnSection(kPaper);
        SI32 s = PERSONITEM_INV0;
        // The empty slots come first and the held piles follow: with one empty slot and kEtc held,
        // the first own slot is empty, the second holds the pile and the rest is paper. The paper
        // never helps, as it does not pile and matches neither item.
        for (SI32 i = 0; i < c.empty; ++i) Slot(s++).Init();
        if (c.heldA) Slot(s++) = Item(kEtc, 1);
        if (c.heldB) Slot(s++) = Item(kTicket, 1);
        EXPECT_EQ(hero->CanTakeTwoItems(Item(kEtc, 1), Item(kTicket, 1)), c.can) << c.what;
    }
}

// ---- pending changes ----

TEST_F(ItemGiftsTest, RepeatedChangesOfASlotMergeAndFlushAsOneUse) {
    Slot(20) = Item(kEtc, 9);
    EXPECT_TRUE(hero->AddItemChange(kEtc, -1, 20));
    // The two changes share one entry: -1 and -2 give -3, which leaves as a single request.
    EXPECT_TRUE(hero->AddItemChange(kEtc, -2, -1));  // any slot of the unique: resolved to 20
    EXPECT_TRUE(hero->AddItemChange(kTicket, 4, 21));
    EXPECT_TRUE(hero->AddItemChange(kTicket, -4, 21));  // sums to 0: nothing to send
    hero->FlushItemChanges();
    EXPECT_FALSE(hero->GetItemChanges().HasEntries());
    ASSERT_EQ(dbSent.size(), 1u);
    // A use request has 104 bytes, with the unique at 16 and the count at 18. The count is sent as
    // a positive 3, because the request's type already says that items are taken away.
    Bytes expected = Head(104, 308, 1);
    Put<SI32>(expected, 8, kPersonId);
    Put<SI16>(expected, 12, 20);
    Put<SI16>(expected, 16, kEtc);
    Put<SI16>(expected, 18, 3);
    EXPECT_EQ(dbSent[0], expected);
}

TEST_F(ItemGiftsTest, AnAdditionFlushesAsAnInputAndAUseRemembersItsSlot) {
    Slot(20) = Item(kEtc, 1);
    // Slot -1 is resolved when the change is added, while the pile still lies in slot 20. Resolved
    // at the flush, it would find nothing, because the slot is empty by then.
    EXPECT_TRUE(hero->AddItemChange(kEtc, -1, -1));
    Slot(20).Init();  // the item has left before the flush
    EXPECT_TRUE(hero->AddItemChange(kTicket, 2, 22));
    hero->FlushItemChanges();
    ASSERT_EQ(dbSent.size(), 2u);
    EXPECT_EQ(GetPacketType(dbSent[0].data()), 308);
    SI16 slot = 0;
    std::memcpy(&slot, &dbSent[0][12], 2);
    EXPECT_EQ(slot, 20);
    Bytes expected = Head(112, 300, 1);
    Put<SI32>(expected, 8, kPersonId);
    Put<SI16>(expected, 12, 22);
    // The pile flag is set as for a gift, but the reason at byte 14 stays 0.
    expected[16] = 1;
    Put<SI16>(expected, 20, kTicket);
    Put<SI16>(expected, 22, 2);
    EXPECT_EQ(dbSent[1], expected);
}

TEST_F(ItemGiftsTest, TheHundredAndTwentyNinthChangeFlushesTheTableFirst) {
    std::vector<SI32> uniques;
    // 1000 to 1128 are 129 uniques, one more than the table holds. They all name slot 20, yet each
    // takes an entry of its own because the unique differs.
    for (SI32 u = 1000; u < 1129; ++u) uniques.push_back(u);
    for (SI32 u : uniques) testsupport::AddGiftItems(main.get(), {u});
    for (SI32 i = 0; i < 128; ++i) EXPECT_TRUE(hero->AddItemChange(uniques[i], 1, 20));
    EXPECT_TRUE(dbSent.empty());
    // The full table is sent first, one request for each of its 128 additions, and the new change
    // then starts the empty table at entry 0.
    EXPECT_TRUE(hero->AddItemChange(uniques[128], 1, 20));
    EXPECT_EQ(Sent(DBMSG_REQUEST_INPUTITEMTOPERSON).size(), 128u);
    EXPECT_EQ(hero->GetItemChanges().clEntry[0].siUnique, 1128);
}

TEST_F(ItemGiftsTest, AMonstersTableIsNeverFlushed) {
    if (!cm->GetChar(8500)) AddOwnSlot(8500);
    cltCharCommon* wolf = Place(8500, 8500, KIND_WOLF);
    cltCharServer* w = Server(8500);
    ASSERT_NE(wolf, nullptr);
    // One unique in 128 different slots fills the table, since entries merge only when the slot
    // matches too. A further slot finds no entry to join and none free, and where the hero's table
    // would be flushed, this one refuses the change.
    for (SI32 i = 0; i < 128; ++i) EXPECT_TRUE(w->AddItemChange(kEtc, 1, i));
    EXPECT_FALSE(w->AddItemChange(kEtc, 1, 200));  // full, and it stays full
    w->FlushItemChanges();
    EXPECT_TRUE(dbSent.empty());
    EXPECT_TRUE(w->GetItemChanges().HasEntries());
}

TEST_F(ItemGiftsTest, AmmunitionOfThePersonAndOfItsSummonsGoesOutInBatches) {
    sSummon* summon = hero->GetPersonInfo()->clSummonInfo.GetSummon(0);
    ASSERT_NE(summon, nullptr);
    // Only summon 0 gets an id. Place 1 stays without one, like a summon that was released while
    // its shot was still to be counted.
    summon->siSummonID = 77;
    cltItem arrows = Item(kEtc, 5);
    // The item is passed by reference and loses one at each call: the arrows go from 5 to 3. The
    // bullets go from 3 to 1, although only the shot of summon 0 is recorded for the database.
    hero->SpendAmmo(2, arrows);
    hero->SpendAmmo(2, arrows);
    cltItem bullets = Item(kTicket, 3);
    hero->SpendSummonAmmo(0, 4, bullets);
    hero->SpendSummonAmmo(1, 4, bullets);  // summon 1 was released: dropped
    EXPECT_EQ(arrows.siItemNum, 3);
    EXPECT_EQ(bullets.siItemNum, 1);
    hero->FlushPendingUpdates();
    EXPECT_FALSE(hero->GetAmmoChanges().HasEntries());
    EXPECT_FALSE(hero->GetSummonAmmoChanges().HasEntries());
    // The person's batch goes out before the summons' batch.
    ASSERT_EQ(dbSent.size(), 2u);
    Bytes use = Head(104, 308, 1);
    Put<SI32>(use, 8, kPersonId);
    Put<SI16>(use, 12, 2);
    Put<SI16>(use, 16, kEtc);
    Put<SI16>(use, 18, 2);
    EXPECT_EQ(dbSent[0], use);
    // The summon's id 77 follows the person id, which moves the slot to 16, the unique to 20 and
    // the count to 22. The count is 1, as the second shot was dropped.
    Bytes summonUse = Head(108, 381, 1);
    Put<SI32>(summonUse, 8, kPersonId);
    Put<SI32>(summonUse, 12, 77);
    Put<SI16>(summonUse, 16, 4);
    Put<SI16>(summonUse, 20, kTicket);
    Put<SI16>(summonUse, 22, 1);
    Put<SI16>(summonUse, 104, 1);
    EXPECT_EQ(dbSent[1], summonUse);
}

TEST_F(ItemGiftsTest, ALockStaysTenSecondsAndIsClearedByTheNextPassAfter) {
    hero->SetSlotValue(20, static_cast<SI32>(main->CurrentClock));
    hero->SetSlotValue(80, 5);  // outside the slots: ignored
    // At 60000 the lock of 50000 is exactly 10000 old and is kept; the single tick added further
    // down makes it 10001 and lets the next pass clear it.
    main->CurrentClock += 10000;
    hero->ExpireSlotLocks();
    EXPECT_NE(hero->GetSlotValue(20), 0);
    // a locked slot is never offered as empty
    EXPECT_EQ(hero->FindItemPlace(Item(kPaper, 1), INVSECTION_ALL), 15);
    // Any value other than 0 locks a slot, so the search moves on from 15 to 16.
    hero->SetSlotValue(15, 1);
    EXPECT_EQ(hero->FindItemPlace(Item(kPaper, 1), INVSECTION_ALL), 16);
    main->CurrentClock += 1;
    hero->ExpireSlotLocks();
    EXPECT_EQ(hero->GetSlotValue(20), 0);
}

// Ten items placed at once: each its own slot, a locked slot never offered, the horse's section
// when the own one is full and a horse is kept, nothing when no section takes them all.
TEST_F(ItemGiftsTest, ManyItemsFindTheirPlacesTogether) {
    cltItem many[MAX_ADDINV_MANY];
    // An entry without an item asks for no place and comes back as -1. Items may stand at any
    // index with gaps between them, as 0 and 3 do here.
    for (cltItem& item : many) item.Init();
    many[0] = Item(kPaper, 1);
    many[3] = Item(kEtc, 1);
    SI32 slots[MAX_ADDINV_MANY];
    hero->SetSlotValue(16, 1);  // locked
    ASSERT_TRUE(hero->FindManyItemPlaces(INVSECTION_ALL, many, slots));
    EXPECT_EQ(std::vector<SI32>(slots, slots + 4), (std::vector<SI32>{15, -1, -1, 17}));

    // The filling differs from both items to be placed, so no pile could take one of them either.
    FillOwnSection(kMineral);
    EXPECT_FALSE(hero->FindManyItemPlaces(INVSECTION_ALL, many, slots)) << "no horse, no bag";
    // A horse type other than 0 means that a horse is kept, and that alone opens the horse's
    // section. Both items go there together.
    hero->GetPersonInfo()->clHorseInfo.clHorse[0].siHorseType = 2;
    ASSERT_TRUE(hero->FindManyItemPlaces(INVSECTION_ALL, many, slots));
    EXPECT_EQ(slots[0], PERSONITEM_HORSE0);
    EXPECT_EQ(slots[3], PERSONITEM_HORSE0 + 1);
    EXPECT_FALSE(hero->FindManyItemPlaces(INVSECTION_PERSON, many, slots)) << "the own section alone";
}

// The piles hold 2 + 5 = 7, so a request for 8 changes nothing and tells nobody. A request for 4
// empties slot 16 and takes the other 2 from slot 30, which keeps 3; the client gets one message
// for each slot touched.
TEST_F(ItemGiftsTest, RemoveItemsByUniqueTakesWholeOrNothing) {
    OwnClient& client = Client(1);
    Slot(16) = Item(kEtc, 2);
    Slot(30) = Item(kEtc, 5);
    EXPECT_FALSE(hero->RemoveItemsByUnique(kEtc, 8, 9));
    EXPECT_EQ(Slot(16).siItemNum, 2);
    EXPECT_TRUE(client.All().empty());
    EXPECT_TRUE(hero->RemoveItemsByUnique(kEtc, 4, 9));
    EXPECT_EQ(Slot(16).siUnique, 0);
    EXPECT_EQ(Slot(30).siItemNum, 3);
    EXPECT_EQ(client.All().size(), 2u);
    hero->FlushItemChanges();
    ASSERT_EQ(dbSent.size(), 2u);  // the emptied slot went at once, the rest with this flush
    SI16 slots[2] = {};
    std::memcpy(&slots[0], &dbSent[0][12], 2);
    std::memcpy(&slots[1], &dbSent[1][12], 2);
    EXPECT_EQ(slots[0], 16);
    EXPECT_EQ(slots[1], 30);
}

// ---- the use frame and food ----

TEST_F(ItemGiftsTest, TheUseFrameRefuses) {
    Slot(20) = Item(kFood, 3);
    struct Case {
        const char* what;
        SI32 unique;
        std::function<void()> set;
    } cases[] = {
        {"dead", kFood, [&] { hero->SetLife(0); }},
        {"a listed shop item while the shop is open", kFood,
         [&] {
             // The shop lists the same unique at place 2, not the first, so the whole list has to
             // be searched.
             hero->uiPersonalShop[0] = 1;
             hero->clShopData.clItem[2] = Item(kFood, 1);
         }},
        {"a crystal", kCrystal, [] {}},
        {"not usable", kTicket, [] {}},
        {"a buff food without a free entry", 3875,
         [&] {
             // Fills all entries with kinds 21 to 23. The food's own buff is of kind 4, so it
             // finds neither a free entry nor one of its own kind.
             for (SI32 i = 0; i < MAX_BUF_COUNT; ++i) hero->GetPersonInfo()->clBI.clBufInfo.SetBuf(i, 21 + i % 3, 1, 0, 99);
         }},
        {"lucky food with every kind excluded", 3926,
         [&] {
             // Needs at least MAX_BUF_COUNT kinds, as the loop reads one for each entry. Each kind
             // occurs once, so that together they rule out whatever the food could draw.
             const SI32 kinds[] = {13, 1, 2, 4, 5, 10, 12, 7, 8, 9, 6, 20};
             for (SI32 i = 0; i < MAX_BUF_COUNT; ++i) hero->GetPersonInfo()->clBI.clBufInfo.SetBuf(i, kinds[i], 1, 3, 99);
         }},
    };
    for (const Case& c : cases) {
        // A case starts from a living hero with a closed, empty shop. The state has to be set back
        // here, before c.set(), because the cases for the dead hero and the open shop leave theirs
        // changed.
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        hero->SetLife(100);
        hero->GetPersonInfo()->clIP.clCommon.siLevel = 30;
        hero->uiPersonalShop[0] = 0;
        hero->clShopData.Zero();
        dbSent.clear();
        c.set();
        EXPECT_FALSE(hero->UseItem(Item(c.unique, 1), 20)) << c.what;
        EXPECT_TRUE(dbSent.empty()) << c.what;
    }
}

TEST_F(ItemGiftsTest, AShopItemThatStaysUsableAndTheImmediateUse) {
    hero->uiPersonalShop[1] = 1;
    // The same situation that stops kFood in the test above: the shop is open and lists the
    // unique. This food may be used all the same.
    hero->clShopData.clItem[0] = Item(7850, 5);
    Slot(20) = Item(7850, 2);
    // This form takes the slot and the item lying in it and spends one at once: the pile goes from
    // 2 to 1, and a pending change of -1 waits for the flush.
    EXPECT_TRUE(hero->UseItem(20, Slot(20)));
    EXPECT_EQ(Slot(20).siItemNum, 1);
    EXPECT_EQ(hero->GetItemChanges().clEntry[0].siChange, -1);
    EXPECT_EQ(CallCount("UpdateTimedRecord 47 7850 1"), 1u);
}

TEST_F(ItemGiftsTest, PlainFoodChangesAPositiveOrganOnlyWhenHungry) {
    cltItemInfo* info = items->GetItemInfo(kFood);
    info->siValue12 = 40;   // hunger
    info->siValue15 = 25;   // organ 1: +2, and one more with 5 in 10
    info->siValue16 = -15;  // organ 2: -1, and one more with 5 in 10
    cltHealthInfo& health = hero->GetPersonInfo()->clHealthInfo;
    // siHungry counts upwards from hungry to full: at 0 the disease bits report hunger, at 290
    // they do not. 290 + 40 = 330 is held at 300.
    for (const SI16 hunger : {SI16(0), SI16(290)}) {
        health.Init();
        health.siHungry = hunger;
        const bool hungry = (health.GetDiseaseLevel(30) & 0x3c0) != 0;
        ASSERT_EQ(hungry, hunger == 0);
        OwnClient& client = Client(1);
        client.clear();
        // The script has to match the draws made. A hungry hero draws twice: 4 is below 5 and
        // lifts organ 1 from +2 to +3, while 5 is not and leaves organ 2 at -1. A full one skips
        // organ 1 without a draw, so the 4 goes to organ 2 and makes it -2.
        platform::ScriptGameRand(hungry ? std::vector<int>{4, 5} : std::vector<int>{4});
        EXPECT_TRUE(hero->UseItem(Item(kFood, 1), 20));
        EXPECT_EQ(health.GetOrgan(1), hungry ? 3 : 0) << hunger;
        EXPECT_EQ(health.GetOrgan(2), hungry ? -1 : -2) << hunger;
        EXPECT_EQ(health.siHungry, std::min(hunger + 40, 300));
        ASSERT_EQ(client.All().size(), 1u);
        // The whole message: size 9, type 254, then unique and hunger with the low byte first.
        // Food 3000 is 184, 11; a hunger of 300 is 44, 1.
        EXPECT_EQ(client.All()[0], (Bytes{9, 0, 0, 254, 0, static_cast<UI8>(kFood), static_cast<UI8>(kFood >> 8),
                                          static_cast<UI8>(health.siHungry), static_cast<UI8>(health.siHungry >> 8)}));
    }
}

TEST_F(ItemGiftsTest, BuffAndServiceFoodsGoToTheDatabase) {
    platform::TakeRecordedErrors();
    // False although the request goes out: the food is not spent in memory as plain food is, since
    // the database has to take it first.
    EXPECT_FALSE(hero->UseItem(Item(3875, 1), 20));
    const std::vector<Bytes> buffs = Sent(DBMSG_REQUEST_ADDBUF);
    ASSERT_EQ(buffs.size(), 1u);
    sDBRequest_AddBuf buf(0, 0, stBuf{});
    std::memcpy(static_cast<void*>(&buf), buffs[0].data(), sizeof buf);
    EXPECT_EQ(buf.siPersonID, kPersonId);
    EXPECT_EQ(buf.clBuf.siKind, 4);
    EXPECT_EQ(buf.clBuf.siPower, 20);
    EXPECT_EQ(buf.siValue1, 1);
    EXPECT_EQ(buf.siValue2, 20);
    EXPECT_EQ(buf.clItem.siUnique, 3875);
    EXPECT_FALSE(hero->UseItem(Item(3860, 1), 20));
    EXPECT_FALSE(hero->UseItem(Item(3860, 1), 20));  // the first is pending
    const std::vector<Bytes> dated = Sent(DBMSG_REQUEST_USEDATEITEM);
    ASSERT_EQ(dated.size(), 1u);
    EXPECT_EQ(dated[0].size(), 128u);
    EXPECT_EQ(dated[0][126], 1);  // premium
}

TEST_F(ItemGiftsTest, PlainFoodFinishesTheStepOfAnEatingQuestForItself) {
    testsupport::FakeQuestQueries quests;
    SI32 target = 0;
    // The fake answers only for character 1 and kind 14. It reads target by reference at each
    // call, so changing the variable between two uses changes the item the quest asks for.
    quests.isQuestGoing = [&](SI32 id, SI32 kind, cltQuestGoing* going) {
        if (id != 1 || kind != 14) return false;
        going->siQuestType = 5;
        going->siItemUnique = target;
        return true;
    };
    // A reference into the hero's quest entry, whose index 5 is the quest type the fake returns.
    // It shows the step without another lookup after each use.
    SI16& step = hero->GetPersonInfo()->clQuestInfo.clQuest[5].siValue[3];
    target = kFood + 1;
    EXPECT_TRUE(hero->UseItem(Item(kFood, 1), 20));
    EXPECT_EQ(step, 0);
    EXPECT_EQ(hero->GetUpdateSwitch(11).uiOn, 0);
    // First the quest asks for item 3001 while 3000 is eaten, which must leave the step at 0 and
    // the update switch off.
    target = kFood;
    EXPECT_TRUE(hero->UseItem(Item(kFood, 1), 20));
    EXPECT_EQ(step, 1);
    EXPECT_EQ(hero->GetUpdateSwitch(11).uiOn, 1);
}

TEST_F(ItemGiftsTest, AMatchMapLimitsItsItemsAndTheServerEventCountsAUse) {
    testsupport::FakeGuildQueries guilds;
    testsupport::FakeServerEventQueries events;
    std::vector<std::string> asked, counted;
    bool allow = true;
    guilds.countMatchItemUse = [&](SI32 map, SI32 person, SI32 unique) {
        asked.push_back(std::to_string(map) + " " + std::to_string(person) + " " + std::to_string(unique));
        return allow;
    };
    events.addEventQuestProgress = [&](SI32 kind, SI32 value, SI32 amount) {
        counted.push_back(std::to_string(kind) + " " + std::to_string(value) + " " + std::to_string(amount));
    };
    hero->siQuestCountOverride = 3;
    // a plain map asks no match, and the event counts nothing while its switch is off
    EXPECT_TRUE(hero->UseItem(Item(kFood, 1), 20));
    main->SetCountrySwitch(Switch_Server_Event, true);
    // Two items are used and the override is 3, so 3 is counted.
    EXPECT_TRUE(hero->UseItem(Item(kFood, 2), 20));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(counted, (std::vector<std::string>{"5 3000 3"}));  // the larger of count and override
    // The last argument puts the hero on map 197, where the guild side is asked before each use.
    // The new placement also makes it necessary to set the life again.
    Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId, 197);
    hero->SetLife(100);
    EXPECT_TRUE(hero->UseItem(Item(kFood, 1), 20));
    allow = false;
    Client(1).clear();
    EXPECT_FALSE(hero->UseItem(Item(kFood, 1), 20));
    EXPECT_TRUE(Client(1).All().empty());
    EXPECT_EQ(asked, (std::vector<std::string>{"197 100 3000", "197 100 3000"}));
    // One count from the plain map and one from the allowed use on map 197. The refused use was
    // asked about but is not counted.
    EXPECT_EQ(counted.size(), 2u);
}

// A bait cast by the water with a rod the fish asks for: the rods to the database and the client,
// the bait remembered; every refusal sends nothing.
TEST_F(ItemGiftsTest, BaitStartsFishingWithTheRodTheFishAsksFor) {
    constexpr SI32 kRod = 17000, kOtherRod = 17001;
    testsupport::AddGiftItems(main.get(), {kRod, kOtherRod}, ITEMTYPE_FISHINGROD);
    for (SI32 u : {kRod, kOtherRod}) items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_CANUSEITEM;
    // This value turns the food into bait: its use now starts fishing instead of feeding the hero.
    items->GetItemInfo(kFood)->bValue14 = 1;
    testsupport::FakeServerCore core;
    const SI32 weapon = hero->siEquipSlot[0];
    struct Case {
        const char* what;
        // The first five fields and the wielded rod build the situation. A refusal sends nothing
        // in any case; stopped tells whether it also sets the remembered bait to 0. Being away
        // from water or outside the area leaves the bait as it was, while a wrong bait, a wrong or
        // missing rod and a bait that is gone clear it.
        bool water, baitListed, here, areaSwitch, baitHeld;
        SI32 wielded;
        bool started, stopped;
    } cases[] = {
        {"away from water", false, true, true, false, true, kRod, false, false},
        {"a bait no fish takes", true, false, true, false, true, kRod, false, true},
        {"no fishing area here", true, true, false, false, true, kRod, false, false},
        {"not an area of this bait", true, true, false, true, true, kRod, false, false},
        {"another rod", true, true, true, false, true, kOtherRod, false, true},
        {"no rod", true, true, true, false, true, 0, false, true},
        {"the bait is gone", true, true, true, false, false, kRod, false, true},
        {"started", true, true, true, false, true, kRod, true, false},
        {"started in its area", true, true, true, true, true, kRod, true, false},
    };
    for (const Case& c : cases) {
        // The tile lies two to the right of the hero at 10,10. It is written in both cases, as the
        // map keeps what the previous case put there.
        map->SetCollision(12, 10, c.water ? static_cast<UI32>(BLOCK_SHALLOWWATER) : 0u);
        main->SetCountrySwitch(Switch_FishFarmMineChange, c.areaSwitch);
        core.fish = {{7000, 4, 1}};
        core.fish[0].siBait = c.baitListed ? kFood : kFood + 1;
        core.fish[0].bHere = c.here;
        // The rod stands in the fourth place with others before it left alone, so a check of the
        // first place only would not find it.
        core.fish[0].siRods[3] = kRod;
        Slot(20) = c.baitHeld ? Item(kFood, 3) : cltItem{};
        Slot(weapon) = c.wielded ? Item(c.wielded, 1) : cltItem{};
        // 77 is neither the bait nor 0, so a bait left alone, one cleared and one newly set can be
        // told apart afterwards.
        hero->siFishBait = 77;
        hero->dwFishClock = 0;
        dbSent.clear();
        Client(1).clear();

        EXPECT_EQ(hero->UseItem(Item(kFood, 1), 20), c.started) << c.what;
        const auto fishing = Sent(1570);
        bool told = false;
        for (const Bytes& m : Client(1).All()) told = told || GetPacketType(m.data()) == 1808;
        if (!c.started) {
            EXPECT_TRUE(fishing.empty()) << c.what;
            EXPECT_FALSE(told) << c.what;
            EXPECT_EQ(hero->siFishBait, c.stopped ? 0 : 77) << c.what;
            continue;
        }
        EXPECT_EQ(hero->siFishBait, kFood) << c.what;
        EXPECT_EQ(hero->dwFishClock, 50000u) << c.what;
        ASSERT_EQ(fishing.size(), 1u) << c.what;
        sDBRequest_FishingStart request;
        // The size has to match before the copy, which reads sizeof request bytes from the sent
        // message.
        ASSERT_EQ(fishing[0].size(), sizeof request);
        std::memcpy(static_cast<void*>(&request), fishing[0].data(), sizeof request);
        EXPECT_EQ(request.siPersonID, kPersonId);
        EXPECT_EQ(request.siCharID, 1);
        EXPECT_EQ(request.clTool[0].clItem.siUnique, kRod);
        // The tool's slot is the weapon slot, because the rod is wielded and not taken from the
        // inventory. The second tool stays empty.
        EXPECT_EQ(request.clTool[0].siSlot, weapon);
        EXPECT_EQ(request.clTool[1].clItem.siUnique, 0);
        for (const Bytes& m : Client(1).All())
            if (GetPacketType(m.data()) == 1808) {
                // The body of 884 bytes starts with the bait in 4 bytes, followed by the rod in 2.
                ASSERT_EQ(m.size(), kPacketHeaderSize + 884u);
                SI32 bait = 0;
                SI16 rod = 0;
                std::memcpy(&bait, m.data() + kPacketHeaderSize, sizeof bait);
                std::memcpy(&rod, m.data() + kPacketHeaderSize + 4, sizeof rod);
                EXPECT_EQ(bait, kFood);
                EXPECT_EQ(rod, kRod);
            }
        EXPECT_TRUE(told) << c.what;
    }
}

// The server logs its reports: the text alone reaches the file.
TEST_F(ItemGiftsTest, AnItemTypeWithoutAUseIsReported) {
    dir.MakeDir("Config");
    main->Install(MainManagerMember<cltLog>(), new cltLog());
    // The mineral carries the use attribute, so the refusal comes from its type, and that is what
    // gets reported.
    EXPECT_FALSE(hero->UseItem(Item(kMineral, 1), 20));
    std::ifstream in(platform::ResolvePath("Config\\MsgBoxError.log"));
    // The extra brackets around the first iterator keep the line from being read as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("re974:21"), std::string::npos) << text;
}

}  // namespace
