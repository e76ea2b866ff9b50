/*
 * Checks the clients' market messages, then passes the change on or answers from memory. Selling
 * and taking goods back flush the character's waiting changes, find an inventory slot and send a
 * database request; buying flushes too, then goes through the server's MarketBuy. In these three
 * the person id is taken from the server's own character, whatever the message says. The order
 * list and the item price are answered directly, from the order book and the item tables.
 */
#include "server/requests/MarketRequests.h"

#include <cstdint>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NStatistics.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1400Market.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/Msg1400ItemPriceAsk.h"
#include "common/protocol/Msg1400Market.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltStrInfo.h"
#include "common/systems/cltTradeOrder.h"
#include "server/core/ServerApi.h"
#include "server/requests/HorseMarketRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"
#include "server/requests/VillagePostRequests.h"

namespace {

constexpr UI32 kMostDBDelayMs = 3000;
constexpr SI32 kGetBackIntervalMs = 500;
constexpr SI32 kListIntervalMs = 800;
constexpr SI64 kMostUnitPrice = 100000000000LL;
// A fee up to and including this amount is dropped to zero.
constexpr SI64 kWaivedFee = 100;
constexpr SI32 kPerMille = 1000;
constexpr SI32 kOrders = 4;
constexpr SI32 kPremiumOrders = 8;
constexpr SI32 kMarketSaleQuest = 89;  // the quests' clear condition of goods put on the market
constexpr SI32 kPlaceMode = 5;
constexpr SI32 kListMostOrders = 100;
constexpr SI32 kMaxItemUnique = 29999;
constexpr SI16 kUnsellable[] = {8150, 14300, 14400, 14500};
constexpr SI16 kFourLeaf[] = {2754, 2755};

// Null when the market manager is missing, so a caller must test the result.
cltTradeOrderManager* Book(cltServer* server) {
    cltMarketManager* market = MainManager<cltMarketManager>(server);
    return market ? market->GetOrderBook() : nullptr;
}

// Database requests carry the character id in 16 bits, so sender ids must stay within 0 to 65535.
UI16 CharIdOf(SI32 senderId) { return static_cast<UI16>(senderId); }

// Of the two four-leaf items only the one the database named current may be traded.
bool IsStaleFourLeaf(cltServer* server, SI32 unique) {
    if (!server->IsCountrySwitch(Switch_FourLeaf)) return false;
    for (SI16 u : kFourLeaf)
        if (u == unique) return unique != server->GetFourLeafUnique();
    return false;
}

bool HasMarketOrderOf(const cltPersonInfo& person, SI32 unique) {
    for (const cltItem& item : person.clMarketAccount.clItem)
        if (item.siUnique == unique) return true;
    return false;
}

bool IsUnsellable(SI32 unique) {
    for (SI16 u : kUnsellable)
        if (u == unique) return true;
    return false;
}

// The market's fee record at the start of its structure information's own part.
cltFee* MarketFee(cltStrInfo& info) {
    // The fee record is read in place inside the structure's kind part, so the build stops if
    // cltFee outgrows those bytes or needs stricter alignment than 8.
    static_assert(sizeof(cltFee) <= sizeof info.uiKindPart.uiBytes && alignof(cltFee) <= 8);
    return &info.uiKindPart.clFee;
}

// Takes a whole page by reference to its fixed size; entries that were not filled are sent too, so
// the caller must have cleared them.
void SendOrderPage(cltCharServer& to, const cltTradeOrder (&page)[kMarketOrdersPerPage]) {
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_MARKETORDERS>(page);
    to.SendNetMsg(answer);
}

// An item without a price entry gets no answer at all. The tag returns unchanged as siWindowId:
// the price request passes the client's window id, the order list passes 0.
void SendItemPrice(cltServer* server, cltCharServer& to, SI32 unique, SI32 tag) {
    cltItemManager* items = MainManager<cltItemManager>(server);
    const cltItemPriceEntry* entry = items ? items->GetItemPrice(unique) : nullptr;
    if (!entry) return;
    sItemPriceAnswer answer{};
    answer.siItemUnique = static_cast<SI16>(unique);
    answer.siPrice = entry->siPrice;
    answer.siWindowId = tag;
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_ITEMPRICE>(answer);
    to.SendNetMsg(out);
}

// Refusals are silent: each failed test returns without an answer. Counting and the database
// request come last, once every test has passed.
void DoMsg_GAMEMSG_REQUEST_MARKET_SELL(cltServer* server, const UI8* msg, SI32 senderId) {
    if (server->siDBDelay > kMostDBDelayMs) return;
    cltCharServer* sender = PassRequestTests(server, senderId, {.bPerson = false});
    if (!sender) return;
    cltCharServer& c = *sender;
    const cltSlotGuard guard(server, c);
    const SI32 village = RequestSenderVillage(server, c);
    // A copy of the client's order; the server fills in the seller and the date below before it is
    // sent on.
    cltTradeOrder order = MsgValue<cltTradeOrder>(msg, kPacketHeaderSize);
    const cltItem& item = order.clItem;
    const cltItemManager* items = guard.Items();
    if (village < 1 || village > 99 || !items) return;
    // The date test refuses an item only when both its month and its day are set.
    if (items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_NOTTRADE) || (item.uiDateMonth && item.uiDateDay) ||
        IsUnsellable(item.siUnique) || cltSlotGuard::IsOwnerBound(item))
        return;
    // Waiting item changes go out before a slot is searched and named in the request.
    guard.Flush();
    if (IsStaleFourLeaf(server, item.siUnique)) return;
    // The lower bound on the price also keeps the division below from dividing by zero.
    if (order.siPrice < 1 || order.siPrice > kMostUnitPrice || order.siAmount < 1) return;
    cltStrInfo* info = server->GetStrInfo(village, RANKTYPE_MARKET);
    if (!info) return;
    // a unit price of up to 10^11 times a 32-bit amount can pass 64 bits: such an amount is no sale
    if (order.siAmount > INT64_MAX / order.siPrice) return;
    // At the highest unit price of 10^11 the largest amount that gets this far is 92,233,720, so
    // the product fits in 64 bits.
    const SI64 total = order.siPrice * order.siAmount;
    if (total > server->GetGlobalValue("GV_MarketMoneyLimit") + 1) return;
    cltPersonInfo& person = *c.GetPersonInfo();
    const bool premium = person.uiMarketPremium != 0;
    // A fee of 100 becomes 0, while a fee of 101 stands and the seller must hold at least 101.
    // Premium sellers pay none. The money is only compared here; the fee itself travels in the
    // request.
    SI64 fee = MarketFee(*info)->CalcFee(total, kPerMille);
    if (premium || fee <= kWaivedFee) fee = 0;
    else if (person.clIP.siMoney < fee) return;
    order.siPersonID = c.GetPersonID();
    order.siDate = server->clDate.GetDateVary();
    // With three orders open a fourth is accepted, and with four it is refused; premium sellers
    // have the same rule at eight.
    if (c.CountSaleItems() >= (premium ? kPremiumOrders : kOrders)) return;
    // An item that is not an object may stand in only one of the seller's orders at a time.
    if (!item.IsObject(items) && HasMarketOrderOf(person, item.siUnique)) return;
    // The slot comes from the server's own inventory record, found by matching the client's item.
    // A slot held by the character's shop cannot be sold from.
    const SI32 pos = person.clCharItem.FindSameItem(&item, true);
    if (pos >= 0 && guard.IsShopHeld(pos)) return;
    // An item with limited days is refused when its remaining days cannot be worked out or are
    // negative; 0 days left still passes.
    if (item.uiDateUseDay > 0) {
        SI32 days = 0;
        if (!server->GetItemRemainDays(&item, days) || days < 0) return;
    }
    // The last refusal. The trade counts and the quest record below are updated only after it, so
    // refused sales never add to them.
    if (pos < 0) return;

