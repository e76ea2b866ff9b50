// The world trade server: the sell order's checks (open hours, the minimum count, the fee in world
// money, the positions, object items, the passport, one pending request) and its message, the
// purchase's comparison with the stored order and its tax, the order list's paging and filter,
// the cancellation's error lines, and the person's own order and saved world money.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg0500WorldMoney.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "server/requests/TradeServerRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::Bytes;
using requesttest::RawBytes;

constexpr SI32 kId = 5, kPerson = 501;
constexpr SI16 kHerb = 5000, kSword = 5010;
constexpr const char* kCancelLog = "Config\\TRADESERVER_CANCEL_SELLORDER_ERROR.txt";

// The fixture opens the trade server fully, so each test closes or breaks just the condition it is
// about. Accepted requests are read from the queue of messages for the trade server, and a refusal
// shows as that queue staying as it was.
class TradeServerRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // The service area decides the nation code "eng", and the server number 3 goes out beside
        // it. Together they tell this server's own orders from those of others.
        server->uiServiceArea = ConstServiceArea_English;
        server->uiTradeServerOpen = 1;
        server->siTradeServerStartHour = 0;
        server->siTradeServerEndHour = 23;
        server->sTime.wHour = 12;
        server->ServerUnique = 3;
        Server().bTradeLinkUp = true;
        items = testsupport::AddGiftItems(server.get(), {kHerb});
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        // siValue3 is the smallest count that may be offered: five herbs or one sword.
        items->GetItemInfo(kHerb)->siValue3 = 5;
        items->GetItemInfo(kSword)->siValue3 = 1;
        if (!items->pclItemPrice) items->CreatePriceTables();
        items->SetItemPrice(kHerb, 2000, 1, true);
        market = server->Install(MainManagerMember<cltWorldMoneyMarket>(), new cltWorldMoneyMarket());
        // Slots 15 and 79 are the first and last positions that may be sold from. Slot 20 holds
        // two swords so that the rule for object items can be tried.
        p = &Sender(kId, kPerson, "Alice", {{15, kHerb, 10}, {79, kHerb, 10}, {20, kSword, 2}});
        // Five letters are copied without an ending zero, so the rest of the field must already be
        // zero for the name to read back as "acct1".
        std::memcpy(Info().clBI.szAccountID, "acct1", 5);
        Info().clBI.siCountryCode = -1;
        Info().clWorldMoney.siWorldMoney = 100;
        Info().clIP.siMoney = 1000000;
    }
    cltPersonInfo& Info() { return *p->character.GetPersonInfo(); }
    cltCharServer& Char() { return p->character; }
    // A fresh try: no pending flag, no lock, nothing sent, the throttle passed.
    void Fresh() {
        // An accepted request sets the busy flag and may lock a slot, and no answer from the trade
        // server arrives in these tests to undo that. Without this reset the next request would be
        // refused for the wrong reason.
        Char().uiTradeServerBusy = 0;
        for (SI32 i = 0; i < 80; ++i) Char().SetTradeServerSlot(i, 0);
        Server().tradeSent.clear();
        Advance(1000);
    }
    // The body starts zeroed and only four fields are filled, so the item in the request names
    // just its unique number and count.
    void Sell(SI16 unique, SI16 count, SI32 pos, SI64 price) {
        sTradeServerSetOrderMsg body{};
        body.clItem.siUnique = unique;
        body.clItem.siItemNum = count;
        body.siSlot = pos;
        body.siPrice = price;
        Send(kId, GAMEMSG_REQUEST_TRADESERVER_SETORDER, RawBytes(body));
    }
    // Builds an order of five units as it would lie in the server's table. The index is not set
    // here, so a test that buys the order must set siIndex to its place. The text fields are cut
    // at their size; a nation code of three letters keeps its ending zero.
    static cltTradeServerOrder Order(SI16 unique, const char* nation, SI16 server, SI32 person, SI64 price = 100) {
        cltTradeServerOrder o;
        std::strncpy(o.szAccountID, "seller", sizeof o.szAccountID);
        std::strncpy(o.szCharName, "Bob", sizeof o.szCharName);
        o.siPersonID = person;
        o.clitem.siUnique = unique;
        o.clitem.siCount = 5;
        o.clitem.siPrice = price;
        std::strncpy(o.szNation, nation, sizeof o.szNation);
        o.siServerNumber = server;
        return o;
    }
    // Tests write straight into this table in place of the trade server.
    cltTradeServerOrderArray& Orders() { return *server->pclTradeServerOrders; }

    cltItemManager* items = nullptr;
    cltWorldMoneyMarket* market = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(TradeServerRequest, SellOrderGoesToTheTradeServerWithTheSlotLocked) {
    Sell(kHerb, 5, 15, 500);
    ASSERT_EQ(Server().tradeSent.size(), 1u);
    const Bytes& m = Server().tradeSent[0];
    // The 136 bytes are 16 of header, id and slot followed by an order record of 120, so every
    // offset below written as 16 + n is a place n within that record.
    ASSERT_EQ(m.size(), 136u);
    EXPECT_EQ(GetPacketType(m.data()), TRADESERVER_SETSELLORDER);
    EXPECT_EQ(At<SI32>(m, 8), kId);
    EXPECT_EQ(At<SI16>(m, 12), 15);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[16])), "acct1");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[16 + 20])), "Alice");
    EXPECT_EQ(At<SI32>(m, 16 + 40), kPerson);
    EXPECT_EQ(At<SI16>(m, 16 + 44), 2);  // no country chosen
    EXPECT_EQ(At<SI16>(m, 16 + 48), kHerb);
    EXPECT_EQ(At<SI16>(m, 16 + 50), 5);
    EXPECT_EQ(At<SI64>(m, 16 + 64), 500);
    // A new order carries index 0; the purchase test finds its index 7 at the same offset of 104.
    EXPECT_EQ(At<SI32>(m, 16 + 104), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[16 + 108])), "eng");
    EXPECT_EQ(At<SI16>(m, 16 + 112), 3);
    EXPECT_EQ(Char().IsTradeServerSlot(15), 1);
    EXPECT_EQ(Char().uiTradeServerBusy, 1);
    // The pause passes the throttle and the second sale uses the unlocked slot 79, so only the
    // pending request can be what stops it.
    Advance(1000);
    Sell(kHerb, 5, 79, 500);  // the first is pending
    EXPECT_EQ(Server().tradeSent.size(), 1u);
}

