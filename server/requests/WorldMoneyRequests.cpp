/*
 * Checks players' requests to buy, sell and cancel orders in world money and to issue or extend a
 * passport, then passes the accepted ones to the database. The handlers read the sender's money,
 * account and passport from his person record and the orders from cltWorldMoneyMarket. They do not
 * change the record themselves, so a request sent is not yet a completed trade. Requests that fail
 * a test are dropped without an answer. Orders and cancellations are held to one interval, while
 * buying from the distribution and listing pass 0 for it.
 */
#include "server/requests/WorldMoneyRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0500WorldMoney.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kIntervalMs = 1000;
constexpr SI32 kDistributionLevel = 20;
// The most world money an account may hold after buying from an order.
constexpr SI64 kMostWorldMoney = 10000000000LL;
constexpr SI32 kPassportPrice = 5;
constexpr SI32 kExtendPrice = 3;
constexpr SI32 kPassportDays = 5 * 360;  // five game years
constexpr SI32 kSellFeeKind = 2;
// Whole pages only: kOrders has to be a multiple of the page size for the last orders to be
// listed.
constexpr SI32 kListPages = cltWorldMoneyMarket::kOrders / kWorldMoneyOffersPerPage;

cltWorldMoneyAccount& Account(cltCharServer& c) { return c.GetPersonInfo()->clWorldMoney; }
SI64 MoneyOf(cltCharServer& c) { return c.GetPersonInfo()->clIP.siMoney; }
UI16 CharUnique(const cltCharServer& c) { return static_cast<UI16>(c.GetCharUnique()); }
cltWorldPassport PassportOf(cltCharServer& c) { return cltWorldPassport::Of(c.GetPersonInfo()->clWorldMarketOrder); }

// The valid sender's character, and with an interval not too soon.
cltCharServer* Sender(cltServer* server, SI32 senderId, SI32 intervalMs) {
    return PassRequestTests(server, senderId, {false, intervalMs});
}

// The product of two amounts, false when it leaves 64 bits or either is negative.
bool Product(SI64 a, SI64 b, SI64& out) { return a >= 0 && b >= 0 && !__builtin_mul_overflow(a, b, &out); }

void DoMsg_GAMEMSG_REQUEST_WORLDMONEY_DISTRIBUTION(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId, 0);
    cltWorldMoneyMarket* market = MainManager<cltWorldMoneyMarket>(server);
    if (!c || !market) return;
    const auto body = MsgValue<sWorldMoneyBuyMsg>(msg, kPacketHeaderSize);
    SI64 total = 0;
    if (!Product(body.siAmount, body.siPrice, total)) return;
    if (MoneyOf(*c) < total || c->GetLevel() < kDistributionLevel) return;
    // Asked last, so a request from a player without the money or the level does not reach the
    // market's offer.
    if (!market->TakeOffer(body.siAmount, body.siPrice, server->CurrentClock)) return;
    sDBRequest_WorldMoney_Distribution r;
    r.clHead.usCharID = CharUnique(*c);
    r.siPersonID = c->GetPersonID();
    r.siTotalPrice = total;
    r.siAmount = body.siAmount;
    SendDBRequest(server, 0, &r);
}

// 7404: the 50 orders of a page, the page, the last-page flag and the market price.
struct sWorldMoneyListPage {
    cltWorldMoneyMarket::sOrder clOrder[kWorldMoneyOffersPerPage];
    SI32 siPage;
    UI8 uiLast;
    // Fills the gap before the 8-byte price by name, so that out{} zeroes these bytes before they
    // are sent.
    UI8 uiPad[3];
    SI64 siMarketPrice;
};
// The client reads this body by position. The 50 orders of 24 bytes end at 1200, where the page
// number stands; the flag is at 1204, the padding runs from 1205 to 1207, and the price starts at
// 1208.
static_assert(sizeof(sWorldMoneyListPage) == kWorldMoneyListBody && offsetof(sWorldMoneyListPage, siPage) == kWorldMoneyListPage &&
              offsetof(sWorldMoneyListPage, siMarketPrice) == 1208);