    if (cltItemManager* counted = MainManager<cltItemManager>(server)) counted->AddItemStatTradeNum(item.siUnique, order.siAmount);
    if (NStatistics* statistics = MainManager<NStatistics>(server)) {
        statistics->AddValue("Item", item.siUnique, "TradeNum", order.siAmount);
        statistics->SetValue("Item", item.siUnique, "Name", items->GetName(item.siUnique));
    }
    c.UpdateTimedRecord(kMarketSaleQuest, item.siUnique, order.siAmount);

    sDBRequest_OrderMarket request;
    request.clHead.usCharID = CharIdOf(senderId);
    request.siOrderMode = ORDERMODE_SELL;
    request.siVillageUnique = village;
    // Copies the order's raw bytes, so seller id and date must already be filled in; later changes
    // to order would not reach the database.
    std::memcpy(request.uiOrder, &order, sizeof order);
    request.siInvPos = static_cast<SI16>(pos);
    request.uiPile = item.CanPile(items) ? 1 : 0;
    request.siFee = fee;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_MARKET_BUY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    cltTradeOrder order = MsgValue<cltTradeOrder>(msg, kPacketHeaderSize);
    if (!c || server->siDBDelay > kMostDBDelayMs || order.siKind != TRADEORDER_KIND_ITEM) return;
    // At this point siPersonID is still the value in the client's order, and a match with the
    // buyer's own id ends the purchase. The test must stay ahead of the line that overwrites the
    // field with the buyer's id.
    if (order.siPersonID == c->GetPersonID()) return;
    const SI32 village = RequestSenderVillage(server, *c);
    if (village < 1) return;
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    if (IsStaleFourLeaf(server, order.clItem.siUnique)) return;
    order.siPersonID = c->GetPersonID();
    server->MarketBuy(senderId, village, order, MARKETBUY_PLAYER);
}

