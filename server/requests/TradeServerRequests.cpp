/*
 * Serves players' requests to the market shared between servers: placing, cancelling and buying
 * orders, listing them, and asking for or withdrawing a saved balance. Requests that change
 * something are checked here against the character and the local order table, then passed to the
 * trade server, which gets the order or amount to act on. Lists and a player's own order are
 * answered from the local table. An inventory slot is marked before a message goes out and
 * released if sending fails. A sent change also sets uiTradeServerBusy, which turns away further
 * changes from that character while it stays set.
 */
#include "server/requests/TradeServerRequests.h"

#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg0500WorldMoney.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/protocol/SentBodies.h"
#include "common/records/TradeServerRecords.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

constexpr SI32 kIntervalMs = 1000;
constexpr SI32 kOrders = cltTradeServerOrderArray::kOrders;
// The highest item reference TradeInfo accepts; valid references run from 1 to this.
constexpr SI32 kLastInfoIndex = 1499;
constexpr SI32 kLastItemType = 41;
constexpr SI32 kLastRank = 499;
constexpr SI32 kFirstSellSlot = 15, kLastSellSlot = 79;
constexpr SI32 kPlaceMode = 5;
// Three letters and the closing zero. The code is copied and compared as a block of this size.
constexpr size_t kNationSize = 4;
constexpr const char* kCancelLog = "Config\\TRADESERVER_CANCEL_SELLORDER_ERROR.txt";
// Orders carrying one of these nation codes are left out of the lists sent to players.
constexpr const char* kTestNations[] = {"tst", "tgl", "net"};

SI64 WorldMoneyOf(cltCharServer& c) { return c.GetPersonInfo()->clWorldMoney.siWorldMoney; }
bool PassportOn(cltServer* server) { return server->IsCountrySwitch(Switch_Trade_Renewal); }
// The passport has no field of its own; it is read out of the person's world market order record.
bool HasPassport(cltCharServer& c) { return cltWorldPassport::Of(c.GetPersonInfo()->clWorldMarketOrder).IsValid(); }

bool InOpenHours(const cltServer* server) {
    const SI32 hour = server->sTime.wHour;
    // The end hour counts in full: with 9 and 22 the market is open until 22:59. A range across
    // midnight, such as 22 to 2, matches no hour. The hour comes from sTime as last refreshed; it
    // is not read anew here.
    return hour >= server->siTradeServerStartHour && hour <= server->siTradeServerEndHour;
}

// This server's nation code ("eng" or "jpn" and a zero); false in the other editions.
bool OwnNation(cltServer* server, char (&nation)[kNationSize]) {
    std::memset(nation, 0, sizeof nation);
    // An empty code counts as a failure even if the call itself succeeds, because an order with an
    // empty nation is treated as an unused entry by the list.
    return server->GetNationCode(nation, sizeof nation) && nation[0] != 0;
}

// The comparison covers the closing zero as well, so a longer text that merely begins with the
// code does not match, and it stays within four bytes if a field has no zero.
bool SameNation(const char* a, const char* b) { return std::strncmp(a, b, kNationSize) == 0; }

// The common entry of the requests that start with a valid sender and its throttle.
cltCharServer* Entry(cltServer* server, SI32 senderId) { return PassRequestTests(server, senderId, {false, kIntervalMs}); }

// Tested by the sell, cancel, buy and withdraw handlers before they do anything, so a character
// has one change under way at a time.
bool IsPending(const cltCharServer& c) { return c.uiTradeServerBusy != 0; }

// A message to the trade server; the pending flag set when it went.
template <class Msg>
bool SendToTradeServer(cltServer* server, cltCharServer& c, const Msg& msg, bool pending) {
    if (!server->SendTradeMsg(&msg)) return false;
    // Set after the send succeeded: a failed send must not lock the character out while no reply
    // can be expected.
    if (pending) c.uiTradeServerBusy = 1;
    return true;
}

