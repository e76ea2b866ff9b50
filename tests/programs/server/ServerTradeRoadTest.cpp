// Two players' private trade end to end against the project's own server and the database
// manager's peer: an item one way and money the other, both sides' windows told every step, the
// exchange settled by the database, both persons' items and money in memory, on their clients and
// after a log-out and a log-in; an item that never leaves its owner is refused.
#include <gtest/gtest.h>

#include <cstring>

#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/cltPItemInfo.h"
#include "tests/programs/server/InProcessRoad.h"

namespace {

using roadtest::InProcessRoad;
using roadtest::RoadPlayer;
using roadtest::ValueAt;

constexpr SI32 kSalve = 5020;  // piles, heals, trades
constexpr SI32 kHerb = 5000;   // not for trade
constexpr SI32 kSalvePos = 16, kHerbPos = 17;

class TradeRoad : public InProcessRoad {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartServer()); }

    cltPersonInfo& Person(SI32 personId) { return *Char(personId)->GetPersonInfo(); }
    SI32 Unique(SI32 personId) { return Char(personId)->GetCharUnique(); }
    // The acceptance counter as the trade window keeps it: one for each acceptance notice.
    static SI16 AcceptCounter(const RoadPlayer& p) {
        return static_cast<SI16>(p.Count(GAMEMSG_RESPONSE_PRIVATETRADE_ACCEPT) +
                                 p.Count(GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_ME) +
                                 p.Count(GAMEMSG_RESPONSE_PRIVATETRADE_OTHERACCEPT) +
                                 p.Count(GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER));
    }
    // The money the last status message gave the player's client.
    static SI64 ToldMoney(const RoadPlayer& p) {
        return ValueAt<SI64>(p.Last(GAMEMSG_RESPONSE_PERSON_STATUS), 8 + offsetof(cltPIPInfo, siMoney));
    }
    // The inventory the last item message gave the player's client.
    static cltPItemInfo ToldItems(const RoadPlayer& p) { return p.Body<cltPItemInfo>(GAMEMSG_RESPONSE_PERSON_ITEM); }

    sPrivateTradeSessionHead Head(const sPrivateTradeStartMsg& start) {
        return {start.siPartner, start.siTradeIndex, start.siTradeKey};
    }
    sPrivateTradeAddItemReq Offer(const sPrivateTradeStartMsg& start, SI32 personId, SI32 pos, SI32 count) {
        sPrivateTradeAddItemReq add{};
        add.clHead = Head(start);
        add.siPos = static_cast<SI16>(pos);
        add.clItem = Person(personId).clCharItem.clItem[pos];
        add.siCount = count;
        return add;
    }
    // Aldric asks the other to trade and both windows open; Aldric's start message.
    sPrivateTradeStartMsg Open(RoadPlayer& aldric, RoadPlayer& other) {
        const sPrivateTradeAskMsg start{Unique(other.personId), PRIVATETRADE_MODE_TRADE, {}};
        EXPECT_TRUE(Send(aldric, GAMEMSG_REQUEST_PRIVATETRADE, start));
        EXPECT_TRUE(Until([&] {
            return aldric.Count(GAMEMSG_RESPONSE_PRIVATETRADE) && other.Count(GAMEMSG_RESPONSE_PRIVATETRADE);
        }));
        return aldric.Body<sPrivateTradeStartMsg>(GAMEMSG_RESPONSE_PRIVATETRADE);
    }
};