void DoMsg_GAMEMSG_REQUEST_WORLDMONEY_TRADELIST(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = Sender(server, senderId, 0);
    cltWorldMoneyMarket* market = MainManager<cltWorldMoneyMarket>(server);
    if (!c || !market) return;
    // One request is answered with the full set of pages, each in its own message, and the last
    // one carries uiLast 1. The order index stays below kOrders, because kListPages is kOrders
    // divided by the page size.
    for (SI32 page = 0; page < kListPages; ++page) {
        sWorldMoneyListPage out{};
        for (SI32 i = 0; i < kWorldMoneyOffersPerPage; ++i) out.clOrder[i] = *market->GetOrder(page * kWorldMoneyOffersPerPage + i);
        out.siPage = page;
        out.uiLast = page == kListPages - 1 ? 1 : 0;
        out.siMarketPrice = market->GetPrice();
        cltMsg answer = SentMsg<GAMEMSG_RESPONSE_WORLDMONEY_LIST>(out);
        c->SendNetMsg(answer);
    }
}

void DoMsg_GAMEMSG_REQUEST_WORLDMONEY_SELLORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId, kIntervalMs);
    if (!c) return;
    const cltWorldMoneyAccount& account = Account(*c);
    // Both values set means the account already has an order standing, so a player has one sell
    // order at a time; cancelling asks for the same two values.
    if (account.siTradeValue1 != 0 && account.siTradeValue2 != 0) return;
    const auto body = MsgValue<sWorldMoneySellMsg>(msg, kPacketHeaderSize);
    if (body.siAmount > account.siWorldMoney) return;
    // A negative amount or price gives -1 and is refused as a fee below 0. A zero gives a fee of 0
    // and passes that test, so the separate test for positive values is still needed.
    const SI64 fee = WorldMoneySellFee(body.siAmount, body.siPrice);
    if (fee < 0 || MoneyOf(*c) < fee) return;
    if (body.siPrice <= 0 || body.siAmount <= 0) return;
    sDBRequest_WorldMoney_SellOrder r;
    r.clHead.usCharID = CharUnique(*c);
    r.siPersonID = c->GetPersonID();
    r.siPrice = body.siPrice;
    r.siAmount = body.siAmount;
    r.siFee = fee;
    r.siDate = server->clDate.GetDateVary();
    // The fee enters the server's money count only when the request could be sent.
    if (SendDBRequest(server, 0, &r)) server->AddMoneyCount(kSellFeeKind, fee);
}

void DoMsg_GAMEMSG_REQUEST_WORLDMONEY_BUYORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId, kIntervalMs);
    cltWorldMoneyMarket* market = MainManager<cltWorldMoneyMarket>(server);
    if (!c || !market) return;
    const auto body = MsgValue<sWorldMoneyTradeMsg>(msg, kPacketHeaderSize);
    // The client sends only a position and an amount. The seller, the price and what is left come
    // from the market's table as it stands now, not from the list the client saw earlier.
    const cltWorldMoneyMarket::sOrder* order = market->GetOrder(body.siPosition);
    if (!order || order->siPersonID < 1 || order->siAmount <= 0 || order->siPrice <= 0) return;
    if (order->siPersonID == c->GetPersonID() || body.siAmount <= 0) return;
    // Asking for more than is left buys the rest: 500 wanted from an order of 300 becomes 300, and
    // the total is worked out on 300.
    const SI64 bought = std::min(body.siAmount, order->siAmount);
    SI64 total = 0;
    if (!Product(order->siPrice, bought, total) || MoneyOf(*c) < total) return;
    // Subtracting from the limit avoids a sum that could overflow. An account holding
    // 9,999,999,900 may buy 100 and reach the limit exactly, but not 101.
    if (Account(*c).siWorldMoney > kMostWorldMoney - bought) return;
    sDBRequest_WorldMoney_BuyOrder r;
    r.clHead.usCharID = CharUnique(*c);
    r.siPersonID = c->GetPersonID();
    r.siIndex = body.siPosition;
    r.siAmount = bought;
    r.siPrice = order->siPrice;
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_WORLDMONEY_CANCELORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = Sender(server, senderId, kIntervalMs);
    if (!c || Account(*c).siTradeValue1 <= 0 || Account(*c).siTradeValue2 <= 0) return;
    sDBRequest_WorldMoney_CancelOrder r;
    r.clHead.usCharID = CharUnique(*c);
    r.siPersonID = c->GetPersonID();
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_WORLDMONEY_SETPASSPORT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // A passport is issued only to a player without a valid one; a holder has to use the
    // extension, which asks for less world money.
    if (!c || PassportOf(*c).IsValid() || Account(*c).siWorldMoney < kPassportPrice) return;
    sDBRequest_WorldMoney_SetPassport r;
    // The name is copied straight into the request and tested there, so the text that was checked
    // is the text that is sent.
    CopyBodyText(msg, 0, sizeof r.szName, r.szName, sizeof r.szName);
    if (!cltWorldPassport::IsValidName(r.szName, sizeof r.szName)) return;
    r.siPersonID = c->GetPersonID();
    r.siRequester = c->GetId();
    r.siIssueDay = server->clDate.GetDateVary();
    r.siExpiryDay = r.siIssueDay + kPassportDays;
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_WORLDMONEY_EXTENDPASSPORT(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    const cltWorldPassport passport = PassportOf(*c);
    if (!passport.IsValid() || Account(*c).siWorldMoney < kExtendPrice) return;
    sDBRequest_WorldMoney_ExtendPassport r;
    r.siPersonID = c->GetPersonID();
    r.siRequester = c->GetId();
    // The days are added to the later of the old expiry and today, so extending early loses
    // nothing. On day 4200 an expiry of 5000 becomes 6800, while one of 4000 would count from
    // today and become 6000.
    r.siExpiryDay = std::max(passport.siExpiryDay, server->clDate.GetDateVary()) + kPassportDays;
    SendDBRequest(server, 0, &r);
}