// The item's region marks.
struct sRegionMarks {
    bool japan, global, korea;
};
sRegionMarks RegionOf(const cltItemManager& items, SI32 unique) {
    // The values fill the struct by position. All three are bool, so a swapped pair would compile
    // without complaint and turn the region rules around.
    return {items.IsItemInfoAtb(unique, ITEMINFOATB_SPECIAL_JAPAN), items.IsItemInfoAtb(unique, ITEMINFOATB_SPECIAL_GLOBAL),
            items.IsItemInfoAtb(unique, ITEMINFOATB_SPECIAL_KOREA)};
}

// The region rule of an item offered from this edition.
bool MayLeaveRegion(const cltServer* server, const cltItemManager& items, SI32 unique) {
    // A foreign mark blocks an offer unless the item also carries the edition's own mark. In Japan
    // an item marked for Korea alone is refused, while one marked for Korea and Japan passes.
    // Items without marks pass everywhere, and editions not named here have no limit.
    const auto [japan, global, korea] = RegionOf(items, unique);
    if (server->IsWhereServiceArea(ConstServiceArea_Japan) && (korea || global) && !japan) return false;
    if (server->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina) && (korea || japan) && !global)
        return false;
    return true;
}

// A purchase free of the world-trade tax: an item of another region that this edition takes in.
bool IsTaxExempt(const cltServer* server, const cltItemManager& items, SI32 unique) {
    // The marks are read as in MayLeaveRegion: in these two editions the items that may not be
    // offered are the ones bought free of tax. Any other edition gets no exemption.
    const auto [japan, global, korea] = RegionOf(items, unique);
    if (server->IsWhereServiceArea(ConstServiceArea_English)) return (korea || japan) && !global;
    if (server->IsWhereServiceArea(ConstServiceArea_Japan)) return (korea || global) && !japan;
    return false;
}

const cltItemInfo* TradeInfo(const cltItemManager& items, SI32 unique) {
    const SI32 ref = items.GetItemRef(unique);
    if (ref < 1 || ref > kLastInfoIndex) return nullptr;
    const cltItemInfo* info = items.GetItemInfo(unique);
    // siValue3 is the smallest count that may be offered, as the sell handler uses it, and a value
    // below 1 means the item is not traded.
    return info && info->siValue3 >= 1 ? info : nullptr;
}

bool IsTradeItemType(const cltItemManager& items, SI32 unique) {
    const SI32 type = items.GetItemType(unique);
    return type >= 0 && type <= kLastItemType;
}

// The item an order delivers: its unique and count, an object item made at the order's rank.
bool ItemOfOrder(cltItemManager& items, const cltTradeServerItem& goods, cltItem& out) {
    // The record is cleared first, so the fields not set below are zero for a plain item.
    ZeroRecord(&out);
    if (items.GetItemRef(goods.siUnique) <= 0) return false;
    out.siUnique = goods.siUnique;
    out.siItemNum = goods.siCount;
    // A plain item is complete with its unique and count. An object needs its other values too,
    // which are built from the order's rank, rare grade and two enchant values; that step can fail
    // and then the order cannot be delivered.
    if (!out.IsObject(&items)) return true;
    return items.MakeTradeServerObjectForRank(&out, goods.siUnique, goods.siCount, goods.siRank, goods.uiRareGrade,
                                              goods.siValue8, goods.siValue16) != 0;
}