TEST_F(TradeServerRequest, SellOrderChecks) {
    // The fee is one percent of the price, rounded down, and is due in world money: a price of 999
    // costs 9, which a holding of 9 covers, while 1000 costs 10 and is refused.
    struct Case {
        const char* what;
        SI16 unique, count;
        SI32 pos;
        SI64 price, worldMoney;
        bool sent;
    } cases[] = {
        {"below the minimum count", kHerb, 4, 15, 500, 100, false},
        {"the minimum count", kHerb, 5, 15, 500, 100, true},
        {"fee 9 held 9", kHerb, 5, 15, 999, 9, true},
        {"fee 10 held 9", kHerb, 5, 15, 1000, 9, false},
        {"position 14", kHerb, 5, 14, 500, 100, false},
        {"position 80", kHerb, 5, 80, 500, 100, false},
        {"position 79", kHerb, 5, 79, 500, 100, true},
        {"more than the slot holds", kHerb, 11, 15, 500, 100, false},
        {"an object item of two", kSword, 2, 20, 500, 100, false},
        {"an object item of one", kSword, 1, 20, 500, 100, false},  // the slot holds two: not the same item
    };
    for (const Case& c : cases) {
        Fresh();
        Info().clWorldMoney.siWorldMoney = c.worldMoney;
        Sell(c.unique, c.count, c.pos, c.price);
        EXPECT_EQ(Server().tradeSent.size(), c.sent ? 1u : 0u) << c.what;
        if (!c.sent) {
            // A refusal must leave nothing behind, neither the busy flag nor a lock. For position
            // 80, outside the slots, the lock query itself answers -1.
            EXPECT_EQ(Char().uiTradeServerBusy, 0) << c.what;
            EXPECT_EQ(Char().IsTradeServerSlot(c.pos), c.pos < 80 ? 0 : -1) << c.what;
        }
    }
    Fresh();
    // With a single sword in the slot the order refused in the table above goes through, so an
    // object item is sold alone and as the whole content of its slot.
    Info().clCharItem.clItem[20].siItemNum = 1;
    Sell(kSword, 1, 20, 500);
    EXPECT_EQ(Server().tradeSent.size(), 1u);
}