// The last value is the size of the body the handler reads, 0 where it ignores the message. The
// BUY message leads to the distribution handler, while buying from a player's order arrives as
// TRADE.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_WORLDMONEY_BUY, "DoMsg_GAMEMSG_REQUEST_WORLDMONEY_DISTRIBUTION", &DoMsg_GAMEMSG_REQUEST_WORLDMONEY_DISTRIBUTION,
     sizeof(sWorldMoneyBuyMsg)},
    {GAMEMSG_REQUEST_WORLDMONEY_LIST, "DoMsg_GAMEMSG_REQUEST_WORLDMONEY_TRADELIST", &DoMsg_GAMEMSG_REQUEST_WORLDMONEY_TRADELIST, 0},
    {GAMEMSG_REQUEST_WORLDMONEY_SELL, "DoMsg_GAMEMSG_REQUEST_WORLDMONEY_SELLORDER", &DoMsg_GAMEMSG_REQUEST_WORLDMONEY_SELLORDER,
     sizeof(sWorldMoneySellMsg)},
    {GAMEMSG_REQUEST_WORLDMONEY_TRADE, "DoMsg_GAMEMSG_REQUEST_WORLDMONEY_BUYORDER", &DoMsg_GAMEMSG_REQUEST_WORLDMONEY_BUYORDER,
     sizeof(sWorldMoneyTradeMsg)},
    {GAMEMSG_REQUEST_WORLDMONEY_CANCELSELL, "DoMsg_GAMEMSG_REQUEST_WORLDMONEY_CANCELORDER",
     &DoMsg_GAMEMSG_REQUEST_WORLDMONEY_CANCELORDER, 0},
    {GAMEMSG_REQUEST_ACUTRADE_ISSUEPASSPORT, "DoMsg_GAMEMSG_REQUEST_WORLDMONEY_SETPASSPORT",
     &DoMsg_GAMEMSG_REQUEST_WORLDMONEY_SETPASSPORT, sizeof(sAcuPassportIssueMsg)},
    {GAMEMSG_REQUEST_ACUTRADE_EXTENDPASSPORT, "DoMsg_GAMEMSG_REQUEST_WORLDMONEY_EXTENDPASSPORT",
     &DoMsg_GAMEMSG_REQUEST_WORLDMONEY_EXTENDPASSPORT, 0},
};

}  // namespace

// One percent of amount times price, rounded down: 2000 at a price of 30 costs 600, and a product
// below 100 costs nothing. Because 0 is a real fee, failure is reported as -1 and callers have to
// test for a negative result.
SI64 WorldMoneySellFee(SI64 amount, SI64 price) {
    SI64 product = 0;
    return Product(amount, price, product) ? product / 100 : -1;
}

ServerRequestRows WorldMoneyRequestRows() { return kRows; }
