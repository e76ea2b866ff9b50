// The paid warps (ticket or money, the free-warp right, the seller's tickets, the village and gate
// destinations, the person and friend targets) and the free gates (event, server, black army).
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/Msg6800FriendWarp.h"
#include "common/protocol/Msg7000ShopSearch.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/PersonLists.h"
#include "common/systems/cltBlackWarManager.h"
#include "tests/server/requests/support/WarpHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;
using requesttest::Warp;

// Sends warp requests and compares the resulting warp, written as map, x, y and a fourth number,
// with the one expected; an empty Warp means refused. The paid warps are tested on persons
// carrying tickets, money or a free-warp item, and the payment is read from the database requests
// sent. The gate tests build on the same fixture, adding gate characters or a running war, and
// take no payment into account. Database requests stay recorded over a test, so ticket counts
// cover every warp made so far.
constexpr SI32 kTicketSlot = 20;

// Adds villages, maps, gates and ticket holders to the warp harness. Maps 3 and 4 differ on
// purpose: 3 has a village behind it, 4 has not, and the requests treat them differently.
class WarpRequest : public requesttest::WarpTest {
protected:
    void SetUp() override {
        WarpTest::SetUp();
        villages->AddVillage(3, "Third", 1, 1, 0, 0, false, false);
        villages->AddVillage(5, "Fifth", 1, 1, 0, 0, false, false);
        AddMap(3, 3);
        AddMap(4, 4);  // a village map index without a village
        AddMap(120, 51);
        AddMap(108, 50);
        // The arguments after the map are the gate's own tile and then its arrival tile. Gate 2
        // thus stands at 13, 14 and leads to 23, 24 on map 120.
        AddGate(1, 3, 11, 12, 21, 22);
        AddGate(2, 120, 13, 14, 23, 24);
        AddGate(3, 4, 15, 16, 25, 26);
    }
    // With 0 tickets the slot is emptied altogether, so the person has to pay in money or by the
    // free-warp right. The person id is 1000 + id, as the database requests show.
    servertest::OnlinePerson& Ticketed(SI32 id, SI32 tickets = 2, SI32 level = 30) {
        servertest::OnlinePerson& p = Person(id, "Walker", level);
        cltItem& t = p.character.GetPersonInfo()->clCharItem.clItem[kTicketSlot];
        t.siUnique = tickets > 0 ? 24000 : 0;
        t.siItemNum = static_cast<SI16>(tickets);
        return p;
    }
    // A price of 0 asks to pay by ticket or free right, any other price to pay in money. The price
    // is 8 bytes wide and sits at 8, leaving bytes 4 to 7 unused.
    static Bytes PaidWarp(SI32 map, SI64 price = 0, UI8 inside = 0) {
        return BodyBuilder(sizeof(sMsgPaidWarp)).Put<SI32>(0, map).Put<SI64>(8, price).Put<UI8>(16, inside).bytes;
    }
    static Bytes Position(SI32 map, SI32 x, SI32 y) {
        return BodyBuilder(sizeof(sWarpToPositionRequest)).Put<SI32>(0, map).Put<SI32>(4, x).Put<SI32>(8, y).bytes;
    }
    // The tickets spent, by the use-item requests sent.
    SI32 TicketsSpent() {
        // Counts requests, not the items left in the slot, and checks on the way that each one
        // names the ticket slot and the ticket item.
        SI32 n = 0;
        for (const Bytes& r : DBSent(DBMSG_REQUEST_USEITEM)) {
            EXPECT_EQ(At<SI16>(r, 12), kTicketSlot);
            EXPECT_EQ(At<SI16>(r, 16), 24000);
            EXPECT_EQ(At<SI16>(r, 100), 3);
            ++n;
        }
        return n;
    }
};

TEST_F(WarpRequest, TheMapWarpGoesToTheVillagePointOrThroughTheGateByTheArrivalMode) {
    struct Case {
        SI32 map;
        UI8 inside;
        Warp want;
    } cases[] = {
        {3, 0, {3, 21, 22, 2300}},
        {120, 1, {120, 25, 26, 2200}},  // inside the map: the gate's arrival + 2
        {120, 0, {0, 15, 16, 2200}},    // in front of it: the gate's own tile + 2 on map 0
        {4, 0, {}},                     // a village map index without a village
        {121, 0, {}},                   // no map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        // A new person in a new slot for each case, so a warp already made cannot affect the next
        // one.
        servertest::OnlinePerson& p = Ticketed(static_cast<SI32>(people.size()) + 5);
        EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(c.map, 0, c.inside)), c.want);
    }
    // Five requests, three warps: a refused warp costs no ticket.
    EXPECT_EQ(TicketsSpent(), 3);
}