TEST_F(TradeServerRequest, AnotherRegionsItemLeavesOnlyWithTheGlobalMark) {
    items->GetItemInfo(kHerb)->uiAtb |= ITEMINFOATB_SPECIAL_JAPAN;
    Sell(kHerb, 5, 15, 500);
    EXPECT_TRUE(Server().tradeSent.empty());
    // The regional mark stays set, since the flag is added to it; the global mark outweighs it.
    items->GetItemInfo(kHerb)->uiAtb |= ITEMINFOATB_SPECIAL_GLOBAL;
    Fresh();
    Sell(kHerb, 5, 15, 500);
    EXPECT_EQ(Server().tradeSent.size(), 1u);
}

TEST_F(TradeServerRequest, OpenHoursHoldTheirEndHour) {
    // The end hour is still open: with hours 3 to 12, a sale at 12 passes and one at 13 does not.
    // Hours 0 to 23 therefore cover the whole day.
    struct Case {
        SI16 start, end, hour;
        bool sent;
    } cases[] = {{3, 12, 12, true}, {3, 12, 13, false}, {3, 12, 2, false}, {0, 23, 0, true}, {0, 23, 23, true}};
    for (const Case& c : cases) {
        Fresh();
        server->siTradeServerStartHour = c.start;
        server->siTradeServerEndHour = c.end;
        server->sTime.wHour = c.hour;
        Sell(kHerb, 5, 15, 500);
        EXPECT_EQ(Server().tradeSent.size(), c.sent ? 1u : 0u) << c.start << "-" << c.end << " at " << c.hour;
    }
    Fresh();
    server->uiTradeServerOpen = 0;
    Sell(kHerb, 5, 15, 500);
    // The switch is opened again as the link goes down, so the second sale can only fail on the
    // link. One check at the end covers both refusals.
    Server().bTradeLinkUp = false;
    server->uiTradeServerOpen = 1;
    Advance(1000);
    Sell(kHerb, 5, 15, 500);
    EXPECT_TRUE(Server().tradeSent.empty());
}

TEST_F(TradeServerRequest, RenewalAsksAPassportAndSendsItsOwnMessage) {
    server->SetCountrySwitch(Switch_Trade_Renewal, true);
    Sell(kHerb, 5, 15, 500);
    EXPECT_TRUE(Server().tradeSent.empty());
    EXPECT_EQ(Char().IsTradeServerSlot(15), 0);
    cltWorldPassport passport{};
    std::memcpy(passport.szName, "Alice", 5);
    passport.siIssueDay = passport.siExpiryDay = 100;
    // The passport is read from the bytes of clWorldMarketOrder, so it is laid over that member as
    // a whole. This holds only while the passport is no larger than the member.
    std::memcpy(static_cast<void*>(&Info().clWorldMarketOrder), &passport, sizeof passport);
    Fresh();
    Sell(kHerb, 5, 15, 500);
    ASSERT_EQ(Server().tradeSent.size(), 1u);
    const Bytes& m = Server().tradeSent[0];
    // The renewal message keeps the order record at 16 and adds eight bytes after it, of which the
    // first, at 136, is 1 here.
    ASSERT_EQ(m.size(), 144u);
    EXPECT_EQ(GetPacketType(m.data()), TRADESERVER_SETSELLORDER_RENEWAL);
    EXPECT_EQ(m[136], 1);
    EXPECT_EQ(At<SI16>(m, 16 + 48), kHerb);
}

