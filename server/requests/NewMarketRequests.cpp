/*
 * Checks the requests to the new market and turns them into database requests; no order is stored
 * on this server. The order requests stop during the daily pause and while the database is slow.
 * Selling, buying and taking back flush the character first, because they depend on its slots. The
 * inventory place they find or check travels with the request. Identity, village and sale date are
 * filled in from the server's own data.
 */
#include "server/requests/NewMarketRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg9000NewMarket.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltStrInfo.h"
#include "platform/SystemTime.h"
#include "server/core/ServerApi.h"
#include "server/requests/HorseMarketRequests.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// A database delay of exactly 3000 ms is still accepted; anything above it turns order requests
// away.
constexpr UI32 kMostDBDelayMs = 3000;
// Passed to SendDBRequest by the handlers below, apart from the own-order request, which uses 0.
constexpr SI32 kListSession = 2;
constexpr SI32 kMaxItemUnique = 29999;
constexpr SI32 kLastInfoIndex = 1499;
// Bounds the price of one piece when goods are put up; the total has its own overflow test.
constexpr SI64 kMostUnitPrice = 100000000000LL;
constexpr SI32 kPerMille = 1000;
constexpr SI32 kPlaceMode = 5;
constexpr SI32 kMostHeld = 100000;
constexpr SI32 kLastFeeVillage = 100;
constexpr SI32 kLeastFeeRate = 50, kMostFeeRate = 150;

UI16 CharIdOf(SI32 senderId) { return static_cast<UI16>(senderId); }

// The pause and the database's delay, both of which every order request waits out.
bool IsHeldBack(const cltServer* server) { return IsNewMarketPause(server->sTime) || server->siDBDelay > kMostDBDelayMs; }

// The sender's server character with its pending item changes and updates flushed.
cltCharServer* FlushedSender(cltServer* server, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (c) {
        c->FlushItemChanges();
        c->FlushPendingUpdates();
    }
    return c;
}

// Asks for the orders of this person on this server. Both numbers are needed, since the market is
// shared between servers.
void DoMsg_GAMEMSG_REQUEST_NEWMARKET_MYORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    if (IsNewMarketPause(server->sTime)) return;
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || server->siDBDelay > kMostDBDelayMs || c->GetPersonID() <= 0) return;
    sDBRequest_NewMarketMyOrder r;
    r.clHead.usCharID = CharIdOf(senderId);
    r.siPersonID = c->GetPersonID();
    r.siServerUnique = server->ServerUnique;
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_NEWMARKET_ORDERLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    if (IsNewMarketPause(server->sTime)) return;
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || server->siDBDelay > kMostDBDelayMs) return;
    const auto body = MsgPrefix<sNewMarketOrderListMsg>(msg, kPacketHeaderSize);
    // Item numbers run from 1 to 29999 and pages start at 1, so an empty body of zeros is refused.
    if (body.siItemUnique < 1 || body.siItemUnique > kMaxItemUnique || body.siPage < 1) return;
    sDBRequest_NewMarketOrderList r;
    r.clHead.usCharID = CharIdOf(senderId);
    r.uiMode = body.uiMode;
    r.siItemUnique = body.siItemUnique;
    r.siPage = body.siPage;
    SendDBRequest(server, kListSession, &r);
}

void DoMsg_GAMEMSG_REQUEST_NEWMARKET_GETITEMBACK(cltServer* server, const UI8* msg, SI32 senderId) {
    if (IsHeldBack(server)) return;
    cltCharServer* c = FlushedSender(server, senderId);
    if (!c) return;
    const auto body = MsgValue<sNewMarketGetItemBackMsg>(msg, kPacketHeaderSize);
    if (c->GetPersonID() < 0 || body.siOrder < 0) return;
    // The place is looked for before the request goes out, so goods are not called back when the
    // inventory has no room for them.
    const SI32 pos = c->FindItemPlace(body.clItem, kPlaceMode);
    if (pos < 0) return;
    sDBRequest_NewMarketGetItemBack r;
    r.clHead.usCharID = CharIdOf(senderId);
    r.siServerUnique = server->ServerUnique;
    r.siPersonID = c->GetPersonID();
    r.siOrder = body.siOrder;
    r.uiPile = body.uiPile;
    r.clItem = body.clItem;
    r.siInvPos = static_cast<SI16>(pos);
    SendDBRequest(server, kListSession, &r);
}

