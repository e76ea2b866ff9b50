// The party hall's answers: a village feast opened and closed, its price, storage, presents shared
// on the village's map, effects and decorations; the halls' reservations paid, their presents
// registered and handed out, and the tables loaded. Records are laid out by hand at their offsets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltFeastManager.h"
#include "platform/Random.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using requesttest::At;

constexpr SI32 kVillage = 7;  // the test map's type
constexpr SI16 kCake = 5000, kWine = 5001;

// Each test starts with one party hall, in village 7, and drives the server through hand-built
// database answers. It then checks three places: the hall's state, the requests queued in
// server->dbSent and the messages each online person took.
class PartyHallDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        testsupport::AddGiftItems(server.get(), {kCake, kWine});
        // The manager is installed into the server, and halls is kept only as a shortcut to it.
        // MakeUnit must run before Feast() is used, because Feast() dereferences the village's
        // hall without a check.
        halls = server->Install(MainManagerMember<cltFeastManager>(), new cltFeastManager(cm, PROGRAMMODE_SERVER, 14, ""));
        ASSERT_EQ(kVillage, kMapType);
        halls->MakeUnit(kVillage);
        // The presents test stores its reservation under hour 14, so the hour set here decides
        // which reservation is handed out.
        server->sTime.wHour = 14;
        server->clDate.Set(10, 3, 4, 0, 0);
    }
    cltFeastPart& Feast() { return *halls->GetFeast(kVillage); }
    // uiMenu is read as raw bytes, six to a slot, with a 16-bit served flag at offset 4 of each;
    // slot 9's flag is at bytes 58 and 59. The copy through memcpy avoids any alignment demand.
    SI16 Served(SI32 slot) {
        SI16 v;
        std::memcpy(&v, Feast().uiMenu + slot * 6 + 4, sizeof v);
        return v;
    }
    // The person ID is a hundred times the character's ID, so character 3 is person 300, the
    // number the records below carry. The default map is the test map; tests that depend on where
    // somebody stands pass another index.
    servertest::OnlinePerson& Person(SI32 id, SI32 mapIndex = kMapIndex) {
        servertest::OnlinePerson& p = Online(id, id * 100);
        p.character.GetPersonInfo()->clBI.SetMapIndex(static_cast<SI16>(mapIndex));
        return p;
    }
    // Presents leave the server as database requests, so they are looked for in dbSent and not
    // among the person's messages. The id is the character's, not the person ID.
    std::vector<std::string> Gifts(SI32 id) const {
        std::vector<std::vector<UI8>> sent;
        for (const auto& s : server->dbSent) sent.push_back(s.bytes);
        return testsupport::GiftLines(sent, id);
    }
    cltItem& Slot(servertest::OnlinePerson& p, SI32 slot) { return p.character.GetPersonInfo()->clCharItem.clItem[slot]; }
    // The answer to a shared present: count cakes from a menu slot are handed out, and the storage
    // entry is set to what the record says is left, entryCount, not reduced by count.
    static Record Give(SI32 slot, SI16 count, SI32 entry, SI16 entryCount) {
        return Record(2417, 32).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, slot).Put<SI16>(20, kCake)
            .Put<SI16>(22, count).Put<SI32>(24, entry).Put<SI16>(28, kCake).Put<SI16>(30, entryCount);
    }

    cltFeastManager* halls = nullptr;
};