TEST_F(TradeServerRequest, PurchaseMustQuoteTheStoredOrder) {
    *Orders().Get(7) = Order(kHerb, "jpn", 1, 900, 80);
    Orders().Get(7)->siIndex = 7;
    cltTradeServerOrder quoted = *Orders().Get(7);
    // The buyer sends back the whole order as seen. A price of 79 against the stored 80 is enough
    // to refuse it, so nobody buys on terms that differ from the table's.
    quoted.clitem.siPrice = 79;
    Send(kId, GAMEMSG_REQUEST_TRADESERVER_BUY, RawBytes(quoted));
    EXPECT_TRUE(Server().tradeSent.empty());
    Fresh();
    quoted.clitem.siPrice = 80;
    Send(kId, GAMEMSG_REQUEST_TRADESERVER_BUY, RawBytes(quoted));
    ASSERT_EQ(Server().tradeSent.size(), 1u);
    const Bytes& m = Server().tradeSent[0];
    // The 192 bytes are 64 about the buyer, the order record of 120, and a last part that starts
    // with the slot at 184. The nation and server number in front are the buyer's, not those of
    // the order.
    ASSERT_EQ(m.size(), 192u);
    EXPECT_EQ(GetPacketType(m.data()), TRADESERVER_SETBUYORDER);
    EXPECT_EQ(At<SI32>(m, 8), kId);
    EXPECT_EQ(At<SI32>(m, 12), kPerson);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[16])), "eng");
    EXPECT_EQ(At<SI16>(m, 20), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[24])), "Alice");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[44])), "acct1");
    EXPECT_EQ(At<SI32>(m, 64 + 104), 7);
    // The server picks the slot for the goods itself, from 15 up, and marks it as taken until the
    // purchase is settled.
    const SI16 pos = At<SI16>(m, 184);
    EXPECT_GE(pos, 15);
    EXPECT_NE(Char().GetSlotValue(pos), 0);
    EXPECT_EQ(Char().uiTradeServerBusy, 1);
}

TEST_F(TradeServerRequest, TaxPercentage) {
    // Below the range the percentage is range plus rate minus the third value: 100 + 10 - 40 = 70
    // and 100 + 10 - 99 = 11. From the range upward it stays at 1.
    EXPECT_EQ(WorldTradeTaxPercent(100, 10, 40), 70);
    EXPECT_EQ(WorldTradeTaxPercent(100, 10, 99), 11);
    EXPECT_EQ(WorldTradeTaxPercent(100, 10, 100), 1);
    EXPECT_EQ(WorldTradeTaxPercent(100, 10, 150), 1);
}

TEST_F(TradeServerRequest, PurchaseTaxIsTestedAgainstTheBuyersMoney) {
    auto* ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    sIzoInfo& izo = ministers->GetIzo()->clInfo;
    izo.uiTaxSwitch = 1;
    izo.siTaxRange = 100;
    izo.siTaxRate = 10;
    // market price 10, 5 herbs at 80: a unit value of 160, 8 % of the herb's 2,000: tax 102 % of 800
    market->SetPrice(10);
    *Orders().Get(7) = Order(kHerb, "jpn", 1, 900, 80);
    Orders().Get(7)->siIndex = 7;
    // The price of 80 in world money is 800 at the market price of 10, and 102 percent of that is
    // 816. With 815 the buyer is one short; with exactly 816 the purchase goes out.
    Info().clIP.siMoney = 815;
    Send(kId, GAMEMSG_REQUEST_TRADESERVER_BUY, RawBytes(*Orders().Get(7)));
    EXPECT_TRUE(Server().tradeSent.empty());
    Fresh();
    Info().clIP.siMoney = 816;
    Send(kId, GAMEMSG_REQUEST_TRADESERVER_BUY, RawBytes(*Orders().Get(7)));
    EXPECT_EQ(Server().tradeSent.size(), 1u);
}