TEST_F(WarpRequest, AVillageAtWarWithTheHomeVillageIsNoMapWarpDestination) {
    servertest::OnlinePerson& p = Ticketed(5);
    p.character.GetPersonInfo()->clBI.siHomeVillage = 5;
    // The war is entered on the home village 5, with 3 as its target. Clearing it lets the same
    // request through, so the war alone caused the refusal.
    villages->GetVillage(5)->siWarTarget = 3;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(3)), Warp{});
    villages->GetVillage(5)->siWarTarget = 0;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(3)).siMap, 3);
}

TEST_F(WarpRequest, TheOtherWarpsTakeAVillagelessVillageMapAsAnOrdinaryMap) {
    servertest::OnlinePerson& p = Ticketed(5, 5);
    TakeQuests(p, {38, 39, 114});
    servertest::OnlinePerson& friendOnFour = Person(6, "Friend");
    friendOnFour.character.GetPersonInfo()->clBI.SetMapIndex(4);
    Place(friendOnFour, 4, 7, 8);
    p.character.pclFriendInfo = std::make_unique<cltFriendList>();
    // Index 9 with nothing before it: the friend is found by id, not by standing first in the
    // list.
    p.character.pclFriendInfo->clFriend[9].Set(1006, "Friend");
    // Map 4 gives 2200 like an ordinary map, although the map warp refuses it. Map 3 below gives
    // 2300 because its village exists.
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPOSITION, Position(4, 5, 6)), (Warp{4, 5, 6, 2200}));
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPERSON, BodyBuilder(8).Put<SI32>(0, 1006).Put<SI16>(4, 2).bytes),
              (Warp{4, 7, 8, 2200}));
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPARTYMEMBER, BodyBuilder(20).Text(0, "Friend").bytes),
              (Warp{4, 7, 8, 2200}));
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPOSITION, Position(3, 5, 6)), (Warp{3, 5, 6, 2300}));
    EXPECT_EQ(TicketsSpent(), 4);
    // each warp to a map below 100 counts for the near-warp quest (38), the friend warp also for its
    // own (114); each count saved
    EXPECT_EQ(QuestCounts(p), (std::vector<SI32>{4, 0, 1}));
    // Four counts for quest 38 and one for 114 make the five saves; quest 39 stays at 0.
    EXPECT_EQ(DBSent(DBMSG_REQUEST_SETQUESTINFO).size(), 5u);
}

TEST_F(WarpRequest, TheFriendWarpTakesOnlyAFriendOrAGuildMate) {
    servertest::OnlinePerson& p = Ticketed(5, 5);
    servertest::OnlinePerson& mate = Person(6, "Mate");
    Place(mate, 120, 7, 8);
    const auto ask = [&](SI16 relation) {
        return WarpAfter(p, GAMEMSG_REQUEST_WARPTOPERSON, BodyBuilder(8).Put<SI32>(0, 1006).Put<SI16>(4, relation).bytes);
    };
    // Relation 2 asks for a friend and 1 for a guild mate. This test fills no friend list, so 2
    // has nobody to match.
    EXPECT_EQ(ask(2), Warp{});  // not on the friend list
    EXPECT_EQ(ask(1), Warp{});  // no guild
    p.character.GetPersonInfo()->clBI.clGuild.Set(1, 3, 77, "Guild", 1, 0, 0, 0);
    // Both persons now have a guild, but 77 and 78 differ; having one is not enough.
    mate.character.GetPersonInfo()->clBI.clGuild.Set(1, 3, 78, "Other", 1, 0, 0, 0);
    EXPECT_EQ(ask(1), Warp{});
    mate.character.GetPersonInfo()->clBI.clGuild.Set(1, 3, 77, "Guild", 1, 0, 0, 0);
    EXPECT_EQ(ask(1), (Warp{120, 7, 8, 2200}));
    // The two are guild mates by now, so 3 and 0 fail because of the relation value itself.
    EXPECT_EQ(ask(3), Warp{});  // a relation the lists do not hold
    EXPECT_EQ(ask(0), Warp{});
    EXPECT_EQ(TicketsSpent(), 1);
}

