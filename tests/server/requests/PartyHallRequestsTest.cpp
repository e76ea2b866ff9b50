// The party hall: a feast's reservation day, menu and stock limits and serving once by its chief and
// host; the halls' reservations, the admission queue, decorations, leaving and gifts.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltFeastManager.h"
#include "common/systems/cltRankManager.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// The first of each pair is the slot a message is sent from, the second the person id. Ranks,
// hosts and waiting entries go by the person id, so mixing the two up would make the chief a
// stranger.
constexpr SI32 kChief = 5, kChiefPerson = 501, kGuest = 6, kGuestPerson = 601;
constexpr SI16 kCake = 5000, kWine = 5001;

// One hall with a chief and an ordinary guest online at a fixed time. Tests write the feast or a
// reservation straight into the manager, send a request from either person, and then look at the
// database records, at the packets the two received or at the guest's pending warp. Database
// answers are not played back, so a state that an answer would bring about is written by hand.
class PartyHallRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kCake, kWine});
        halls = server->Install(MainManagerMember<cltFeastManager>(), new cltFeastManager(cm, PROGRAMMODE_SERVER, 14, ""));
        // Feast() reads this unit, so it has to exist before a test touches the menu or the stock.
        halls->MakeUnit(kMapType);
        auto* ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        sBytePair key;
        // The rank is looked up by the pair of rank type and building kind. Giving it to person
        // 501 is what makes the chief the chief; the guest holds no rank.
        key.Set(RANKTYPE_FEAST, kMapType);
        sPersonIdName me;
        me.Set(kChiefPerson, "Chief");
        ranks->SetRank(&key, &me);
        chief = &Sender(kChief, kChiefPerson, "Chief");
        guest = &Sender(kGuest, kGuestPerson, "Guest");
        platform::SYSTEMTIME now{};
        // The last day of March, so that tomorrow lies in another month. The hour, 14, is also the
        // index under which the tests store and read the hall reservations.
        now.wYear = 2010, now.wMonth = 3, now.wDay = 31, now.wHour = 14, now.wMinute = 30;
        server->sTime = now;
    }
    // A reference into the live unit, so whatever a test writes through it is what the next
    // request sees.
    cltFeastPart& Feast() { return halls->GetStrUnit(kMapType)->uiKindPart.clFeast; }
    // A menu entry is three 16-bit values, six bytes in all: item, count and whether it was
    // served. Place 2 therefore starts at byte 12. An item of 0 leaves the place free.
    void Menu(SI32 place, SI16 unique, SI16 count, SI16 served = 0) {
        const SI16 m[3] = {unique, count, served};
        std::memcpy(Feast().uiMenu + place * sizeof m, m, sizeof m);
    }
    // Counts and empties in one step, so each call covers just the requests since the last one.
    // Contents have to be read with DBOn beforehand.
    size_t DBCount() {
        const size_t n = Server().dbSent.size();
        Server().dbSent.clear();
        return n;
    }
    // Sent by the chief with the date and time as five 16-bit values and the party's name at 10.
    // The result is the number of database records: 1 when accepted, 0 when refused.
    size_t Reserve(SI16 year, SI16 month, SI16 day, SI16 hour, SI16 minute) {
        Send(kChief, GAMEMSG_REQUEST_PARTYHALL_RESERVE,
             BodyBuilder(138).Put(0, year).Put(2, month).Put(4, day).Put(6, hour).Put(8, minute).Text(10, "Party").bytes);
        return DBCount();
    }
    // The present hour's reservation of a hall, by the host, under an entrance rule.
    void Hosted(SI32 hall, SI32 host, SI16 rule) {
        // Starts from zero, so it also wipes the waiting guests and the gifts of whatever
        // reservation stood at this hour.
        sPartyHallReservation r{};
        r.siHostPersonID = host;
        r.siEntranceRule = rule;
        halls->SetReservation(hall, server->sTime.wHour, r);
    }
    static Bytes Hall(SI16 hall) { return BodyBuilder(2).Put<SI16>(0, hall).bytes; }

    cltItemManager* items = nullptr;
    cltFeastManager* halls = nullptr;
    servertest::OnlinePerson* chief = nullptr;
    servertest::OnlinePerson* guest = nullptr;
};