// The fee rule lies inside the kind part of the village's market structure. The pointer leads into
// that live record, and it is null when the village has no such structure.
const cltFee* NewMarketFee(cltServer* server, SI32 village) {
    const cltStrInfo* info = server->GetStrInfo(village, RANKTYPE_NEWMARKET);
    static_assert(sizeof(cltFee) <= sizeof info->uiKindPart);
    return info ? &info->uiKindPart.clFee : nullptr;
}

// The message supplies the item, amount, price and slot. Server, person and date are set here, so
// an order cannot be put up in another person's name.
void DoMsg_GAMEMSG_REQUEST_NEWMARKET_SELL(cltServer* server, const UI8* msg, SI32 senderId) {
    if (IsHeldBack(server)) return;
    cltCharServer* c = FlushedSender(server, senderId);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (!c || !items) return;
    const auto body = MsgPrefix<sNewMarketSellMsg>(msg, kPacketHeaderSize);
    cltNewMarketOrder order{};
    order.clItem = body.clItem;
    order.siServerUnique = server->ServerUnique;
    order.siPersonID = c->GetPersonID();
    order.siAmount = body.siAmount;
    order.siPrice = body.siPrice;
    const SI32 village = RequestSenderVillage(server, *c);
    if (village < 1) return;
    const cltItem& item = order.clItem;
    if (!items->IsMarketItem(item.siUnique) || items->IsItemInfoAtb(item.siUnique, ITEMINFOATB_NOTTRADE)) return;
    // An object may be sold only in its unenchanted state; items that are not objects skip this
    // test.
    if (item.IsObject(items) && !item.IsNotEnchanted(items)) return;
    const SI32 ref = items->GetItemRef(item.siUnique);
    if (ref < 1 || ref > kLastInfoIndex) return;
    if (order.siPrice < 1 || order.siPrice > kMostUnitPrice || order.siAmount < 1) return;
    const cltFee* rule = NewMarketFee(server, village);
    SI64 total = 0;
    // The price limit alone does not keep the product in 64 bits. At the highest price of
    // 100000000000, an amount of 92233721 already overflows and the order is dropped.
    if (!rule || __builtin_mul_overflow(SI64{order.siAmount}, order.siPrice, &total)) return;
    // The rule is reached through a const pointer, so the fee is worked out on a copy and the
    // village's record stays as it was.
    cltFee copy = *rule;
    const SI64 fee = copy.CalcFee(total, kPerMille);
    // The seller must be able to pay the fee now, before anything has been sold.
    if (c->GetPersonInfo()->clIP.siMoney < fee) return;
    order.siDate = server->clDate.GetDateVary();
    const SI32 pos = body.siInvPos;
    // The slot's range is tested before it is used as an index, and the slot must then hold the
    // very item offered.
    if (pos < 0 || pos >= MAX_ITEM_PER_PERSON || !c->GetPersonInfo()->clCharItem.clItem[pos].IsSame(&item, true)) return;
    sDBRequest_NewMarketSell r;
    r.clHead.usCharID = CharIdOf(senderId);
    r.siVillageUnique = village;
    r.clOrder = order;
    r.siInvPos = static_cast<SI16>(pos);
    r.uiPile = item.CanPile(items) ? 1 : 0;
    r.siFee = fee;
    SendDBRequest(server, kListSession, &r);
}