TEST_F(PartyHallDB, OpenAndCloseClearTheServedFlagsAndTellTheVillagesMaps) {
    servertest::OnlinePerson& a = Person(3);
    // Both bytes become 1, so the flags read 0x0101. The first and last menu slots are marked to
    // show that clearing covers the whole menu.
    for (SI32 slot : {0, 9}) std::memset(Feast().uiMenu + slot * 6 + 4, 1, 2);
    Db(Record(2403, 16).Put<SI32>(8, 0).Put<SI32>(12, kVillage));  // refused
    EXPECT_NE(Served(9), 0);
    EXPECT_TRUE(a.TakeSent().empty());

    Feast().siState = FEAST_RESERVED;
    Db(Record(2403, 16).Put<SI32>(8, 1).Put<SI32>(12, kVillage));
    EXPECT_EQ(Feast().siState, FEAST_RUNNING);
    EXPECT_EQ(Served(0), 0);
    EXPECT_EQ(Served(9), 0);
    EXPECT_EQ(dbtest::Types(a.TakeSent()), (std::vector<UI16>{112}));
    // Opening has already cleared this flag, so it is set again; otherwise the check after closing
    // would pass without closing doing anything.
    std::memset(Feast().uiMenu + 4, 1, 2);
    Db(Record(2405, 16).Put<SI32>(8, 1).Put<SI32>(12, kVillage));
    EXPECT_EQ(Feast().siState, FEAST_NONE);
    EXPECT_EQ(Served(0), 0);
    EXPECT_EQ(dbtest::Types(a.TakeSent()), (std::vector<UI16>{112}));
    Db(Record(2405, 16).Put<SI32>(8, 1).Put<SI32>(12, 8));  // a village without a party hall
    EXPECT_TRUE(a.TakeSent().empty());
}

TEST_F(PartyHallDB, ThePriceIsStoredAndReservationsAndPresentSlotsChangeNothing) {
    // The price is larger than 32 bits can hold, so a handler that cut it down to SI32 would fail
    // here.
    Db(Record(2407, 24).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI64>(16, 5000000000LL));
    EXPECT_EQ(Feast().siPrice, 5000000000LL);
    // The hall is compared as a whole, byte for byte, so a change to any of its fields by the
    // three successful answers that follow would show.
    const cltFeastPart before = Feast();
    Db(Record(2401, 400).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, 77));
    Db(Record(2409, 24).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, 2).Put<SI16>(20, kCake).Put<SI16>(22, 5));
    Db(Record(2411, 20).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, 2));
    EXPECT_EQ(std::memcmp(&before, &Feast(), sizeof before), 0);
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(PartyHallDB, StoredItemsLeaveTheirSlotOnlyWhenTheSlotStillHoldsThem) {
    servertest::OnlinePerson& p = Person(3);
    // Both counts are final values, not differences: slotCount is what stays in the person's slot
    // and entryCount what the storage entry then holds. The third argument of Record addresses
    // character 3, whose person ID 300 stands at offset 12.
    auto put = [](SI32 result, SI16 slot, SI16 slotCount, SI16 entry, SI16 entryCount) {
        return Record(2413, 32, 3).Put<SI32>(8, result).Put<SI32>(12, 300).Put<SI32>(16, kVillage).Put<SI16>(20, slot)
            .Put<SI16>(22, kCake).Put<SI16>(24, slotCount).Put<SI16>(26, entry).Put<SI16>(28, kCake).Put<SI16>(30, entryCount);
    };
    Slot(p, 20) = dbtest::Item(kCake, 9);
    // Nine cakes are split: four stay in slot 20 and five lie in entry 2. The next record leaves 0
    // in the slot, which clears the item itself and not just its count.
    Db(put(1, 20, 4, 2, 5));
    EXPECT_EQ(Feast().siPresent[2][0], kCake);
    EXPECT_EQ(Feast().siPresent[2][1], 5);
    EXPECT_EQ(Slot(p, 20).siItemNum, 4);
    Db(put(1, 20, 0, 2, 9));
    EXPECT_EQ(Slot(p, 20).siUnique, 0);

    Slot(p, 21) = dbtest::Item(kWine, 9);  // another item now: the storage changes, the slot stays
    Db(put(1, 21, 3, 4, 6));
    EXPECT_EQ(Feast().siPresent[4][1], 6);
    EXPECT_EQ(Slot(p, 21).siItemNum, 9);

    const cltFeastPart before = Feast();
    // The slot holds the matching item again, so a wrongly accepted record would lower its count
    // from 9 and be noticed.
    Slot(p, 20) = dbtest::Item(kCake, 9);
    // One value is wrong in each record: a negative result, slots 14 and 80, a slot count of
    // 10001, entries 10 and -1, then entry counts of 0 and 10001. A slot count of 0 is valid, as
    // shown above, but an entry count of 0 is not when storing.
    for (const Record& r : {put(-4, 20, 1, 0, 1), put(1, 14, 1, 0, 1), put(1, 80, 1, 0, 1), put(1, 20, 10001, 0, 1),
                            put(1, 20, 1, 10, 1), put(1, 20, 1, -1, 1), put(1, 20, 1, 0, 0), put(1, 20, 1, 0, 10001)})
        Db(r);
    EXPECT_EQ(std::memcmp(&before, &Feast(), sizeof before), 0);
    EXPECT_EQ(Slot(p, 20).siItemNum, 9);

    // taken out: the entry as it is now (emptied at 0), the slot holds what it received
    auto take = [](SI16 entryCount, SI16 slot, SI16 slotCount) {
        // The entry's item and the slot's item differ on purpose, which shows that the slot is
        // filled from its own fields in the record.
        return Record(2415, 32, 3).Put<SI32>(8, 1).Put<SI32>(12, 300).Put<SI32>(16, kVillage).Put<SI16>(20, 2)
            .Put<SI16>(22, kCake).Put<SI16>(24, entryCount).Put<SI16>(26, slot).Put<SI16>(28, kWine).Put<SI16>(30, slotCount);
    };
    Db(take(0, 30, 12));
    EXPECT_EQ(Feast().siPresent[2][0], 0);
    EXPECT_EQ(Slot(p, 30).siUnique, kWine);
    EXPECT_EQ(Slot(p, 30).siItemNum, 12);
    Db(take(3, 30, 0));  // no count received: out of bounds
    EXPECT_EQ(Feast().siPresent[2][1], 0);
}