TEST_F(PartyHallRequest, AFeastIsReservedForTheRestOfTodayOrTomorrowWithAStockedMenu) {
    EXPECT_EQ(Reserve(2010, 4, 1, 10, 0), 0u);  // an empty menu
    // The menu asks for 5 cakes. With 4 in stock the reservation is refused, with 5 it passes.
    Menu(0, kCake, 5);
    Feast().siPresent[0][0] = kCake;
    Feast().siPresent[0][1] = 4;
    EXPECT_EQ(Reserve(2010, 4, 1, 10, 0), 0u);  // short of stock
    Feast().siPresent[0][1] = 5;
    Feast().siPrice = 7000;
    struct Case {
        SI16 month, day, hour, minute;
        size_t sent;
    };
    // It is 14:30 on March 31. 14:29 is past and refused, while 14:30 itself still counts.
    // Tomorrow is open from 0:00 to 23:59; April 2 is too far ahead, and March 30 is over.
    for (const Case& k : {Case{4, 2, 10, 0, 0}, Case{3, 31, 14, 29, 0}, Case{3, 31, 14, 30, 1}, Case{4, 1, 0, 0, 1},
                          Case{4, 1, 23, 59, 1}, Case{3, 30, 20, 0, 0}})
        EXPECT_EQ(Reserve(2010, k.month, k.day, k.hour, k.minute), k.sent) << k.month << "/" << k.day << " " << k.hour;
    // Three of the six cases were accepted, and each added the price of 7000, giving 21,000. The
    // refused ones added nothing.
    EXPECT_EQ(server->clMoneyFlow.Get(1), 3 * 7000);
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_RESERVE, BodyBuilder(138).Put<SI16>(0, 2010).Put<SI16>(2, 4).Put<SI16>(4, 1).bytes);
    EXPECT_EQ(DBCount(), 0u);  // only the hall's chief
}

TEST_F(PartyHallRequest, MenuAndStockKeepTheirLimitsWhicheverEntryHoldsTheItem) {
    // Ten different items fill the menu's ten places.
    for (SI32 i = 0; i < 10; ++i) Menu(i, static_cast<SI16>(6000 + i), 1);
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_ADDMENU, BodyBuilder(4).Put<SI16>(0, kCake).Put<SI16>(2, 1).bytes);
    EXPECT_EQ(DBCount(), 0u);  // an eleventh item
    // With place 7 freed the same request passes, and the record names 7 as the place to fill.
    Menu(7, 0, 0);
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_ADDMENU, BodyBuilder(4).Put<SI16>(0, kCake).Put<SI16>(2, 1).bytes);
    auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 12), 7);
    DBCount();

    // The guest gets wine in the same slot, so the put message he sends below names an item he
    // does hold.
    guest->character.GetPersonInfo()->clCharItem.clItem[20].InitUnique(kWine);
    chief->character.GetPersonInfo()->clCharItem.clItem[20].InitUnique(kWine);
    chief->character.GetPersonInfo()->clCharItem.clItem[20].siItemNum = 5;
    const Bytes put = BodyBuilder(6).Put<SI16>(0, 20).Put<SI16>(2, kWine).Put<SI16>(4, 5).bytes;
    // An entry takes up to 10,000: 9996 and 5 would make 10,001. The wine lies once in the first
    // entry and once in the seventh, as the limit must hold wherever the item is found. The memset
    // keeps the earlier entry from lingering.
    for (SI32 entry : {0, 6}) {
        std::memset(Feast().siPresent, 0, sizeof Feast().siPresent);
        Feast().siPresent[entry][0] = kWine;
        Feast().siPresent[entry][1] = 9996;
        Send(kChief, GAMEMSG_REQUEST_PARTYHALL_PUTITEM, put);
        EXPECT_EQ(DBCount(), 0u) << entry;
    }
    // Entry 6 still holds the wine from the loop's last round. 9995 and 5 make exactly 10,000,
    // which is allowed, so of the two requests the chief's gets through.
    Feast().siPresent[6][1] = 9995;
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_PUTITEM, put);
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_PUTITEM, put);  // not the chief
    EXPECT_EQ(DBCount(), 1u);
}