TEST_F(TradeServerRequest, ListPagesOthersOrdersOnly) {
    SI32 at = 0;
    for (SI32 i = 0; i < 120; ++i) {
        *Orders().Get(at++) = Order(kHerb, "jpn", 1, 900 + i);
        // Twelve times over, six orders that must not be listed are mixed in: three nation codes
        // that are left out, two of this server, one with an empty nation, and one for another
        // item. They lie between the good ones, so the paging has to count matches and not table
        // places.
        if (i % 10 == 0) {
            *Orders().Get(at++) = Order(kHerb, "tst", 1, 1);
            *Orders().Get(at++) = Order(kHerb, "tgl", 1, 1);
            *Orders().Get(at++) = Order(kHerb, "net", 1, 1);
            *Orders().Get(at++) = Order(kHerb, "eng", 3, 1);  // this server's
            *Orders().Get(at++) = Order(kHerb, "", 3, 1);
            *Orders().Get(at++) = Order(kSword, "jpn", 1, 1);
        }
    }
    *Orders().Get(at++) = Order(kHerb, "eng", 4, 7777);  // the other English server's
    p->TakeSent();
    Send(kId, GAMEMSG_REQUEST_TRADESERVER_LIST, RawBytes(SI32{kHerb}));
    const auto sent = p->TakeSent();
    // The 120 Japanese orders and the one from the other English server make 121 matches, which is
    // two pages of 50 and a last one of 21.
    ASSERT_EQ(sent.size(), 3u);
    for (SI32 page = 0; page < 3; ++page) {
        const Bytes& m = sent[page];
        // A page is 50 order records of 120 bytes, then its number, the last-page mark and further
        // fields, all behind a header of 5 bytes.
        ASSERT_EQ(m.size(), 6045u);
        EXPECT_EQ(GetPacketType(m.data()), GAMEMSG_RESPONSE_TRADESERVER_LIST);
        EXPECT_EQ(At<SI32>(m, 5 + 6000), page);
        EXPECT_EQ(m[5 + 6004], page == 2 ? 1 : 0);
        EXPECT_EQ(At<SI64>(m, 5 + 6008), page == 2 ? 2000 : 0);
        EXPECT_EQ(m[5 + 6024], 1);
    }
    EXPECT_EQ(At<SI32>(sent[0], 5 + 40), 900);
    // The last entry of the second page is the hundredth match, 900 + 99 = 999, so no order is
    // lost or repeated between pages.
    EXPECT_EQ(At<SI32>(sent[1], 5 + 120 * 49 + 40), 999);
    EXPECT_EQ(At<SI32>(sent[2], 5 + 120 * 19 + 40), 1019);
    EXPECT_EQ(At<SI32>(sent[2], 5 + 120 * 20 + 40), 7777);
    EXPECT_EQ(At<SI16>(sent[2], 5 + 120 * 21 + 48), 0);  // cleared entries after
}

TEST_F(TradeServerRequest, ListOfAnItemWithoutOrdersIsOneEmptyLastPage) {
    std::vector<sTradeServerListPage> pages(kTradeServerListPages);
    // An item without orders still yields one page, marked as the last and as having found
    // nothing.
    EXPECT_EQ(MakeTradeServerListPages(Orders(), kHerb, "eng", 3, pages.data(), kTradeServerListPages), 1);
    EXPECT_EQ(pages[0].uiLast, 1);
    EXPECT_EQ(pages[0].uiFound, 0);
    // 1500 orders at 50 to a page make 30 pages, and the last entry of the last page is order
    // 1499.
    for (SI32 i = 0; i < 1500; ++i) *Orders().Get(i) = Order(kHerb, "jpn", 1, i);
    EXPECT_EQ(MakeTradeServerListPages(Orders(), kHerb, "eng", 3, pages.data(), kTradeServerListPages), 30);
    EXPECT_EQ(pages[29].uiLast, 1);
    EXPECT_EQ(pages[29].clOrder[49].siPersonID, 1499);
}