TEST_F(PartyHallDB, APresentIsSharedAmongThePersonsOnTheVillagesMap) {
    Db(Give(4, 7, 1, 0));  // nobody there: the flag and the storage stand
    EXPECT_EQ(Served(4), 1);
    EXPECT_EQ(Feast().siPresent[1][0], 0);
    EXPECT_TRUE(server->dbSent.empty());

    // Three guests stand on the map whose index is the village's number; the fourth, one map
    // further, must get nothing.
    for (SI32 id : {3, 4, 5}) Person(id, kVillage);
    Person(6, kVillage + 1);
    Feast().siPresent[1][0] = 0;
    // Seven cakes among three guests give two each with one over. The scripted draw of 1 picks the
    // guest at index 1, character 4, so the shares are 2, 3 and 2.
    platform::ScriptGameRand({1});  // the one left goes to the second
    Db(Give(5, 7, 1, 8));
    EXPECT_EQ(Served(5), 1);
    EXPECT_EQ(Feast().siPresent[1][0], kCake);
    EXPECT_EQ(Feast().siPresent[1][1], 8);
    EXPECT_EQ(Gifts(3), (std::vector<std::string>{"Gift 5000 2 13"}));
    EXPECT_EQ(Gifts(4), (std::vector<std::string>{"Gift 5000 3 13"}));
    EXPECT_EQ(Gifts(5), (std::vector<std::string>{"Gift 5000 2 13"}));
    EXPECT_TRUE(Gifts(6).empty());

    server->dbSent.clear();
    // Menu slots 10 and -1 and storage entry 10 are outside their tables. The guests are still
    // there, so the silence comes from the range checks and not from an empty map.
    for (const Record& r : {Give(10, 7, 1, 8), Give(-1, 7, 1, 8), Give(1, 7, 10, 8)}) Db(r);
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(PartyHallDB, TheHoursPresentsGoRoundTheGuestsOfThatHallOnly) {
    sPartyHallReservation r{};
    r.siHostPersonID = 900;
    r.clGift[0] = {kCake, 5};
    r.clGift[1] = {kWine, 3};
    r.clEntry[0] = {400, 30};
    halls->SetReservation(3, 14, r);
    // Map 338 belongs to hall 3 here, so characters 3 and 5 are its guests, while character 4 on
    // map 337 is not.
    Person(3, 338);
    Person(4, 337);
    Person(5, 338);
    // The record names only the hall; the hour comes from the server's clock. A result of 0 counts
    // as success for this answer, unlike the feast answers, where 0 is a refusal.
    auto handOut = [](SI32 result, SI16 hall) { return Record(2429, 20).Put<SI32>(8, result).Put<SI16>(16, hall); };
    Db(handOut(-1, 3));
    Db(handOut(1, 5));
    EXPECT_TRUE(server->dbSent.empty());
    Db(handOut(0, 3));
    // five cakes: two each and the last one to the first; three wines one by one from where it stopped
    EXPECT_EQ(Gifts(3), (std::vector<std::string>{"Gift 5000 2 34", "Gift 5000 1 34", "Gift 5001 1 34"}));
    EXPECT_EQ(Gifts(5), (std::vector<std::string>{"Gift 5000 2 34", "Gift 5001 1 34", "Gift 5001 1 34"}));
    EXPECT_TRUE(Gifts(4).empty());
    const sPartyHallReservation after = halls->GetReservation(3, 14);
    EXPECT_EQ(after.clGift[0].siCount, 0);
    EXPECT_EQ(after.clGift[1].siUnique, 0);
    EXPECT_EQ(after.clEntry[0].siUnique, 400);  // the waiting list stays
    server->dbSent.clear();
    // The first round emptied the reservation's presents, so a repeated answer gives nothing out
    // twice.
    Db(handOut(0, 3));
    EXPECT_TRUE(server->dbSent.empty());
}

// A paid reservation for person 300 on day 31 of month 3, 2010, at half past the given hour.
// Offset 180 holds the decoration's kind, while 200 holds the index of the village's decoration
// entry to use up; 192 is the person's money afterwards and 208 the price paid, 1001.
Record ReserveUse(SI32 village, SI16 decoration, SI16 hall, SI16 hour, SI32 value12 = 0) {
    return Record(2421, 216, 3).Put<SI32>(8, 300).Put<SI32>(12, value12).Put<SI16>(16, 2010).Put<SI16>(18, 3)
        .Put<SI16>(22, 31).Put<SI16>(24, hour).Put<SI16>(26, 30).Text(32, "Host").Text(52, "Welcome all")
        .Put<SI16>(180, 6).Put<SI16>(182, 2).Put<SI16>(184, 41).Put<SI16>(186, hall).Put<SI64>(192, 12345)
        .Put<SI16>(200, decoration).Put<SI16>(202, static_cast<SI16>(village)).Put<SI64>(208, 1001);
}

TEST_F(PartyHallDB, APaidReservationPaysTheVillageUsesADecorationAndFillsTheHour) {
    servertest::OnlinePerson& p = Person(3);
    // Entry 2 has a single decoration left, so using it must clear the kind too. Entry 12 has two,
    // for the out-of-range cases further down.
    Feast().siDecoration[2][0] = 9;
    Feast().siDecoration[2][1] = 1;
    Feast().siDecoration[12][0] = 8;
    Feast().siDecoration[12][1] = 2;
    Db(ReserveUse(kVillage, 2, 1, 15));
    EXPECT_EQ(Feast().siDecoration[2][0], 0);  // the last one used
    EXPECT_EQ(Feast().siDecoration[2][1], 0);
    EXPECT_EQ(p.character.GetPersonInfo()->clIP.siMoney, 12345);

    // The odd price of 1001 shows the rounding: the village's share is half of it, 500, and the
    // dividend a fifth, 200, both rounded down.
    const auto share = DBSent(5314);
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(At<SI32>(share[0], 8), 0);
    EXPECT_EQ(At<SI32>(share[0], 16), kVillage);
    EXPECT_EQ(At<SI32>(share[0], 20), 14);
    EXPECT_EQ(At<SI64>(share[0], 24), 500);
    const auto dividend = DBSent(5310);
    ASSERT_EQ(dividend.size(), 1u);
    ASSERT_EQ(dividend[0].size(), 72u);
    EXPECT_EQ(At<UI16>(dividend[0], 6), 3);
    EXPECT_EQ(At<SI32>(dividend[0], 8), kVillage);
    EXPECT_EQ(At<SI64>(dividend[0], 16), 0);
    EXPECT_EQ(At<SI64>(dividend[0], 32), 200);
    EXPECT_EQ(At<UI8>(dividend[0], 60), 10);
    EXPECT_EQ(At<UI32>(dividend[0], 64), server->clDate.GetWord());

    const auto sent = p.TakeSent();
    // The order matters to this check: the decorations left are sent first, then the reservation
    // itself.
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{2638, 2620}));
    // both bodies byte for byte as the client reads them
    EXPECT_EQ(dbtest::BodyOf(sent[0]), sharedlayouts::DecorationsLeft({}));
    sharedlayouts::sReserve want;
    want.siHost = 300, want.siYear = 2010, want.siMonth = 3, want.siDay = 31, want.siHour = 15, want.siMinute = 30;
    want.pszName = "Host", want.pszText = "Welcome all";
    want.siDecoration = 6, want.siRule = 2, want.siKey = 41, want.siHall = 1, want.siMoney = 12345;
    EXPECT_EQ(dbtest::BodyOf(sent[1]), sharedlayouts::Reserve(want));

    const sPartyHallReservation e = halls->GetReservation(1, 15);
    EXPECT_EQ(e.siHostPersonID, 300);
    EXPECT_STREQ(e.szName, "Host");
    EXPECT_STREQ(e.szText, "Welcome all");
    EXPECT_EQ(e.clTime.wYear, 2010);
    EXPECT_EQ(e.clTime.wMonth, 3);
    EXPECT_EQ(e.clTime.wDay, 31);
    EXPECT_EQ(e.clTime.wHour, 15);
    EXPECT_EQ(e.clTime.wMinute, 30);
    EXPECT_EQ(e.siEntranceRule, 2);
    EXPECT_EQ(e.siDecorationKind, 6);
    EXPECT_EQ(e.siEntranceKey, 41);
    // The lookup by hall and host returns the hour, here 15.
    EXPECT_EQ(halls->FindReservation(1, 300), 15);

    // a hall or an hour out of range: paid, no reservation
    server->dbSent.clear();
    // Halls run from 0 to 4 and hours from 0 to 23, so hall 5 and hour 24 are both just past the
    // end. Each record still uses a decoration, taking entry 12 from 2 to 0.
    Db(ReserveUse(kVillage, 12, 5, 15));
    Db(ReserveUse(kVillage, 12, 0, 24));
    EXPECT_EQ(Feast().siDecoration[12][0], 0);
    EXPECT_EQ(Feast().siDecoration[12][1], 0);
    Db(ReserveUse(kVillage, 12, 5, 15));  // an empty entry's count stays 0
    EXPECT_EQ(Feast().siDecoration[12][1], 0);
    EXPECT_EQ(dbtest::Types(p.TakeSent()), (std::vector<UI16>{2638, 2638, 2638}));
    EXPECT_EQ(DBSent(5314).size(), 3u);

    // elsewhere, a negative value or a decoration out of range: nothing
    server->dbSent.clear();
    // Village 8 has no hall, value12 is negative, and decoration entries 20 and -1 lie outside 0
    // to 19. Here even the payment is skipped, unlike with a bad hall or hour.
    for (const Record& r : {ReserveUse(kVillage + 1, 2, 1, 15), ReserveUse(kVillage, 2, 1, 15, -1),
                            ReserveUse(kVillage, 20, 1, 15), ReserveUse(kVillage, -1, 1, 15)})
        Db(r);
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_TRUE(p.TakeSent().empty());
}

