/*
 * Sells items to foreign merchants and cash items for their table value, and answers the client's
 * questions about prices and lists. An ordinary sale checks the claimed item against the real
 * slot, takes a unit price from ForeignMerchantPrice, cuts it by the days of use left and sends
 * the result to the database. The price request runs the same pricing without changing anything.
 * Sales share the server's running merchant total, which is tested against a limit before each
 * ordinary sale. Payout statistics are booked only after the database request has been sent.
 */
#include "server/requests/ForeignMerchantRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NStatistics.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/protocol/DbMsg1400ItemPrice.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/DbMsg5400TradeMerchant.h"
#include "common/protocol/Msg5300Merchant.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "common/records/cltForeignMerchantManager.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

// Inventory positions that may be sold from, both ends included; cash items stop one position
// earlier.
constexpr SI32 kInvFirst = 15, kInvLast = 79, kCashInvLast = 78;
constexpr SI32 kMaxSellCount = 1000;
constexpr SI32 kLastMerchant = FOREIGN_MERCHANT_KIND_COUNT - 1;
constexpr SI32 kLastCashItemType = 41;
constexpr SI32 kCashSaleMs = 1000;
constexpr SI32 kPayoutKind = 9;
constexpr SI32 kSoldQuest = 63;
// 5305: the position and the item as the client holds it, with the count to sell.
struct sSellCashItemBody {
    // Position and padding take four bytes, which leaves 84 of the record's 88 to the item.
    SI16 siPos;
    UI8 uiPad[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sSellCashItemBody, 88);

cltForeignMerchantManager* Merchants(cltServer* server) { return MainManager<cltForeignMerchantManager>(server); }

// The merchant's record, refreshed, when both lookups know the number and its list holds the unique.
const sForeignMerchantBuyInfo* ListWith(cltServer* server, SI16 merchant, SI32 unique) {
    cltForeignMerchantManager* merchants = Merchants(server);
    if (!merchants || !merchants->GetForeignMerchantNPCInfo(merchant)) return nullptr;
    sForeignMerchantNPC* npc = merchants->GetForeignMerchantNPC(merchant);
    if (!npc) return nullptr;
    // The list is refreshed before it is searched, so the price read from it later belongs to the
    // current list. The returned pointer refers to the merchant's own record and is not the
    // caller's to free.
    npc->RefreshBuyList();
    const sForeignMerchantBuyInfo* list = npc->GetBuyInfo();
    // The stored count is held to the array's size before it bounds the search.
    const SI32 n = std::clamp<SI32>(list->siItemCount, 0, MAX_FOREIGN_MERCHANT_ITEM);
    return std::find(list->siItemUnique, list->siItemUnique + n, unique) != list->siItemUnique + n ? list : nullptr;
}

// The use period's share of the price: a day left pays three tenths, two days a half; with none
// left the sale pays a tenth of an item with days of use and the quote the full price.
SI64 ByUsePeriod(SI64 price, SI32 days, bool sealed, bool hasDays, bool sale) {
    // For a price of 1000, one day left gives 300, two days 500 and three or more 1000. With 0
    // days an item with days of use sells for 100 but is quoted at 1000. A sealed item keeps the
    // full price whatever the days say. Multiplying before dividing keeps small prices from
    // rounding to 0 too early.
    if (sealed) return price;
    if (days == 1) return price * 3 / 10;
    if (days == 2) return price * 5 / 10;
    if (days == 0 && sale && hasDays) return price / 10;
    return price;
}

void DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    // Pending changes are flushed before the slot is read, so the checks below do not run ahead of
    // them.
    c->FlushItemChanges(), c->FlushPendingUpdates();
    const auto body = MsgPrefix<sForeignMerchantSellBody>(msg, kPacketHeaderSize);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    // The client names the merchant's character by its unique, which is turned into a character
    // id. The character is needed further down, where its map and kind go into the database
    // request.
    const SI32 npcId = chars && body.siNPCCharUnique > 0 ? chars->CharIdFromUnique(body.siNPCCharUnique) : 0;
    cltCharCommon* npc = chars ? chars->GetValidChar(npcId) : nullptr;
    if (!npc || body.siItemUnique <= 0 || body.siCount < 1 || body.siCount > kMaxSellCount || body.siMerchant < 0 ||
        body.siMerchant > kLastMerchant || body.siPos < kInvFirst || body.siPos > kInvLast)
        return;
    cltSlotGuard guard(server, *c);
    if (!guard.IsFree(body.siPos)) return;
    const cltItem& held = guard.Item(body.siPos);
    // The client's claim has to agree with the slot: the same unique, and a stack at least as
    // large as the count to sell.
    if (held.siUnique != body.siItemUnique || held.siItemNum < body.siCount || cltSlotGuard::IsOwnerBound(held)) return;
    SI32 days = 0;
    // Negative days refuse the sale; 0 is still accepted and priced by ByUsePeriod.
    if (!server->GetItemRemainDays(&held, days) || days < 0) return;
    const sForeignMerchantBuyInfo* list = ListWith(server, body.siMerchant, body.siItemUnique);
    if (!list) return;
    cltItemManager* items = MainManager<cltItemManager>(server);
    // An item that does not pile is sold as one, whatever count the client sent.
    const SI32 count = held.CanPile(items) ? body.siCount : 1;
    const SI32 grade = held.GetRareGrade();
    SI64 price = ForeignMerchantPrice(server, *list, held.siUnique, grade);
    // the daily limit counts what the sale pays in all
    const SI64 limit = server->clForeignMerchantBuyLimit;
    // A limit of 0 or less means no limit. The test looks at the total before this sale.
    if (limit > 0 && server->clForeignMerchantNowMoney >= limit) return;
    server->clForeignMerchantNowMoney = server->clForeignMerchantNowMoney + SI64{count} * price;
    // The sale that crosses the limit still goes through whole and the total is capped. With a
    // limit of 1000000 and 990000 reached, a sale of 50000 leaves 1000000, and the next sale is
    // refused.
    if (limit > 0) server->clForeignMerchantNowMoney = std::min(server->clForeignMerchantNowMoney, limit);
    sDBRequest_SetForeignMerchantNowMoney now{};
    now.clHead = sDBRequest_Head(DBMSG_REQUEST_SETFOREIGNMERCHANTNOWMONEY, sizeof now);
    // Carries the new running total, not this sale's amount.
    now.siMoney = server->clForeignMerchantNowMoney;
    SendDBRequest(server, 0, &now);
    if (price > 0 && items) {
        // The recorded price is the unit price before the use-period share and the tired rate, so
        // selling an item with one day left does not pull the item's price down to three tenths.
        items->SetItemPrice(held.siUnique, price, count, false);
        if (const cltItemPriceEntry* entry = items->GetItemPrice(held.siUnique))
            server->StoreItemPrice(held.siUnique, entry->siPrice, entry->fAverage, entry->siWeight, items->GetName(held.siUnique));
    }
    // Works on a copy because held refers to the slot itself; setting the count there would change
    // the stack.
    cltItem sold = held;
    sold.SetItemNum(count);
    // From here on price is what one unit really pays, and the request and the payout statistics
    // use this value.
    price = c->ApplyTiredRate(ByUsePeriod(price, days, held.IsUseDateUnset(items), held.uiDateUseDay > 0, true));
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    const cltMapCommon* npcMap = maps ? maps->GetMap(npc->GetMapIndex()) : nullptr;
    sDBRequest_SellNPC request(static_cast<UI16>(senderId), c->GetPersonID(), body.siPos, sold, price,
                               npcMap ? npcMap->GetMapTypeUnique() : 0, npc->GetKind());
    // Nothing below may run when the request could not be sent, or the statistics would show a
    // payout that was never asked for.
    if (!SendDBRequest(server, 0, &request)) return;