TEST_F(TradeRoad, AnItemAndMoneyChangeHandsAreSettledByTheDatabaseAndSurviveALogIn) {
    RoadPlayer& aldric = Enter("player", 0, roadtest::kAldric);
    RoadPlayer& load = Enter("load0001", 0, roadtest::kLoad);
    const sPrivateTradeStartMsg mine = Open(aldric, load);
    const auto theirs = load.Body<sPrivateTradeStartMsg>(GAMEMSG_RESPONSE_PRIVATETRADE);
    EXPECT_EQ(mine.siPartner, Unique(roadtest::kLoad));
    EXPECT_EQ(theirs.siPartner, Unique(roadtest::kAldric));
    EXPECT_STREQ(theirs.szName, "Aldric");
    EXPECT_EQ(theirs.siTradeIndex, mine.siTradeIndex);
    ASSERT_GT(mine.siTradeIndex, 0);

    // two of Aldric's five salves one way, 300 the other; both windows see each offer
    ASSERT_TRUE(Send(aldric, GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM, Offer(mine, roadtest::kAldric, kSalvePos, 2)));
    sPrivateTradeMoneyReq price{};
    price.clHead = Head(theirs);
    price.siMoney = 300;
    ASSERT_TRUE(Send(load, GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE, price));
    ASSERT_TRUE(Until([&] {
        return load.Count(GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM) && aldric.Count(GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE);
    }));
    const auto item = load.Body<sPrivateTradeItemSetMsg>(GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM);
    EXPECT_EQ(item.siOwner, Unique(roadtest::kAldric));
    EXPECT_EQ(item.siIndex, 0);
    EXPECT_EQ(item.clItem.siUnique, kSalve);
    EXPECT_EQ(item.clItem.siItemNum, 2);
    const auto money = aldric.Body<sPrivateTradeMoneyMsg>(GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE);
    EXPECT_EQ(money.siOwner, Unique(roadtest::kLoad));
    EXPECT_EQ(money.siMoney, 300);

    // both accept, the second a moment after the first as a window lets it
    sPrivateTradeShortReq accept{};
    accept.clHead = Head(mine);
    accept.siValue = AcceptCounter(aldric);
    ASSERT_TRUE(Send(aldric, GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT, accept));
    ASSERT_TRUE(Until([&] { return load.Count(GAMEMSG_RESPONSE_PRIVATETRADE_OTHERACCEPT) == 1; }));
    const UI32 accepted = server->uiFrame;
    ASSERT_TRUE(Until([&] { return server->uiFrame - accepted > 70; }, 20000));
    accept.clHead = Head(theirs);
    accept.siValue = AcceptCounter(load);
    ASSERT_TRUE(Send(load, GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT, accept));

    // the database settles it and the trade ends on both sides with the result
    ASSERT_TRUE(Until([&] {
        return aldric.Count(GAMEMSG_RESPONSE_PRIVATETRADE_END) && load.Count(GAMEMSG_RESPONSE_PRIVATETRADE_END);
    })) << db.Last() << " | " << aldric.Types();
    EXPECT_TRUE(db.Has("SAVE trade 3 1700 1 1300") || db.Has("SAVE trade 1 1300 3 1700")) << db.Last();
    for (RoadPlayer* p : {&aldric, &load})
        EXPECT_EQ(p->Body<sPrivateTradeEndMsg>(GAMEMSG_RESPONSE_PRIVATETRADE_END).siResult, 1);
    // the inventories come back from the database and the clients hear them, money too
    ASSERT_TRUE(Until([&] {
        return Person(roadtest::kLoad).clCharItem.clItem[15].siUnique == kSalve && ToldMoney(load) == 1700 &&
               ToldMoney(aldric) == 1300 && ToldItems(load).clItem[15].siItemNum == 2 &&
               ToldItems(aldric).clItem[kSalvePos].siItemNum == 3;
    })) << ToldMoney(load) << " " << ToldMoney(aldric);
    EXPECT_EQ(Person(roadtest::kAldric).clCharItem.clItem[kSalvePos].siItemNum, 3);
    EXPECT_EQ(ToldItems(aldric).clItem[kSalvePos].siItemNum, 3);
    EXPECT_EQ(Person(roadtest::kAldric).clIP.siMoney, 1300);
    EXPECT_EQ(Person(roadtest::kLoad).clIP.siMoney, 1700);
    // no trade is left open: a new one starts
    EXPECT_EQ(Open(aldric, load).siTradeIndex > 0, true);

    LogOut(aldric);
    LogOut(load);
    EnterAgain(aldric, "player", 0);
    EnterAgain(load, "load0001", 0);
    EXPECT_EQ(Person(roadtest::kAldric).clIP.siMoney, 1300);
    EXPECT_EQ(Person(roadtest::kAldric).clCharItem.clItem[kSalvePos].siItemNum, 3);
    EXPECT_EQ(Person(roadtest::kLoad).clIP.siMoney, 1700);
    EXPECT_EQ(Person(roadtest::kLoad).clCharItem.clItem[15].siUnique, kSalve);
    EXPECT_EQ(Person(roadtest::kLoad).clCharItem.clItem[15].siItemNum, 2);
}

TEST_F(TradeRoad, AnItemThatNeverLeavesItsOwnerIsNotOffered) {
    RoadPlayer& aldric = Enter("player", 0, roadtest::kAldric);
    RoadPlayer& load = Enter("load0001", 0, roadtest::kLoad);
    const sPrivateTradeStartMsg mine = Open(aldric, load);
    ASSERT_EQ(Person(roadtest::kAldric).clCharItem.clItem[kHerbPos].siUnique, kHerb);
    ASSERT_TRUE(Send(aldric, GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM, Offer(mine, roadtest::kAldric, kHerbPos, 1)));
    // a salve after it is offered, so the herb's refusal had its pass
    ASSERT_TRUE(Send(aldric, GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM, Offer(mine, roadtest::kAldric, kSalvePos, 1)));
    ASSERT_TRUE(Until([&] { return load.Count(GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM) >= 1; }));
    Wait(200);
    EXPECT_EQ(load.Count(GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM), 1u);
    EXPECT_EQ(aldric.Count(GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM), 1u);
    const auto offered = load.Body<sPrivateTradeItemSetMsg>(GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM);
    EXPECT_EQ(offered.clItem.siUnique, kSalve);
    EXPECT_EQ(offered.siIndex, 0);
    EXPECT_EQ(Person(roadtest::kAldric).clCharItem.clItem[kHerbPos].siItemNum, 3);
}

}  // namespace