TEST_F(PartyHallRequest, TheHostServesAMenuItemOnce) {
    Feast().siState = FEAST_RUNNING;
    Feast().siHostPersonID = kChiefPerson;
    Menu(2, kCake, 3);
    Feast().siPresent[4][0] = kCake;
    Feast().siPresent[4][1] = 3;
    // The body names the menu place 2, the item and its count. The stock entry is not in it: the
    // server finds the cake in entry 4 by itself, and the record carries that 4 at offset 20.
    const Bytes body = BodyBuilder(12).Put<SI32>(0, 2).Put<SI32>(4, kCake).Put<SI32>(8, 3).bytes;
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_SERVEMENU, body);
    EXPECT_EQ(DBCount(), 0u);
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_SERVEMENU, body);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI16>(sent[0], 20), 4);
    DBCount();
    Menu(2, kCake, 3, 1);  // as the answer leaves it
    // The same request that passed before; the served mark alone turns it away.
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_SERVEMENU, body);
    EXPECT_EQ(DBCount(), 0u);
}

TEST_F(PartyHallRequest, DecorationsJoinTheirKindsEntryOrTheFirstEmptyOne) {
    // The twenty entries hold the kinds 10 to 29, so none is free and kind 25 lies in entry 15.
    for (SI32 i = 0; i < 20; ++i) Feast().siDecoration[i][0] = static_cast<SI16>(10 + i);
    // Gives the entry the database record names, or -1 when the request sent none. It empties the
    // records itself, so one call does not see another's.
    const auto decorate = [&](SI16 kind) {
        Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_DECORATE, BodyBuilder(46).Put<SI16>(0, kMapType).Put<SI16>(2, kind).bytes);
        const auto sent = Server().DBOn(0);
        Server().dbSent.clear();
        return sent.empty() ? -1 : At<SI16>(sent[0], 20);
    };
    EXPECT_EQ(decorate(25), 15);
    EXPECT_EQ(decorate(3), -1);
    // A kind of 0 marks a free entry. Kind 3 found no room a moment ago and now goes into entry 8.
    Feast().siDecoration[8][0] = 0;
    EXPECT_EQ(decorate(3), 8);
}

TEST_F(PartyHallRequest, TheReservationListEndsWithTheFirstTenDecorationsFromOffsetZero) {
    Feast().siDecoration[0][0] = 9, Feast().siDecoration[0][1] = 2;
    Feast().siDecoration[1][0] = 4, Feast().siDecoration[1][1] = 1;
    Feast().siDecoration[10][0] = 8;  // past the ten sent
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_RESERVELIST, {});
    const auto sent = guest->TakeSent();
    ASSERT_FALSE(sent.empty());
    // Other packets may come before the decorations, so the last one is checked, with its header
    // cut off.
    EXPECT_EQ(GetPacketType(sent.back().data()), GAMEMSG_RESPONSE_PARTYHALL_DECORATIONLIST);
    EXPECT_EQ(Bytes(sent.back().begin() + kPacketHeaderSize, sent.back().end()),
              sharedlayouts::DecorationsLeft({{9, 2}, {4, 1}}));
}

TEST_F(PartyHallRequest, AnAdmissionOnlyGuestWaitsUntilTheHostAdmitsHim) {
    // Rule 4 makes a guest wait. Entering then sets no warp and puts his person id into the first
    // waiting entry.
    Hosted(2, kChiefPerson, 4);
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_ENTER, Hall(2));
    EXPECT_EQ(guest->character.siWarpReason, 0);
    EXPECT_EQ(halls->GetReservation(2, 14).clEntry[0].siUnique, kGuestPerson);
    // a stranger cannot let him in, nor the host admit someone who does not wait
    Sender(7, 701, "Other");
    Send(7, GAMEMSG_REQUEST_PARTYHALL_ADMIT, BodyBuilder(4).Put<SI32>(0, kGuestPerson).bytes);
    EXPECT_EQ(guest->character.siWarpReason, 0);
    // The host has to stand in the hall he admits to, and hall 2 is map 337. The map index is
    // written to the person's record and the character set up from it again; the assert further
    // down checks that it took.
    chief->character.GetPersonInfo()->clBI.SetMapIndex(337);
    chief->character.SetCharInfo(kChief, kChief, 0, 0, 1, map, nullptr, chief->character.GetPersonInfo(), nullptr);
    // Person 701 is online but not waiting, so the queue has to stay as it was.
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_ADMIT, BodyBuilder(4).Put<SI32>(0, 701).bytes);
    EXPECT_EQ(halls->GetReservation(2, 14).clEntry[0].siUnique, kGuestPerson);
    // Drops earlier packets, so that the one counted at the end is the answer to the admission.
    chief->TakeSent();
    ASSERT_EQ(chief->character.GetMapIndex(), 337);
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_ADMIT, BodyBuilder(4).Put<SI32>(0, kGuestPerson).bytes);
    EXPECT_EQ(guest->character.siWarpReason, 1024);
    // The guest is sent to the host's map, and the host gets the queue back with the first entry
    // cleared.
    EXPECT_EQ(guest->character.clPendingWarp.uiMapIndex, 337u);
    const auto sent = chief->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 565u);
    EXPECT_EQ(At<SI32>(sent[0], 25), 0);  // his place emptied
}