    const SI64 total = SI64{count} * price;
    server->clMoneyFlow.Add(kPayoutKind, price);
    cltMoney paid;
    paid.Set(total);
    server->clSellToNPCMoney.Increase(&paid);
    server->clServerStatistics.siForeignMerchantMoney =
        static_cast<SI32>(std::clamp<SI64>(SI64{server->clServerStatistics.siForeignMerchantMoney} + total, INT32_MIN, INT32_MAX));
    if (items) items->AddItemStatForeignMerchant(held.siUnique, count);
    if (NStatistics* statistics = MainManager<NStatistics>(server)) {
        statistics->AddValue("Item", held.siUnique, "ForeignMerchant", count);
        statistics->AddValue("Item", held.siUnique, "ForeignMerchantPrice", total);
        statistics->SetValue("Item", held.siUnique, "Name", items ? items->GetName(held.siUnique) : nullptr);
    }
    c->UpdateTimedRecord(kSoldQuest, held.siUnique, count);
    // Grades 1 to 5 use entries 0 to 4, and any other grade shares entry 5.
    cltServer::sGradeSales& sales = server->clForeignMerchantGradeSales[grade >= 1 && grade <= 5 ? grade - 1 : 5];
    sales.clDate = server->sTime;
    sales.siMoney += total;
    // Counts sales, not items: a stack of ten adds one here, while the money above grows by the
    // whole total.
    ++sales.siCount;
}

void DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_PRICE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgPrefix<sForeignMerchantSellBody>(msg, kPacketHeaderSize);
    cltSlotGuard guard(server, *c);
    if (!cltSlotGuard::IsSlot(body.siPos) || guard.IsShopHeld(body.siPos)) return;
    const sForeignMerchantBuyInfo* list = ListWith(server, body.siMerchant, body.siItemUnique);
    if (!list) return;
    const cltItem& held = guard.Item(body.siPos);
    const cltItemManager* items = guard.Items();
    SI32 days = 0;
    // The result is not tested, so days keeps its starting 0 if the call leaves it alone.
    server->GetItemRemainDays(&held, days);
    const bool sealed = held.IsUseDateUnset(items), hasDays = held.uiDateUseDay > 0;
    // Passing false for the sale quotes the full price at 0 days. The tired rate is not applied
    // here either, so the amount paid can differ from the quote.
    SI64 price = ByUsePeriod(ForeignMerchantPrice(server, *list, body.siItemUnique, held.GetRareGrade()), days, sealed, hasDays, false);
    SI16 percent = 0;
    // The percentage mirrors the shares in ByUsePeriod for display. It stays 0 for an item without
    // days of use and for a sealed one, which tells the client that no period applies.
    if (hasDays && !sealed) percent = days == 1 ? 30 : days == 2 ? 50 : 100;
    // An item past its period is quoted at 0, matching the sale, which refuses negative days.
    if (days < 0) price = 0;
    sForeignMerchantPriceBody answer{};
    answer.siDaysLeft = static_cast<SI16>(std::clamp<SI32>(days, INT16_MIN, INT16_MAX));
    answer.siPercent = percent;
    answer.siPrice = price;
    answer.siRareGrade = static_cast<SI16>(held.GetRareGrade());
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_MERCHANT_RESULT>(answer);
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_BUYINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {false, 0});
    const SI16 merchant = MsgValue<SI16>(msg, kPacketHeaderSize);
    cltForeignMerchantManager* merchants = Merchants(server);
    if (!c || merchant < 0 || merchant > kLastMerchant || !merchants) return;
    const sForeignMerchantNPC* npc = merchants->GetForeignMerchantNPC(merchant);
    // A merchant whose record is not set gets no answer. Otherwise the whole buy list record is
    // sent as it stands, without the refresh that ListWith does.
    if (!npc || !npc->IsSet()) return;
    cltMsg out(GAMEMSG_RESPONSE_FOREIGNMERCHANT_BUYINFO, sizeof(sForeignMerchantBuyInfo), npc->GetBuyInfo());
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_CASHITEMINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {false, 0});
    const SI32 type = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltBuyCashItemInfo* table = MainManager<cltBuyCashItemInfo>(server);
    if (!c || type < 1 || type > kLastCashItemType || !table) return;
    SI16 uniques[MAX_CASHITEM_BUY_NUMBER], values[MAX_CASHITEM_BUY_NUMBER];
    // The count bounds both arrays and the answer buffer, so it is clamped before use. A type with
    // no items is left unanswered.
    const SI32 n = std::clamp(table->GetItemsOfType(type, uniques, values), 0, MAX_CASHITEM_BUY_NUMBER);
    if (n < 1) return;
    UI8 body[6 + 4 * MAX_CASHITEM_BUY_NUMBER] = {};
    const SI16 count = static_cast<SI16>(n);
    std::memcpy(body, &type, 4);
    std::memcpy(body + 4, &count, 2);
    for (SI32 i = 0; i < n; ++i) {
        // The type fills bytes 0 to 3 and the count bytes 4 and 5, then each item takes four
        // bytes, unique first and value second. Three items make a body of 18 bytes, and only that
        // part of the buffer is sent.
        std::memcpy(body + 6 + 4 * i, &uniques[i], 2);
        std::memcpy(body + 8 + 4 * i, &values[i], 2);
    }
    cltMsg out(GAMEMSG_RESPONSE_FOREIGNMERCHANT_CASHITEMINFO, static_cast<UI16>(6 + 4 * n), body);
    c->SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLCASHITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {true, kCashSaleMs});
    if (!c) return;
    const auto body = MsgValue<sSellCashItemBody>(msg, kPacketHeaderSize);
    if (body.siPos < kInvFirst || body.siPos > kCashInvLast) return;
    cltSlotGuard guard(server, *c);
    const cltItem& held = guard.Item(body.siPos);
    // The slot must be free, and the client's copy must name the held unique and a count of at
    // least 1 that the stack covers.
    if (!guard.IsFree(body.siPos) || held.siUnique <= 0 || body.clItem.siItemNum <= 0 || body.clItem.siUnique != held.siUnique ||
        held.siItemNum < body.clItem.siItemNum || cltSlotGuard::IsOwnerBound(held))
        return;
    const cltBuyCashItemInfo* table = MainManager<cltBuyCashItemInfo>(server);
    SI32 value = 0;
    if (!table || !table->GetValue(held.siUnique, &value)) return;
    // Multiplied in 64 bits so that a large count cannot overflow before the range test. Four
    // items worth 30 each give 120, and both the single value and the total must lie between 1 and
    // kMaxCashItemValue.
    const SI64 total = SI64{body.clItem.siItemNum} * value;
    if (value < 1 || value > kMaxCashItemValue || total < 1 || total > kMaxCashItemValue) return;
    const cltItemManager* items = guard.Items();
    // Items marked as not tradable cannot be turned into cash value either.
    if (!items || items->IsItemInfoAtb(held.siUnique, ITEMINFOATB_NOTTRADE)) return;
    sDBRequest_SellCashItem request{};
    request.clHead = sDBRequest_Head(DBMSG_REQUEST_SELLCASHITEM, sizeof request);
    request.siCharID = senderId;
    request.siPersonID = c->GetPersonID();
    const cltBasicInfo& basic = c->GetPersonInfo()->clBI;
    // Copies at most one byte less than the target holds; the request was zeroed, so the account
    // id stays terminated.
    std::memcpy(request.szAccountID, basic.szAccountID, std::min(sizeof request.szAccountID - 1, sizeof basic.szAccountID));
    request.siItemPos = body.siPos;
    request.clItem = body.clItem;
    request.siTotalValue = static_cast<SI16>(total);
    if (!SendDBRequest(server, 0, &request)) return;
    server->clServerStatistics.siCashItemValue += static_cast<SI32>(total);
}