TEST_F(TradeServerRequest, CancellationFaultsLeaveALineEach) {
    *Orders().Get(9) = Order(kHerb, "eng", 3, 900);
    auto cancel = [&](SI32 unique, SI32 count, SI32 index) {
        Advance(1000);
        Send(kId, GAMEMSG_REQUEST_TRADESERVER_CANCELORDER, RawBytes(sTradeServerCancelOrderMsg{unique, count, index}));
    };
    // Index 1500 is one past the last place, as the table's places run from 0 to 1499.
    cancel(kHerb, 5, 1500);
    cancel(kSword, 5, 9);
    cancel(kHerb, 5, 9);
    // The second line gives the index, the stored item and the item asked for; the third gives the
    // order's owner and then the person who asked.
    EXPECT_EQ(LogLines(kCancelLog), (std::vector<std::string>{"pclinfo->siIndex Error", "9 5000 5010 clitem.siUnique Error",
                                                             "900 501 siPersonID Error"}));
    EXPECT_TRUE(Server().tradeSent.empty());
    // Making the asker the owner is the only change, and the request refused just before now goes
    // out.
    Orders().Get(9)->siPersonID = kPerson;
    cancel(kHerb, 5, 9);
    ASSERT_EQ(Server().tradeSent.size(), 1u);
    const Bytes& m = Server().tradeSent[0];
    ASSERT_EQ(m.size(), 144u);
    EXPECT_EQ(GetPacketType(m.data()), TRADESERVER_CANCELSELLORDER);
    EXPECT_EQ(At<SI32>(m, 16 + 40), kPerson);
    // Behind the order record stands the slot kept for the returned goods, which must lie from 15
    // to 78 and be marked as taken.
    const SI16 pos = At<SI16>(m, 136);
    EXPECT_TRUE(pos >= 15 && pos <= 78) << pos;
    EXPECT_NE(Char().GetSlotValue(pos), 0);
    EXPECT_EQ(Char().uiTradeServerBusy, 1);
}

// The first two orders each miss by one part, the nation or the server number. The wanted one is
// the only sword, so its unique number tells which was answered.
TEST_F(TradeServerRequest, OwnOrderIsThisServersAndThisPersons) {
    *Orders().Get(2) = Order(kHerb, "jpn", 3, kPerson);
    *Orders().Get(3) = Order(kHerb, "eng", 4, kPerson);
    *Orders().Get(4) = Order(kSword, "eng", 3, kPerson);
    p->TakeSent();
    Send(kId, GAMEMSG_REQUEST_TRADESERVER_MYORDER, {});
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 125u);
    EXPECT_EQ(At<SI16>(sent[0], 5 + 48), kSword);
}

TEST_F(TradeServerRequest, SavedWorldMoneyAndItsWithdrawal) {
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_SAVEDACU, {});
    ASSERT_EQ(Server().tradeSent.size(), 1u);
    // The message is copied, not referenced, because Fresh empties the queue it lies in.
    const Bytes saved = Server().tradeSent[0];
    EXPECT_EQ(saved, (Bytes{24, 0, 0, 16, 0, 0, 0, 0, kId, 0, 0, 0, 0xF5, 0x01, 0, 0, 'e', 'n', 'g', 0, 3, 0, 0, 0}));
    // Asking for the saved amount does not set the busy flag, while a withdrawal does.
    EXPECT_EQ(Char().uiTradeServerBusy, 0);
    Fresh();
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_WITHDRAW, RawBytes(SI64{0}));
    EXPECT_TRUE(Server().tradeSent.empty());
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_WITHDRAW, RawBytes(SI64{70}));
    ASSERT_EQ(Server().tradeSent.size(), 1u);
    const Bytes& m = Server().tradeSent[0];
    ASSERT_EQ(m.size(), 32u);
    EXPECT_EQ(GetPacketType(m.data()), TRADESERVER_WITHDRAWACU);
    EXPECT_EQ(At<SI64>(m, 24), 70);
    EXPECT_EQ(Char().uiTradeServerBusy, 1);
    // With the throttle passed, the second withdrawal is held back by the first one still pending.
    Advance(1000);
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_WITHDRAW, RawBytes(SI64{70}));
    EXPECT_EQ(Server().tradeSent.size(), 1u);
}

TEST_F(TradeServerRequest, NationCodeIsTheEditionsAndOtherEditionsSendNothing) {
    struct Case {
        UI32 area;
        const char* nation;
    } cases[] = {{ConstServiceArea_Japan, "jpn"}, {ConstServiceArea_English, "eng"}, {ConstServiceArea_Korea, nullptr}};
    // A null nation stands for an edition without a code, for which no message at all may go out.
    for (const Case& c : cases) {
        Fresh();
        server->uiServiceArea = c.area;
        Send(kId, GAMEMSG_REQUEST_ACUTRADE_SAVEDACU, {});
        ASSERT_EQ(Server().tradeSent.size(), c.nation ? 1u : 0u) << c.area;
        if (c.nation) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&Server().tradeSent[0][16])), c.nation);
        }
    }
}

}  // namespace