TEST_F(PartyHallRequest, TheTwentyFirstWaitingGuestIsNotQueued) {
    Hosted(0, kChiefPerson, 4);
    sPartyHallReservation r = halls->GetReservation(0, 14);
    // The waiting ids run from 1000 to 1019, so the guest's 601 can turn up in an entry only if he
    // was queued or replaced someone.
    for (SI32 i = 0; i < 20; ++i) r.clEntry[i] = {1000 + i, 30};
    halls->SetReservation(0, 14, r);
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_ENTER, Hall(0));
    for (const auto& e : halls->GetReservation(0, 14).clEntry) EXPECT_NE(e.siUnique, kGuestPerson);
    Hosted(1, kChiefPerson, 1);  // open to all
    // Under rule 1 there is no queue: he is sent straight to hall 1, which is map 336.
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_ENTER, Hall(1));
    EXPECT_EQ(guest->character.siWarpReason, 1024);
    EXPECT_EQ(guest->character.clPendingWarp.uiMapIndex, 336u);
}

TEST_F(PartyHallRequest, APersonHoldsOneHallReservation) {
    const Bytes body = BodyBuilder(156).Put<SI16>(6, 20).Put<SI16>(140, 1).Put<SI16>(144, 3).Put<SI32>(148, -2).bytes;
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_RESERVEHALL, body);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 184u);
    EXPECT_EQ(At<SI16>(sent[0], 162), 3);
    // The request holds -2 in 32 bits. Widened without its sign it would read 4,294,967,294 here.
    EXPECT_EQ(At<SI64>(sent[0], 168), -2);  // sign-extended
    DBCount();
    // Now the guest is the host of hall 0, and the very request that passed is refused.
    Hosted(0, kGuestPerson, 1);
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_RESERVEHALL, body);
    EXPECT_EQ(DBCount(), 0u);
}

TEST_F(PartyHallRequest, LeavingLandsWithinTheFiveByFiveCornerOfMap158) {
    // The column is drawn before the row, and each is 12 plus the draw's remainder by 5. Draws of
    // 0 and 4 give 12 and 16; on the second exit 9 leaves 4, which is 16 again and not 21.
    ScriptRandom({0, 4, 9});
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_EXIT, {});
    EXPECT_EQ(guest->character.clPendingWarp.uiMapIndex, 158u);
    EXPECT_EQ(guest->character.clPendingWarp.uiX, 12u);
    EXPECT_EQ(guest->character.clPendingWarp.uiY, 16u);
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_EXIT, {});
    EXPECT_EQ(guest->character.clPendingWarp.uiX, 16u);
}

TEST_F(PartyHallRequest, AGiftComesFromTheHostsListToAGuestWithoutOne) {
    sPartyHallReservation r{};
    r.siHostPersonID = kChiefPerson;
    r.clGift[0] = {kCake, 3};
    halls->SetReservation(1, 14, r);
    const Bytes cake = BodyBuilder(4).Put<SI32>(0, kCake).bytes;
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_GIFT, cake);  // not at the party
    // Hall 1, where the gift list was stored, is map 336. From here on the guest counts as being
    // at the party, and the next refusals have other reasons.
    guest->character.GetPersonInfo()->clBI.SetMapIndex(336);
    guest->character.SetCharInfo(kGuest, kGuest, 0, 0, 1, map, nullptr, guest->character.GetPersonInfo(), nullptr);
    ASSERT_EQ(guest->character.GetMapIndex(), 336);
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_GIFT, BodyBuilder(4).Put<SI32>(0, kWine).bytes);  // not on the list
    guest->character.GetPersonInfo()->clCharItem.clItem[30].InitUnique(kCake);
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_GIFT, cake);  // holds one
    EXPECT_EQ(DBCount(), 0u);
    // With the cake gone the request that was just refused passes, so holding one was the reason.
    guest->character.GetPersonInfo()->clCharItem.clItem[30] = cltItem{};
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_GIFT, cake);
    EXPECT_EQ(DBCount(), 1u);
}