TEST_F(WarpRequest, TheNamedPersonWarpRefusesTheSenderAndTheBeginnersMapAboveLevel10) {
    // Levels 11 and 10 stand on either side of the limit for map 108. The target's own level of 5
    // plays no part in the expected results.
    servertest::OnlinePerson& p = Ticketed(5, 5, 11);
    servertest::OnlinePerson& low = Ticketed(7, 5, 10);
    servertest::OnlinePerson& beginner = Person(6, "Beginner", 5);
    Place(beginner, 108, 7, 8);
    const Bytes toBeginner = BodyBuilder(20).Text(0, "Beginner").bytes;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPARTYMEMBER, BodyBuilder(20).Text(0, "Walker").bytes), Warp{});
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPARTYMEMBER, toBeginner), Warp{});
    EXPECT_EQ(WarpAfter(low, GAMEMSG_REQUEST_WARPTOPARTYMEMBER, toBeginner), (Warp{108, 7, 8, 2200}));
    // a name of 20 bytes without its zero names nobody and reads nothing past the field
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPARTYMEMBER, Bytes(20, 'B')), Warp{});
}

// The right replaces the ticket, not a price in money. With price 0 nothing is charged, with price
// 900 the map warp takes 900 even though the item is still held.
TEST_F(WarpRequest, AFreeWarpRightSpendsNoTicketButTheMapWarpStillTakesItsMoney) {
    servertest::OnlinePerson& p = Ticketed(5, 0);
    p.character.GetPersonInfo()->clCharItem.clItem[11].siUnique = 23470;  // the free-warp item
    p.character.GetPersonInfo()->clIP.siMoney = 10000;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(3)).siMap, 3);
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPOSITION, Position(120, 5, 6)).siMap, 120);
    EXPECT_EQ(TicketsSpent(), 0);
    EXPECT_TRUE(DBSent(DBMSG_REQUEST_CHANGEMONEY).empty());

    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(3, 900)).siMap, 3);
    const std::vector<Bytes> sent = DBSent(DBMSG_REQUEST_CHANGEMONEY);
    ASSERT_EQ(sent.size(), 1u);
    const sDBRequest_ChangeMoney want(1005, 5, 27, -900);
    // Compares the whole message byte by byte, header included, with one built from the same
    // values.
    EXPECT_EQ(sent[0], Bytes(reinterpret_cast<const UI8*>(&want), reinterpret_cast<const UI8*>(&want) + sizeof want));
    // The amount leaves the person as -900 and enters the money flow as +900.
    EXPECT_EQ(server->clMoneyFlow.Get(7), 900);
}

TEST_F(WarpRequest, AMoneyPriceBelowTheServersOwnOrAboveTheMoneyIsRefused) {
    // level 30 at the rate 100: (30 / 2) squared
    cltItemManager* items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    items->clStatistic.siNPCPriceRate = 100;
    servertest::OnlinePerson& p = Ticketed(5, 0);
    // 300 lies between the lowest price of 225 and the 301 tried below, so 224 fails on the price
    // and 301 on the money.
    p.character.GetPersonInfo()->clIP.siMoney = 300;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(3, 224)), Warp{});
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(3, 301)), Warp{});
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(3, -1)), Warp{});
    EXPECT_TRUE(Server().DBOn(0).empty());
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(3, 225)).siMap, 3);
    ASSERT_EQ(DBSent(DBMSG_REQUEST_CHANGEMONEY).size(), 1u);
    EXPECT_EQ(At<SI64>(DBSent(DBMSG_REQUEST_CHANGEMONEY)[0], 16), -225);
}

TEST_F(WarpRequest, ASellerWhoseShopOffersAllHisTicketsCannotPayWithThem) {
    servertest::OnlinePerson& p = Ticketed(5, 2);
    // The free-warp item is held as well, which shows that it does not get round the shop check.
    p.character.GetPersonInfo()->clCharItem.clItem[11].siUnique = 23470;
    p.character.uiPersonalShop[0] = 1;
    p.character.clShopData.clItem[1].siUnique = 24000;
    p.character.clShopData.clItem[1].siItemNum = 2;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PAID_WARP, PaidWarp(3)), Warp{});
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPOSITION, Position(120, 5, 6)), Warp{});
    // Offering one of the two tickets leaves one outside the shop, and the warp passes.
    p.character.clShopData.clItem[1].siItemNum = 1;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_WARPTOPOSITION, Position(120, 5, 6)).siMap, 120);
}

TEST_F(WarpRequest, ThePaidWarpShowsItsEffectToThoseAround) {
    servertest::OnlinePerson& p = Ticketed(5);
    servertest::OnlinePerson& near = Person(6, "Near");
    // Both enter their cells before the warp, as the effect goes to those around the sender; he
    // gets it too.
    p.character.EnterCell();
    near.character.EnterCell();
    WarpAfter(p, GAMEMSG_REQUEST_WARPTOPOSITION, Position(120, 5, 6));
    EXPECT_EQ(Received(near, GAMEMSG_RESPONSE_CHAR_SMOKE).size(), 1u);
    const std::vector<Bytes> effects = Received(p, GAMEMSG_RESPONSE_CHAR_SMOKE);
    ASSERT_EQ(effects.size(), 1u);
    // The body is slot 5, the person who warps, in two bytes with the low one first.
    EXPECT_EQ(effects[0], requesttest::RequestMsg(GAMEMSG_RESPONSE_CHAR_SMOKE, {5, 0}));
}