void DoMsg_GAMEMSG_REQUEST_TRADESERVER_SET_SELLORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Entry(server, senderId);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!c || !items || !server->uiTradeServerOpen || IsPending(*c)) return;
    const auto body = MsgValue<sTradeServerSetOrderMsg>(msg, kPacketHeaderSize);
    const cltItem& wanted = body.clItem;
    const SI32 pos = body.siSlot;
    const cltSlotGuard guard(server, *c);
    // An item the player's own shop holds cannot be offered here at the same time.
    if (guard.IsShopHeld(pos)) return;
    if (!MayLeaveRegion(server, *items, wanted.siUnique)) return;
    if (!InOpenHours(server) || !server->IsTradeLinkUp()) return;

    cltPersonInfo& person = *c->GetPersonInfo();
    cltTradeServerOrder order;
    // One byte less than the field is copied, here and for the name, so the last byte keeps the
    // value the record was constructed with and must be zero there to end the text.
    std::memcpy(order.szAccountID, person.clBI.szAccountID, sizeof order.szAccountID - 1);
    std::strncpy(order.szCharName, c->GetName() ? c->GetName() : "", sizeof order.szCharName - 1);
    order.siPersonID = c->GetPersonID();
    order.clitem.siUnique = wanted.siUnique;
    order.clitem.siCount = wanted.siItemNum;
    order.clitem.siValue8 = wanted.uiEnchantType;
    order.clitem.siValue16 = wanted.siEnchantLevel;
    order.clitem.uiRareGrade = static_cast<UI8>(wanted.GetRareGrade());
    // This copies 16 bytes starting at uiDurabilityWord, running on into whatever follows it in
    // cltItem. Reordering the fields there would change what an order carries.
    std::memcpy(order.clitem.uiValues, &wanted.uiDurabilityWord, 16);
    order.clitem.siPrice = body.siPrice;
    const SI32 country = server->GetTradeCountryCode(*c);
    if (country == -1) return;
    order.siCountry = static_cast<SI16>(country);
    char nation[kNationSize];
    if (!OwnNation(server, nation)) return;
    std::memcpy(order.szNation, nation, sizeof nation);
    order.siServerNumber = server->ServerUnique;

    const cltItemInfo* info = TradeInfo(*items, wanted.siUnique);
    // The offer must reach the item's smallest count: with siValue3 at 10, an offer of 9 is
    // refused.
    if (!info || info->siValue3 > wanted.siItemNum) return;
    // The seller must own a hundredth of the asking price in world money. A price of 12,345 calls
    // for 123, and one below 100 calls for nothing. The money is just tested, not taken.
    if (WorldMoneyOf(*c) < body.siPrice / 100) return;
    // A slot already marked is in another sell order and must not be offered twice. The range test
    // guards the array access below.
    if (pos < kFirstSellSlot || pos > kLastSellSlot || c->IsTradeServerSlot(pos) != 0) return;
    const cltItem& held = person.clCharItem.clItem[pos];
    // The slot may hold more than is offered, so part of a pile can be sold.
    if (held.siUnique != wanted.siUnique || held.siItemNum < wanted.siItemNum) return;
    if (!IsTradeItemType(*items, wanted.siUnique)) return;
    if (wanted.IsObject(items)) {
        // An object is sold singly and must match the held one in full, not just by unique, since
        // its values set the rank and are part of what the buyer gets.
        if (wanted.siItemNum != 1 || !held.IsSame(&wanted, true)) return;
        const SI32 rank = items->GetTradeServerObjectRank(&wanted);
        if (rank < 0 || rank > kLastRank) return;
        order.clitem.siRank = static_cast<SI16>(rank);
    }
    if (PassportOn(server) && !HasPassport(*c)) return;

    // The slot is marked once every test has passed, because the returns above do not undo it.
    // From here each path has to send or reach the release at the end.
    c->SetTradeServerSlot(pos, 1);
    sTradeServerMsg_SetSellOrderRenewal renewal;
    // The plain order is a part of the renewal message, so the fields are filled once through this
    // reference and serve whichever form is sent.
    sTradeServerMsg_SetSellOrder& plain = renewal.clOrder;
    plain.siCharUnique = c->GetCharUnique();
    plain.siPos = static_cast<SI16>(pos);
    plain.clOrder = order;
    bool sent;
    if (PassportOn(server)) {
        sent = SendToTradeServer(server, *c, renewal, true);
    } else {
        // Sent on its own, the inner message needs a head with its own type and size.
        plain.clHead = sTradeServerHead(TRADESERVER_SETSELLORDER, sizeof plain);
        sent = SendToTradeServer(server, *c, plain, true);
    }
    // Without this release a failed send would leave the slot blocked although no order exists.
    if (!sent) c->SetTradeServerSlot(pos, 0);
}