TEST_F(PartyHallRequest, OnlyTheHallsChiefSetsTheFeeAndTakesMenuAndStockOut) {
    Menu(3, kCake, 2);
    Feast().siPresent[1][0] = kWine;
    Feast().siPresent[1][1] = 8;
    const Bytes fee = BodyBuilder(8).Put<SI32>(0, 9000).bytes;
    const Bytes del = BodyBuilder(8).Put<SI32>(0, 3).Put<SI16>(4, kCake).Put<SI16>(6, 2).bytes;
    const Bytes take = BodyBuilder(6).Put<SI16>(0, 1).Put<SI16>(2, kWine).Put<SI16>(4, 8).bytes;
    // The guest sends the three bodies that will work for the chief afterwards, so his rank is all
    // that can make them fail.
    for (UI16 type : {GAMEMSG_REQUEST_PARTYHALL_SETFEE, GAMEMSG_REQUEST_PARTYHALL_DELMENU, GAMEMSG_REQUEST_PARTYHALL_TAKEITEM})
        Send(kGuest, type, type == GAMEMSG_REQUEST_PARTYHALL_SETFEE ? fee : type == GAMEMSG_REQUEST_PARTYHALL_DELMENU ? del : take);
    EXPECT_EQ(DBCount(), 0u);
    // The menu entry holds 2 cakes and the request says 1: the count has to match. Of the wine 9
    // are asked for where 8 lie in stock.
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_DELMENU, BodyBuilder(8).Put<SI32>(0, 3).Put<SI16>(4, kCake).Put<SI16>(6, 1).bytes);
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_TAKEITEM, BodyBuilder(6).Put<SI16>(0, 1).Put<SI16>(2, kWine).Put<SI16>(4, 9).bytes);
    EXPECT_EQ(DBCount(), 0u);  // another count, more than the stock
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_SETFEE, fee);
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_DELMENU, del);
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_TAKEITEM, take);
    // The records come in the order of the requests: fee, menu, stock.
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(At<SI32>(sent[0], 16), 9000);
    EXPECT_EQ(At<SI32>(sent[1], 12), 3);
    EXPECT_EQ(At<SI16>(sent[2], 22), 15);  // the first inventory slot
}

TEST_F(PartyHallRequest, FireworksAnywhereUseOneAndShowOnTheMap) {
    Send(kGuest, GAMEMSG_REQUEST_FIREWORKS, BodyBuilder(2).Put<SI16>(0, 3).bytes);
    EXPECT_EQ(DBCount(), 0u);
    // With the item in slot 18 the request that sent nothing before now uses one up. No hall or
    // feast is set up for it.
    guest->character.GetPersonInfo()->clCharItem.clItem[18].InitUnique(24060);
    guest->character.GetPersonInfo()->clCharItem.clItem[18].siItemNum = 4;
    chief->TakeSent();
    Send(kGuest, GAMEMSG_REQUEST_FIREWORKS, BodyBuilder(2).Put<SI16>(0, 3).bytes);
    const auto db = Server().DBOn(0);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI16>(db[0], 12), 18);
    EXPECT_EQ(At<SI16>(db[0], 18), 1);  // one of the four
    const auto seen = chief->TakeSent();
    ASSERT_EQ(seen.size(), 1u);
    // Length 11, type 0x0A38, the 3 from the request, then the guest's x and y, both 10. It is the
    // chief who receives it, as someone else on the map.
    EXPECT_EQ(seen[0], Bytes({11, 0, 0, 0x38, 0x0A, 3, 0, 10, 0, 10, 0}));
}

TEST_F(PartyHallRequest, OnlyTheHostSendsThePartyNotice) {
    const Bytes body = BodyBuilder(20).Text(2, "Dance!").bytes;
    Feast().siState = FEAST_RUNNING;
    Feast().siHostPersonID = kChiefPerson;
    Send(kGuest, GAMEMSG_REQUEST_PARTYHALL_NOTICE, body);
    EXPECT_TRUE(guest->TakeSent().empty());
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_NOTICE, body);
    const auto sent = guest->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_NAMED_LINE);
    // under the hall switch, nobody outside a hall party he hosts
    server->SetCountrySwitch(Switch_PartyHall, true);
    chief->TakeSent();
    Send(kChief, GAMEMSG_REQUEST_PARTYHALL_NOTICE, body);
    EXPECT_TRUE(guest->TakeSent().empty() && chief->TakeSent().empty());
}

}  // namespace