TEST_F(PartyHallDB, APresentGoesIntoTheHostsOwnReservationAndUsesTheSlot) {
    servertest::OnlinePerson& p = Person(3);
    Slot(p, 25) = dbtest::Item(kCake, 10);
    // The record names the hall but not the hour, so the reservation has to be found through its
    // host. Offset 30 is the present's place in the reservation and 36 the person's item slot.
    auto add = [](SI32 hall, SI16 present, SI16 slot) {
        return Record(2423, 40, 3).Put<SI32>(8, 1).Put<SI32>(12, hall).Put<SI16>(30, present).Put<SI16>(32, kCake)
            .Put<SI16>(34, 4).Put<SI16>(36, slot);
    };
    Db(add(2, 1, 25));  // no reservation in the hall
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_TRUE(p.TakeSent().empty());

    sPartyHallReservation r{};
    r.siHostPersonID = 300;
    // The reservation is for hour 18 while the clock stands at 14, so a present can be registered
    // ahead of the party.
    halls->SetReservation(2, 18, r);
    // Present place 3, hall 5 and item slot 80 are each out of range, while the other values are
    // good.
    for (const Record& bad : {add(2, 3, 25), add(5, 1, 25), add(2, 1, 80)}) Db(bad);
    EXPECT_TRUE(server->dbSent.empty());
    Db(add(2, 1, 25));
    EXPECT_EQ(halls->GetReservation(2, 18).clGift[1].siUnique, kCake);
    EXPECT_EQ(halls->GetReservation(2, 18).clGift[1].siCount, 4);
    // Once the present is registered, the server asks the database to use four cakes from slot 25
    // of person 300.
    const auto use = DBSent(308);
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(At<SI32>(use[0], 8), 300);
    EXPECT_EQ(At<SI16>(use[0], 12), 25);
    EXPECT_EQ(At<SI16>(use[0], 16), kCake);
    EXPECT_EQ(At<SI16>(use[0], 18), 4);
    EXPECT_EQ(At<SI16>(use[0], 100), 15);
    const auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{2622}));
    const Bytes body = dbtest::BodyOf(sent[0]);
    ASSERT_EQ(body.size(), 16u);
    EXPECT_EQ(At<SI32>(body, 0), 300);
    EXPECT_EQ(At<SI16>(body, 6), 4);
    EXPECT_EQ(At<SI16>(body, 8), 2);
    EXPECT_EQ(At<SI16>(body, 10), 1);
    EXPECT_EQ(At<SI16>(body, 12), 25);
}