void DoMsg_GAMEMSG_REQUEST_TRADESERVER_CANCEL_SELLORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Entry(server, senderId);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!c || !items || !server->uiTradeServerOpen || IsPending(*c) || !InOpenHours(server) || !server->IsTradeLinkUp()) return;
    const auto body = MsgValue<sTradeServerCancelOrderMsg>(msg, kPacketHeaderSize);
    cltLog* log = MainManager<cltLog>(server);
    // The index comes from the client and must be tested before it is used to read the table.
    if (body.siIndex < 0 || body.siIndex >= kOrders) {
        if (log) log->Write(kCancelLog, "pclinfo->siIndex Error");
        return;
    }
    const cltTradeServerOrder& stored = *server->pclTradeServerOrders->Get(body.siIndex);
    // An entry can have been given to another order since the client saw it, so the item named by
    // the client has to agree with the one stored.
    if (stored.clitem.siUnique != body.siUnique) {
        if (log) log->Write(kCancelLog, "%d %d %d clitem.siUnique Error", body.siIndex, stored.clitem.siUnique, body.siUnique);
        return;
    }
    // Only the person who placed the order may take it back.
    if (stored.siPersonID != c->GetPersonID()) {
        if (log) log->Write(kCancelLog, "%d %d siPersonID Error", stored.siPersonID, c->GetPersonID());
        return;
    }
    cltTradeServerItem goods = stored.clitem;
    // The count from the client merely shapes the item for which a place is sought; the message to
    // the trade server carries the stored order.
    goods.siCount = static_cast<SI16>(body.siCount);
    cltItem item;
    if (!ItemOfOrder(*items, goods, item)) return;
    const SI32 pos = c->FindItemPlace(item, kPlaceMode);
    if (pos < 0) return;
    // The chosen place is stamped with the current clock before the send and set back to 0 if the
    // send fails, so the place is held for the returning goods.
    c->SetSlotValue(pos, static_cast<SI32>(server->CurrentClock));
    sTradeServerMsg_CancelSellOrder out;
    out.siCharUnique = c->GetCharUnique();
    out.clOrder = stored;
    out.siPos = static_cast<SI16>(pos);
    if (!SendToTradeServer(server, *c, out, true)) c->SetSlotValue(pos, 0);
}

// The tax of a purchase the buyer's money must cover (0 when none applies); -1 when the purchase
// is refused: an item without a current price, or a tax past 64 bits.
SI64 PurchaseTax(cltServer* server, cltItemManager& items, const cltTradeServerOrder& order) {
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server);
    const cltIzo* izo = ministers ? ministers->GetIzo() : nullptr;
    // These cases end with 0 before the item's price is looked at, so an untaxed purchase is not
    // refused for lacking a price entry.
    if (!izo || !izo->clInfo.uiTaxSwitch || IsTaxExempt(server, items, order.clitem.siUnique)) return 0;
    const cltWorldMoneyMarket* market = MainManager<cltWorldMoneyMarket>(server);
    const SI64 marketPrice = market ? market->GetPrice() : 0;
    SI64 value = 0;
    // The builtin reports true on overflow, and the purchase is then refused instead of being
    // taxed on a wrapped number. At a market price of 20, an order priced 500 is worth 10,000.
    if (__builtin_mul_overflow(marketPrice, order.clitem.siPrice, &value)) return -1;
    // The value of one piece: 10,000 for 10 pieces is 1,000. A count of 0 gives 0 and avoids the
    // division.
    const SI64 unit = order.clitem.siCount > 0 ? value / order.clitem.siCount : 0;
    const cltItemPriceEntry* price = items.GetItemPrice(order.clitem.siUnique);
    if (!price || price->siPrice == 0) return -1;
    SI64 scaled = 0;
    if (__builtin_mul_overflow(unit, SI64{100}, &scaled)) return -1;
    // The piece's value as a percentage of the item's listed price: 1,000 against 2,000 is 100,000
    // / 2,000 = 50.
    const SI32 ratio = static_cast<SI32>(scaled / price->siPrice);
    const SI64 percent = WorldTradeTaxPercent(izo->clInfo.siTaxRange, izo->clInfo.siTaxRate, ratio);
    SI64 tax = 0;
    if (__builtin_mul_overflow(percent, value, &tax)) return -1;
    // With a range of 70 and a rate of 5, the ratio of 50 gives 25 percent, so the tax is 250,000
    // / 100 = 2,500. The percentage applies to the whole order's value, not to one piece.
    return tax / 100;
}