// Adds the two gate kinds, which Gate refers to by number in the tests, and map 356, where the
// server gate puts the sender.
class GateWarp : public WarpRequest {
protected:
    void SetUp() override {
        WarpRequest::SetUp();
        AddKinds({{50, "KIND_EVENTGATE"}, {51, "KIND_SERVERGATE"}});
        AddMap(356, 60);
    }
};

TEST_F(GateWarp, TheEventGateChoosesTheMapByLevel) {
    Gate(90, 50);
    struct Case {
        SI32 level;
        Warp want;
    } cases[] = {{19, {361, 65, 58, 1024}}, {20, {362, 42, 82, 1024}}, {79, {364, 83, 19, 1024}}, {80, {365, 63, 58, 1024}}};
    // The levels are the edges of the ranges: 19 and 20 part maps 361 and 362, 79 and 80 part 364
    // and 365.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        servertest::OnlinePerson& p = Person(static_cast<SI32>(people.size()) + 5, "Visitor", c.level);
        EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_EVENTGATE, {}), c.want);
    }
}

TEST_F(GateWarp, AGateTakesOnlyAFreeLiveSenderOnItsMap) {
    servertest::OnlinePerson& p = Person(5, "Visitor", 19);
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_EVENTGATE, {}), Warp{});  // no gate on the map
    servertest::OnlinePerson& gate = Gate(90, 50);
    Place(gate, 120, 5, 5);
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_EVENTGATE, {}), Warp{});  // the gate stands elsewhere
    // Each obstacle is taken away before the next is set up, so every refusal has one cause, and
    // the last request passes with none left.
    Place(gate, kMapIndex, 5, 5);
    p.character.GetPersonInfo()->clIP.clCommon.siLife = 0;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_EVENTGATE, {}), Warp{});
    p.character.GetPersonInfo()->clIP.clCommon.siLife = 100;
    p.character.clStatus.siStatus |= 32;  // in prison
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_EVENTGATE, {}), Warp{});
    p.character.clStatus.siStatus = 0;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_EVENTGATE, {}).siMap, 361);
}

TEST_F(GateWarp, TheServerGateWarpsAtOnceAndTellsTheDatabase) {
    Gate(90, 51);
    servertest::OnlinePerson& p = Person(5, "Leaver");
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_SERVERGATE, {}), (Warp{356, 20, 20, 905}));
    // The sender is already on the new map when the request returns, without a further step from
    // the client.
    EXPECT_EQ(p.character.GetMapIndex(), 356);
    const std::vector<Bytes> sent = DBSent(DBMSG_REQUEST_SERVERGATEWARP);
    ASSERT_EQ(sent.size(), 1u);
    // 0x03ED is person 1005, and the 5 at byte 6 is his slot.
    EXPECT_EQ(sent[0], (Bytes{12, 0, 0, 0x4E, 0x23, 0, 5, 0, 0xED, 0x03, 0, 0}));
}

TEST_F(GateWarp, TheBlackArmyGatesLeadToTheGatesOwnPlaceWhileTheWarRuns) {
    cltBlackWarManager* war = server->Install(MainManagerMember<cltBlackWarManager>(), new cltBlackWarManager());
    // Gate 3 is entered in the middle of the table, so the lookup has to go past the first row and
    // column.
    war->siWarGate[2][4] = 3;
    servertest::OnlinePerson& p = Person(5, "Soldier");
    const Bytes gate3 = BodyBuilder(4).Put<SI32>(0, 3).bytes;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_CONFIRM_VALUE, gate3), Warp{});  // no war
    war->bEventRunning = true;
    // The landing place is gate 3's own tile 15, 16, without the shift of 2 that the map warp
    // adds.
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_CONFIRM_VALUE, gate3), (Warp{kMapIndex, 15, 16, 56}));
    // Gate 2 exists on the server but is not in the war table, so it leads nowhere here.
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_CONFIRM_VALUE, BodyBuilder(4).Put<SI32>(0, 2).bytes), Warp{});
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_CONFIRM_VALUE, BodyBuilder(4).Put<SI32>(0, 0).bytes), Warp{});
}

}  // namespace