// The ordinary sale is registered under MSG_MERCHANT_SELL, so its handler's name differs from its
// message constant.
const sServerRequestRow kRows[] = {
    {MSG_MERCHANT_SELL, "DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLITEM", &DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLITEM,
     kForeignMerchantSellBodySize},
    {GAMEMSG_REQUEST_FOREIGNMERCHANT_PRICE, "DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_PRICE", &DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_PRICE,
     kForeignMerchantSellBodySize},
    {GAMEMSG_REQUEST_FOREIGNMERCHANT_BUYINFO, "DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_BUYINFO",
     &DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_BUYINFO, sizeof(SI16)},
    {GAMEMSG_REQUEST_FOREIGNMERCHANT_CASHITEMINFO, "DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_CASHITEMINFO",
     &DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_CASHITEMINFO, sizeof(SI32)},
    {GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLCASHITEM, "DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLCASHITEM",
     &DoMsg_GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLCASHITEM, sizeof(sSellCashItemBody)},
};

}  // namespace

SI64 ForeignMerchantPrice(cltServer* server, const sForeignMerchantBuyInfo& list, SI32 unique, SI32 grade) {
    SI64 price = 0;
    // Grades 1, 2 and 5 start from the item's recorded price, all others from the merchant's list.
    // An item missing from the source used gives 0.
    if (grade == 1 || grade == 2 || grade == 5) {
        cltItemManager* items = MainManager<cltItemManager>(server);
        const cltItemPriceEntry* entry = items ? items->GetItemPrice(unique) : nullptr;
        price = entry ? entry->siPrice : 0;
    } else {
        const SI32 n = std::clamp<SI32>(list.siItemCount, 0, MAX_FOREIGN_MERCHANT_ITEM);
        for (SI32 i = 0; i < n; ++i)
            if (list.siItemUnique[i] == unique) {
                price = list.siPrice[i];
                break;
            }
    }
    // A base of 1000 becomes 10000 for grade 1, 5000 for grade 2 and 2000 for grade 5. Without the
    // country switch grade 2 drops to 3000 and grade 5 to 1000, while grade 1 keeps its tenfold
    // price. The divisions are exact because they undo the multiplication just made.
    price *= grade == 1 ? 10 : grade == 2 ? 5 : grade == 5 ? 2 : 1;
    if (!server->IsCountrySwitch(Switch_SellToForeignMerchant)) {
        if (grade == 2) price = price / 5 * 3;
        else if (grade == 5) price = price / 2;
    }
    return price;
}

ServerRequestRows ForeignMerchantRequestRows() { return kRows; }