void DoMsg_GAMEMSG_REQUEST_TRADESERVER_SET_BUYORDER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (!c || !items) return;
    // The passport is tested ahead of the throttle, so this handler does the two steps itself
    // where others use Entry, which throttles at once.
    if (PassportOn(server) && !HasPassport(*c)) return;
    if (IsRequestTooSoon(*c, kIntervalMs)) return;
    if (!server->uiTradeServerOpen || !InOpenHours(server) || IsPending(*c) || !server->IsTradeLinkUp()) return;
    const auto body = MsgValue<sTradeServerBuyMsg>(msg, kPacketHeaderSize);
    const cltTradeServerOrder& wanted = body.clOrder;
    if (wanted.siIndex < 0 || wanted.siIndex >= kOrders) return;
    const cltTradeServerOrder& stored = *server->pclTradeServerOrders->Get(wanted.siIndex);
    // The client sends back the order it saw. It must still equal the entry at that index, or the
    // order was sold, withdrawn or replaced meanwhile. The price is then read from the stored
    // entry.
    if (!stored.IsSame(wanted) || WorldMoneyOf(*c) < stored.clitem.siPrice) return;
    cltItem item;
    if (!ItemOfOrder(*items, wanted.clitem, item) || !IsTradeItemType(*items, item.siUnique)) return;
    const SI64 tax = PurchaseTax(server, *items, stored);
    // Price and tax are paid from different funds: the price was tested against world money, the
    // tax against ordinary money. A negative tax is the refusal from PurchaseTax, not an amount.
    if (tax < 0 || (tax > 0 && c->GetPersonInfo()->clIP.siMoney < tax)) return;
    const SI32 pos = c->FindItemPlace(item, kPlaceMode);
    if (pos < 0) return;
    c->SetSlotValue(pos, static_cast<SI32>(server->CurrentClock));
    sTradeServerMsg_SetBuyOrder out;
    out.siCharUnique = c->GetCharUnique();
    out.siPersonID = c->GetPersonID();
    char nation[kNationSize];
    OwnNation(server, nation);
    std::memcpy(out.szNation, nation, sizeof nation);
    out.siServerUnique = server->ServerUnique;
    std::strncpy(out.szCharName, c->GetName() ? c->GetName() : "", sizeof out.szCharName - 1);
    std::memcpy(out.szAccountID, c->GetPersonInfo()->clBI.szAccountID, sizeof out.szAccountID - 1);
    // The trade server gets the stored order, not the client's copy.
    out.clOrder = stored;
    out.siPos = static_cast<SI16>(pos);
    if (!SendToTradeServer(server, *c, out, true)) c->SetSlotValue(pos, 0);
}

void DoMsg_GAMEMSG_REQUEST_TRADESERVER_GET_LISTINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Entry(server, senderId);
    cltItemManager* items = MainManager<cltItemManager>(server);
    // Neither the pending flag nor the link to the trade server matters here, as the list comes
    // from the local table and changes nothing.
    if (!c || !items || !server->uiTradeServerOpen || !InOpenHours(server)) return;
    const SI32 unique = MsgValue<sTradeServerValueMsg>(msg, kPacketHeaderSize).siValue;
    const cltItemPriceEntry* price = TradeInfo(*items, unique) ? items->GetItemPrice(unique) : nullptr;
    if (!price) return;
    char nation[kNationSize];
    OwnNation(server, nation);
    std::vector<sTradeServerListPage> pages(kTradeServerListPages);  // 181 kB: off the stack
    const SI32 count = MakeTradeServerListPages(*server->pclTradeServerOrders, unique, nation, server->ServerUnique,
                                                pages.data(), kTradeServerListPages);
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server);
    const cltIzo* izo = ministers ? ministers->GetIzo() : nullptr;
    const cltWorldMoneyMarket* market = MainManager<cltWorldMoneyMarket>(server);
    // For a buffer with at least one page the count is at least 1, so a search without a match is
    // still answered, by a page whose uiFound is 0.
    for (SI32 i = 0; i < count; ++i) {
        sTradeServerListPage& page = pages[i];
        // The item price and market price go out with the closing page; on the others these fields
        // stay zero.
        if (page.uiLast) {
            page.siItemPrice = price->siPrice;
            page.siMarketPrice = market ? market->GetPrice() : 0;
        }
        // The tax settings are put on each page. Without a minister record they stay zero from the
        // clearing of the page.
        if (izo) {
            page.uiTaxOn = izo->clInfo.uiTaxSwitch;
            page.siTaxRange = izo->clInfo.siTaxRange;
            page.siTaxRate = izo->clInfo.siTaxRate;
        }
        cltMsg out = SentMsg<GAMEMSG_RESPONSE_TRADESERVER_LIST>(page);
        c->SendNetMsg(out);
    }
}