void DoMsg_GAMEMSG_REQUEST_NEWMARKET_BUY(cltServer* server, const UI8* msg, SI32 senderId) {
    if (IsHeldBack(server)) return;
    cltCharServer* c = FlushedSender(server, senderId);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (!c || !items) return;
    const auto order = MsgValue<cltNewMarketOrder>(msg, kPacketHeaderSize);
    // Buying one's own order is refused. The person number alone would not do, since the same
    // number may belong to someone else on another server.
    if (order.siPersonID == c->GetPersonID() && order.siServerUnique == server->ServerUnique) return;
    const SI32 village = RequestSenderVillage(server, *c);
    if (village < 1) return;
    SI16 period = 0;
    // The 16 bits that start at the use-day field are read as one signed number, and a negative
    // one is refused.
    std::memcpy(&period, &order.clItem.uiDateUseDay, sizeof period);
    if (period < 0 || order.siAmount < 1) return;
    SI64 total = 0;
    // An overflowing total is refused before it is compared with the buyer's money, since a
    // wrapped value could look affordable.
    if (__builtin_mul_overflow(SI64{order.siAmount}, order.siPrice, &total) || c->GetPersonInfo()->clIP.siMoney < total) return;
    // The sum is made in 64 bits so that it cannot wrap. A buyer holding 99990 pieces may take 10
    // more, but not 11.
    if (SI64{c->GetPersonInfo()->clCharItem.GetItemNum(order.clItem.siUnique)} + order.siAmount > kMostHeld) return;
    const SI32 pos = c->FindItemPlace(order.clItem, kPlaceMode);
    if (pos < 0) return;
    sDBRequest_NewMarketBuy r;
    r.clHead.usCharID = CharIdOf(senderId);
    r.siServerUnique = server->ServerUnique;
    r.siVillageUnique = village;
    r.siPersonID = c->GetPersonID();
    r.clOrder = order;
    r.siPrice = order.siPrice;
    r.siInvPos = static_cast<SI16>(pos);
    r.uiPile = order.clItem.CanPile(items) ? 1 : 0;
    r.uiObject = order.clItem.IsObject(items) ? 1 : 0;
    const platform::SYSTEMTIME& t = server->sTime;
    // The fields go out in the order year, month, day of the week, day, so the day of the week
    // stands before the day.
    const UI16 time[8] = {t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
    std::memcpy(r.uiTime, time, sizeof time);
    SendDBRequest(server, kListSession, &r);
}

void DoMsg_GAMEMSG_REQUEST_NEWMARKET_SETFEE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltNewMarketManager* manager = MainManager<cltNewMarketManager>(server);
    if (!c || !manager || !manager->uiFlag3[0]) return;
    const SI32 village = RequestSenderVillage(server, *c);
    if (village < 1 || village > kLastFeeVillage) return;
    cltFee fee = MsgValue<cltFee>(msg, kPacketHeaderSize);
    // Both ends are allowed, so rates from 50 to 150 pass.
    if (fee.siFeeRate < kLeastFeeRate || fee.siFeeRate > kMostFeeRate) return;
    // The chief is checked for the village the sender is in, which is also the village whose fee
    // is changed.
    if (!IsStructureChief(server, c->GetPersonID(), RANKTYPE_NEWMARKET, village)) return;
    sDBRequest_NewMarketSetFee r;
    r.siCharID = senderId;
    r.siPersonID = c->GetPersonID();
    r.siVillageUnique = village;
    r.clFee = fee;
    SendDBRequest(server, kListSession, &r);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_NEWMARKET_MYORDER, "DoMsg_GAMEMSG_REQUEST_NEWMARKET_MYORDER", &DoMsg_GAMEMSG_REQUEST_NEWMARKET_MYORDER, 0},
    {GAMEMSG_REQUEST_NEWMARKET_ORDERLIST, "DoMsg_GAMEMSG_REQUEST_NEWMARKET_ORDERLIST", &DoMsg_GAMEMSG_REQUEST_NEWMARKET_ORDERLIST,
     kNewMarketOrderListBody},
    {GAMEMSG_REQUEST_NEWMARKET_GETITEMBACK, "DoMsg_GAMEMSG_REQUEST_NEWMARKET_GETITEMBACK",
     &DoMsg_GAMEMSG_REQUEST_NEWMARKET_GETITEMBACK, sizeof(sNewMarketGetItemBackMsg)},
    {GAMEMSG_REQUEST_NEWMARKET_SELL, "DoMsg_GAMEMSG_REQUEST_NEWMARKET_SELL", &DoMsg_GAMEMSG_REQUEST_NEWMARKET_SELL,
     kNewMarketSellBody},
    {GAMEMSG_REQUEST_NEWMARKET_BUY, "DoMsg_GAMEMSG_REQUEST_NEWMARKET_BUY", &DoMsg_GAMEMSG_REQUEST_NEWMARKET_BUY,
     sizeof(cltNewMarketOrder)},
    {GAMEMSG_REQUEST_NEWMARKET_SETFEE, "DoMsg_GAMEMSG_REQUEST_NEWMARKET_SETFEE", &DoMsg_GAMEMSG_REQUEST_NEWMARKET_SETFEE,
     sizeof(cltFee)},
};

}  // namespace

// 05:50 and 05:59 are inside the pause, 05:49 and 06:00 are not. The clock is passed in, so the
// result depends on the argument alone.
bool IsNewMarketPause(const platform::SYSTEMTIME& now) { return now.wHour == 5 && now.wMinute >= 50 && now.wMinute <= 59; }

ServerRequestRows NewMarketRequestRows() { return kRows; }