void DoMsg_GAMEMSG_REQUEST_MARKET_GETITEMBACK(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {.bPerson = false});
    // Sender 0 is exempt from the waiting time; others must leave 500 ms between requests.
    if (!c || (senderId != 0 && IsRequestTooSoon(*c, kGetBackIntervalMs))) return;
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    const sMarketOrderCancel body = MsgValue<sMarketOrderCancel>(msg, kPacketHeaderSize);
    SI32 pos = -1;
    cltItem placed;
    placed.Init();
    // Finds where the returned item would go before the database is asked; with no place for it
    // the order stays on the market. Only pos is used afterwards, as the request carries the item
    // from the message.
    if (!c->FindItemPlace(kPlaceMode, body.clItem, &pos, &placed, nullptr) || pos < 0) return;
    sDBRequest_GetItemFromMarket request;
    request.clHead.usCharID = CharIdOf(senderId);
    request.siPersonID = c->GetPersonID();
    request.siOrderIndex = static_cast<SI16>(body.siSlot);
    request.uiPile = static_cast<UI8>(body.siPile);
    request.clItem = body.clItem;
    request.siInvPos = static_cast<SI16>(pos);
    SendDBRequest(server, 0, &request);
}

// The orders of one item, at most the price asked, in pages of ten: each full page as it fills,
// then the part page; one cleared page when none matched.
void DoMsg_GAMEMSG_REQUEST_MARKET_ORDERLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || (senderId != 0 && IsRequestTooSoon(*c, kListIntervalMs))) return;
    const sMarketOrderListRequest body = MsgValue<sMarketOrderListRequest>(msg, kPacketHeaderSize);
    const SI32 unique = body.siItemUnique;
    cltItemManager* items = MainManager<cltItemManager>(server);
    // A number outside 1 to 29999, or a missing item manager, gives type 0 and ends the request
    // without an answer.
    const SI32 type = items && unique >= 1 && unique <= kMaxItemUnique ? items->GetItemType(unique) : 0;
    if (type <= 0) return;
    SendItemPrice(server, *c, unique, 0);
    cltMarketManager* market = MainManager<cltMarketManager>(server);
    cltTradeOrderManager* book = Book(server);
    cltTradeOrder page[kMarketOrdersPerPage] = {};
    SI32 inPage = 0, taken = 0;
    // Without a market or a book the count is 0, so the loop is skipped and the client still
    // receives one cleared page.
    const SI32 listed = market && book ? market->GetTypeCount(type) : 0;
    for (SI32 p = 0; p < listed && p < cltMarketManager::kBookSize && taken < kListMostOrders; ++p) {
        // The market keeps a list of book positions per item type; p walks that list and index
        // points into the book. A type can cover several items, hence the test of the item number
        // below.
        const SI32 index = market->GetTypeSlot(type, p);
        const cltTradeOrder* o = index >= 0 && index < cltMarketManager::kBookSize ? book->GetOrder(ORDERMODE_SELL, index) : nullptr;
        if (!o || o->siPersonID == 0 || o->clItem.siUnique != unique) continue;
        // A condition of 0 or less sets no limit. With 500, an order at 500 is listed and one at
        // 501 is skipped.
        if (body.siPriceCondition > 0 && o->siPrice > body.siPriceCondition) continue;
        page[inPage++] = *o;
        ++taken;
        if (inPage == kMarketOrdersPerPage) {
            SendOrderPage(*c, page);
            // Without this a part page would end with orders left over from the page before.
            for (cltTradeOrder& cleared : page) cleared.Clear();
            inPage = 0;
        }
    }
    // 23 matches give pages of 10, 10 and 3; exactly 20 give two pages and nothing here, as inPage
    // is back at 0 and taken is not.
    if (inPage > 0 || taken == 0) SendOrderPage(*c, page);
}