void DoMsg_GAMEMSG_REQUEST_TRADESERVER_GET_MYINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = Entry(server, senderId);
    char nation[kNationSize];
    if (!c || !OwnNation(server, nation)) return;
    for (SI32 i = 0; i < kOrders; ++i) {
        const cltTradeServerOrder& order = *server->pclTradeServerOrders->Get(i);
        // The table holds orders of several servers, so a person ID identifies someone only
        // together with the server number and the nation.
        if (order.siServerNumber != server->ServerUnique || !SameNation(order.szNation, nation) ||
            order.siPersonID != c->GetPersonID())
            continue;
        cltMsg out = SentMsg<GAMEMSG_RESPONSE_TRADESERVER_MYORDER>(order);
        c->SendNetMsg(out);
        // The first matching order is the whole answer. If there is none, the client hears
        // nothing.
        return;
    }
}

// The head of 16 and 13: the person, this server's nation code and number.
template <class Msg>
bool FillServerPart(cltServer* server, cltCharServer& c, Msg& out) {
    char nation[kNationSize];
    if (!OwnNation(server, nation)) return false;
    out.siPersonID = c.GetPersonID();
    std::memcpy(out.szNation, nation, sizeof nation);
    out.siServerUnique = server->ServerUnique;
    return true;
}

void DoMsg_GAMEMSG_REQUEST_TRADESERVER_GET_SAVEDACU(cltServer* server, const UI8* msg, SI32 senderId) {
    (void)msg;
    cltCharServer* c = GetRequestSender(server, senderId);
    // This asks about a balance and changes nothing, so it ignores a pending change and does not
    // set the flag when it sends.
    if (!c || IsRequestTooSoon(*c, kIntervalMs) || !server->IsTradeLinkUp()) return;
    sTradeServerMsg_GetSavedAcu out;
    out.siRequester = c->GetId();
    if (FillServerPart(server, *c, out)) SendToTradeServer(server, *c, out, false);
}

void DoMsg_GAMEMSG_REQUEST_TRADESERVER_WITHDRAW_ACU(cltServer* server, const UI8* msg, SI32 senderId) {
    const SI64 amount = MsgValue<sAcuWithdrawMsg>(msg, kPacketHeaderSize).siAmount;
    // Zero and negative amounts are dropped first, since a negative withdrawal would turn into a
    // deposit if it were subtracted.
    if (amount <= 0) return;
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || IsRequestTooSoon(*c, kIntervalMs) || IsPending(*c) || !server->IsTradeLinkUp()) return;
    sTradeServerMsg_WithdrawAcu out;
    out.siCharID = c->GetId();
    out.siAmount = amount;
    // The pending flag is set on success, so a second withdrawal is turned away while the first is
    // under way.
    if (FillServerPart(server, *c, out)) SendToTradeServer(server, *c, out, true);
}