TEST_F(PartyHallDB, EffectsDecorationsAndTheLoadedTables) {
    servertest::OnlinePerson& p = Person(3);
    servertest::OnlinePerson& q = Person(4);
    Slot(p, 40) = dbtest::Item(24060, 2);
    // The record carries the item as it is after use, so count is what remains: 1 leaves one of
    // the two, and 0 empties the slot.
    auto effect = [](SI16 count) {
        return Record(2419, 108, 3).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI16>(16, 40)
            .Put(20, dbtest::Item(24060, count)).Put<SI16>(104, 6);
    };
    Db(effect(1));
    EXPECT_EQ(Slot(p, 40).siItemNum, 1);
    auto sent = p.TakeSent();
    // Only the user gets 7210, about the item; 2616 with the effect's number 6 also reaches the
    // other person on the map.
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{7210, 2616}));
    EXPECT_EQ(dbtest::BodyOf(sent[1]), (Bytes{6, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dbtest::Types(q.TakeSent()), (std::vector<UI16>{2616}));
    Db(effect(0));
    EXPECT_EQ(Slot(p, 40).siUnique, 0);
    // The messages of the second use are thrown away, so that the next check sees just the
    // purchase.
    p.TakeSent();

    // One answer changes two tables: three decorations of kind 9 go to entry 19, the last one, and
    // storage entry 0 becomes seven of kWine.
    Record buy = Record(2425, 68, 3).Put<SI32>(8, 0).Put<SI32>(16, kVillage).Put<SI16>(20, 9).Put<SI16>(22, 3)
                     .Put<SI16>(24, 19).Put<SI16>(26, kWine).Put<SI16>(28, 7);
    Db(buy);
    EXPECT_EQ(Feast().siPresent[0][0], kWine);
    EXPECT_EQ(Feast().siDecoration[19][0], 9);
    EXPECT_EQ(Feast().siDecoration[19][1], 3);
    sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{2630}));
    const Bytes body = dbtest::BodyOf(sent[0]);
    ASSERT_EQ(body.size(), 48u);
    EXPECT_EQ(At<SI16>(body, 0), kVillage);
    EXPECT_EQ(At<SI16>(body, 6), 19);
    EXPECT_EQ(At<SI16>(body, 8), kWine);
    // Put changes the same record in place, so the remaining fields keep their values. With entry
    // 20 out of range, storage entry 0 still goes to 8, but no message is sent.
    Db(buy.Put<SI16>(24, 20).Put<SI16>(28, 8));  // no such entry: only the storage
    EXPECT_EQ(Feast().siPresent[0][1], 8);
    EXPECT_TRUE(p.TakeSent().empty());

    Record decorations(2433, 8006);
    // Each village takes 80 bytes, twenty entries of a 16-bit kind and count, with village 1 at
    // offset 86. Village 7 therefore starts at 566 and its entry 1 at 570, with the count at 572.
    decorations.Put<SI16>(86 + (kVillage - 1) * 80 + 4, 11).Put<SI16>(86 + (kVillage - 1) * 80 + 6, 2);
    decorations.Put<SI16>(86 + 98 * 80, 5);  // village 99 has no party hall
    Db(decorations);
    EXPECT_EQ(Feast().siDecoration[0][0], 0);
    EXPECT_EQ(Feast().siDecoration[1][0], 11);
    EXPECT_EQ(Feast().siDecoration[1][1], 2);

    Record table(2431, 43208);
    // After 8 bytes come 5 halls of 24 hours, 360 bytes each, with the host's person ID first.
    // Hall 3 at hour 7 is reservation 79, at offset 28448; the last one is hall 4 at hour 23.
    table.Put<SI32>(8 + (3 * 24 + 7) * 360, 650).Put<SI32>(8 + 43200 - 360, 651);
    Db(table);
    EXPECT_EQ(halls->FindReservation(3, 650), 7);
    EXPECT_EQ(halls->FindReservation(4, 651), 23);
}

TEST_F(PartyHallDB, ARecordShortOfItsLayoutIsDropped) {
    // These are the smallest sizes accepted, not always the full record: 2401 is listed with 16
    // bytes, though a test above sends 400.
    const struct {
        UI16 type;
        size_t size;
    } kSizes[] = {{2401, 16}, {2403, 16},  {2405, 16},  {2407, 24},  {2409, 24},    {2411, 20},  {2413, 32},
                  {2415, 32}, {2417, 32},  {2419, 108}, {2421, 216}, {2423, 40},    {2425, 68},  {2429, 20},
                  {2431, 43208}, {2433, 8006}};
    for (const auto& k : kSizes) {
        SCOPED_TRACE(k.type);
        // Each record is a single byte short, the tightest case for the length check. The 1 at
        // offset 8 is a success result in answers such as 2403, so those are not dropped merely as
        // refused.
        DbShort(Record(k.type, k.size - 1).Put<SI32>(8, 1), k.size);
    }
    Db(Record(2427, 8));  // nothing read
    EXPECT_TRUE(server->dbSent.empty());
}

}  // namespace