// The fee change runs through the routine shared by village structures; only the structure kind
// and the database message are the market's own.
void DoMsg_GAMEMSG_REQUEST_MARKET_SETFEE(cltServer* server, const UI8* msg, SI32 senderId) {
    RequestStructureFee(server, msg, senderId, RANKTYPE_MARKET, DBMSG_REQUEST_SETMARKETFEE);
}

void DoMsg_GAMEMSG_REQUEST_ITEMPRICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const sItemPriceRequest body = MsgValue<sItemPriceRequest>(msg, kPacketHeaderSize);
    if (c) SendItemPrice(server, *c, body.siItemUnique, body.siWindowId);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_CANCELMARKETORDER, "DoMsg_GAMEMSG_REQUEST_MARKET_GETITEMBACK", &DoMsg_GAMEMSG_REQUEST_MARKET_GETITEMBACK,
     offsetof(sMarketOrderCancel, siMinusOne)},
    {GAMEMSG_REQUEST_MARKETORDERLIST, "DoMsg_GAMEMSG_REQUEST_MARKET_ORDERLIST", &DoMsg_GAMEMSG_REQUEST_MARKET_ORDERLIST,
     sizeof(sMarketOrderListRequest)},
    {GAMEMSG_REQUEST_SELLITEMONMARKET, "DoMsg_GAMEMSG_REQUEST_MARKET_SELL", &DoMsg_GAMEMSG_REQUEST_MARKET_SELL,
     sizeof(cltTradeOrder)},
    {GAMEMSG_REQUEST_BUYFROMMARKET, "DoMsg_GAMEMSG_REQUEST_MARKET_BUY", &DoMsg_GAMEMSG_REQUEST_MARKET_BUY,
     sizeof(cltTradeOrder)},
    {GAMEMSG_REQUEST_SETMARKETFEE, "DoMsg_GAMEMSG_REQUEST_MARKET_SETFEE", &DoMsg_GAMEMSG_REQUEST_MARKET_SETFEE,
     sizeof(cltFee)},
    {GAMEMSG_REQUEST_ITEMPRICE, "DoMsg_GAMEMSG_REQUEST_ITEMPRICE", &DoMsg_GAMEMSG_REQUEST_ITEMPRICE,
     sizeof(sItemPriceRequest)},
};

}  // namespace

ServerRequestRows MarketRequestRows() { return kRows; }