// The last column must keep step with the type each handler gives to MsgValue. The two handlers
// that ignore their message have 0.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_TRADESERVER_SETORDER, "DoMsg_GAMEMSG_REQUEST_TRADESERVER_SET_SELLORDER",
     &DoMsg_GAMEMSG_REQUEST_TRADESERVER_SET_SELLORDER, sizeof(sTradeServerSetOrderMsg)},
    {GAMEMSG_REQUEST_TRADESERVER_CANCELORDER, "DoMsg_GAMEMSG_REQUEST_TRADESERVER_CANCEL_SELLORDER",
     &DoMsg_GAMEMSG_REQUEST_TRADESERVER_CANCEL_SELLORDER, sizeof(sTradeServerCancelOrderMsg)},
    {GAMEMSG_REQUEST_TRADESERVER_BUY, "DoMsg_GAMEMSG_REQUEST_TRADESERVER_SET_BUYORDER",
     &DoMsg_GAMEMSG_REQUEST_TRADESERVER_SET_BUYORDER, sizeof(sTradeServerBuyMsg)},
    {GAMEMSG_REQUEST_TRADESERVER_LIST, "DoMsg_GAMEMSG_REQUEST_TRADESERVER_GET_LISTINFO",
     &DoMsg_GAMEMSG_REQUEST_TRADESERVER_GET_LISTINFO, sizeof(sTradeServerValueMsg)},
    {GAMEMSG_REQUEST_TRADESERVER_MYORDER, "DoMsg_GAMEMSG_REQUEST_TRADESERVER_GET_MYINFO",
     &DoMsg_GAMEMSG_REQUEST_TRADESERVER_GET_MYINFO, 0},
    {GAMEMSG_REQUEST_ACUTRADE_SAVEDACU, "DoMsg_GAMEMSG_REQUEST_TRADESERVER_GET_SAVEDACU",
     &DoMsg_GAMEMSG_REQUEST_TRADESERVER_GET_SAVEDACU, 0},
    {GAMEMSG_REQUEST_ACUTRADE_WITHDRAW, "DoMsg_GAMEMSG_REQUEST_TRADESERVER_WITHDRAW_ACU",
     &DoMsg_GAMEMSG_REQUEST_TRADESERVER_WITHDRAW_ACU, sizeof(sAcuWithdrawMsg)},
};

}  // namespace

SI32 MakeTradeServerListPages(cltTradeServerOrderArray& orders, SI32 unique, const char* ownNation, SI16 ownServer,
                              sTradeServerListPage* pages, SI32 maxPages) {
    // Returns the number of pages filled, 0 when there is no room for even one.
    if (!pages || maxPages < 1) return 0;
    SI32 page = 0, filled = 0;
    UI8 found = 0;
    // A page is cleared when it is begun, not all pages at once, so pages beyond the returned
    // count hold nothing prepared here.
    std::memset(static_cast<void*>(&pages[0]), 0, sizeof pages[0]);
    for (SI32 i = 0; i < kOrders; ++i) {
        const cltTradeServerOrder& order = *orders.Get(i);
        // An entry without a nation code is unused and is skipped even if its unique matches.
        bool listed = order.clitem.siUnique == unique && order.szNation[0] != 0;
        for (const char* test : kTestNations) listed = listed && !SameNation(order.szNation, test);
        // Orders from the asking server itself are hidden; the same server number under another
        // nation is still listed.
        if (listed && SameNation(order.szNation, ownNation) && order.siServerNumber == ownServer) listed = false;
        if (listed) {
            pages[page].clOrder[filled++] = order;
            found = 1;
        }
        sTradeServerListPage& current = pages[page];
        // This is tested before the full-page case. If the last entry also fills the page, that
        // page becomes the closing one and no empty page follows. If the page filled earlier, a
        // new one is begun and may end up closing the list with no orders on it.
        if (i == kOrders - 1) {
            current.siPage = page;
            current.uiLast = 1;
            current.uiFound = found;
            return page + 1;
        }
        if (filled == kTradeServerOrdersPerPage) {
            current.siPage = page;
            // found is not reset between pages, so it tells whether anything has matched so far,
            // not whether this page holds an order.
            current.uiFound = found;
            // With no room for another page the search stops here, and uiLast stays 0 on the page
            // just filled.
            if (page + 1 >= maxPages) return page + 1;
            ++page;
            filled = 0;
            std::memset(static_cast<void*>(&pages[page]), 0, sizeof pages[page]);
        }
    }
    return page + 1;
}

SI64 WorldTradeTaxPercent(SI32 range, SI32 rate, SI32 ratio) {
    // The cheaper the goods against their listed price, the higher the tax. With a range of 70 and
    // a rate of 5, a ratio of 50 gives 25, 69 gives 6, and from 70 up it is a flat 1. The rate is
    // widened first so that the sum runs in 64 bits.
    return ratio < range ? SI64{rate} + range - ratio : 1;
}

ServerRequestRows TradeServerRequestRows() { return kRows; }
