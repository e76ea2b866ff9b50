/*
 * Keeps a book of sell orders reachable by item type and by lowest price, and apart from it a
 * short list of orders for a window to show. The book and its type index exist only under
 * PROGRAMMODE_SERVER; otherwise both pointers stay null and the lookups answer as if empty.
 * IndexOrder updates one slot's entry, RebuildIndex makes the index anew, and the random picks
 * reach the book through it. The lowest-price table is separate: it holds what the last
 * RefreshLowestPrices found, whatever has been indexed since.
 */
#include "common/systems/cltMarketManager.h"

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/services/ClientCore.h"
#include "platform/Random.h"
#include "common/records/DialogIndexStructures.h"

namespace {
constexpr SI32 kOwnCharId = 1;
constexpr SI32 kMarketKindConstant = 4;
constexpr SI32 kMarketOpenCondition = 23;
constexpr SI64 kCheapItemPrice = 50000000;

// Null while pclClient is null, so callers test the result before use.
cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>(pclClient) : nullptr; }

// The market and the new market report the open-market quest condition.
void ReportMarketOpened(cltCharManager* chars) {
    cltCharCommon* own = chars ? chars->GetChar(kOwnCharId) : nullptr;
    if (own) own->ReportQuestCondition(kMarketOpenCondition);  // sent only while such a quest is going
}
}  // namespace

cltMarketManager::cltMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
    : cltStrManager(kMarketKindConstant, chars, rankType, portrait), siProgramMode(programMode) {
    for (SI32 i = 0; i < MAX_ITEMINFO_NUMBER; ++i) {
        siLowestPrice[i] = kNoLowestPrice;
        siLowestValue[i] = -1;
    }
    // the order book and its index are the server's
    if (programMode != PROGRAMMODE_SERVER) return;
    // Book and index are created together, so a type count above zero also means that the book is
    // there.
    pclOrderManager = std::make_unique<cltTradeOrderManager>(kBookSize);
    pclTypeIndex = std::make_unique<sTypeIndex[]>(kItemTypes);
    for (SI32 t = 0; t < kItemTypes; ++t) {
        // Bytes of 0xff make every SI32 -1, the mark for "none"; zero would be a valid slot and
        // position.
        std::memset(pclTypeIndex[t].siPosition, 0xff, sizeof pclTypeIndex[t].siPosition);
        std::memset(pclTypeIndex[t].siSlot, 0xff, sizeof pclTypeIndex[t].siSlot);
        pclTypeIndex[t].siCount = 0;
    }
}

void cltMarketManager::ServerRtnValOperate() {
    // Read before the base class handles the value, so the test below does not depend on what the
    // base leaves pending.
    const SI32 value = GetPendingReturnValue();
    cltStrManager::ServerRtnValOperate();
    if (value == 420) RefreshBuyPages();
}

void cltMarketManager::RefreshBuyPages() {
    cltClientCore& core = MainService<cltClientCore>();
    core.MarkDialogDirty(core.IsDialogOpen(DLG_MARKETUSERBUYSUB) ? DLG_MARKETUSERBUYSUB : DLG_MARKET);
}

// The shown orders and their count stay as they are. The selection becomes -1 because 0 is a valid
// index.
void cltMarketManager::ResetOrderView() {
    siSelectedItem = 0;
    siSelectedOrder = -1;
    bChanged = false;
    bListEmpty = false;
}

void cltMarketManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(1667)); }

void cltMarketManager::OnOpenDlg(SI32 arg) {
    cltStrManager::OnOpenDlg(arg);
    ReportMarketOpened(pclCM);
    bFlag[1] = false;
}

// For a listed order the two arrays mirror each other: siSlot[siPosition[slot]] == slot, with
// positions 0 to siCount - 1 filled without gaps. The type is looked up from the order's item, so
// an order leaving the list must still carry its item when it comes here with price 0.
void cltMarketManager::IndexOrder(const cltTradeOrder* order) {
    cltItemManager* items = Items();
    if (!order || !pclTypeIndex || !items) return;
    const SI32 slot = order->siIndex;
    const SI32 type = items->GetItemType(order->clItem.siUnique);
    if (slot < 0 || slot >= kBookSize || type < 0 || type >= kItemTypes) return;
    sTypeIndex& index = pclTypeIndex[type];
    const SI32 position = index.siPosition[slot];
    if (order->siPrice != 0) {
        if (position >= 0) return;
        index.siPosition[slot] = index.siCount;
        index.siSlot[index.siCount++] = slot;
        return;
    }
    if (position < 0) return;
    // With slots 7, 9, 12 listed, removing 7 moves 12 to position 0 and leaves 12, 9. No other
    // entries shift, but the list keeps no lasting order.
    const SI32 last = --index.siCount;
    const SI32 moved = index.siSlot[last];
    index.siSlot[position] = moved;
    index.siPosition[moved] = position;
    // These two resets must come last: when the leaving order is itself the last entry, the lines
    // above write it back into its own place.
    index.siSlot[last] = -1;
    index.siPosition[slot] = -1;
}

void cltMarketManager::RebuildIndex() {
    if (!pclTypeIndex || !pclOrderManager) return;
    for (SI32 t = 0; t < kItemTypes; ++t) {
        std::memset(pclTypeIndex[t].siPosition, 0xff, sizeof pclTypeIndex[t].siPosition);
        std::memset(pclTypeIndex[t].siSlot, 0xff, sizeof pclTypeIndex[t].siSlot);
        pclTypeIndex[t].siCount = 0;
    }
    for (SI32 i = 0; i < kBookSize; ++i) {
        const cltTradeOrder* o = pclOrderManager->GetOrder(ORDERMODE_SELL, i);
        if (o->clItem.siUnique <= 0) continue;
        // IndexOrder goes by siIndex, so a copy gets the real slot number and the book's own order
        // stays unchanged. The highest slot, 14,999, fits SI16.
        cltTradeOrder at = *o;
        at.siIndex = static_cast<SI16>(i);
        IndexOrder(&at);
    }
}

// Zero for a missing index or a bad type keeps the loops of the random picks from running, and so
// from touching a null book.
SI32 cltMarketManager::GetTypeCount(SI32 itemType) const {
    if (!pclTypeIndex || itemType < 0 || itemType >= kItemTypes) return 0;
    return pclTypeIndex[itemType].siCount;
}

SI32 cltMarketManager::GetTypeSlot(SI32 itemType, SI32 position) const {
    if (position < 0 || position >= GetTypeCount(itemType)) return -1;
    return pclTypeIndex[itemType].siSlot[position];
}

bool cltMarketManager::IsExcludedFromRandom(SI32 itemUnique) {
    static constexpr SI32 kExcluded[] = {5350, 5355, 5360, 5365, 5370, 5375, 5380, 5385,
                                         5390, 7030, 7070, 7080, 7100, 7175, 7180, 7185};
    for (SI32 u : kExcluded)
        if (u == itemUnique) return true;
    return false;
}

SI32 cltMarketManager::RandomOrderItem(SI32 itemType) const {
    const SI32 count = GetTypeCount(itemType);
    std::vector<SI32> candidates;
    for (SI32 p = 0; p < count; ++p) {
        const cltTradeOrder* o = pclOrderManager->GetOrder(ORDERMODE_SELL, GetTypeSlot(itemType, p));
        if (o && o->siPrice != 0 && !IsExcludedFromRandom(o->clItem.siUnique)) candidates.push_back(o->clItem.siUnique);
    }
    if (candidates.empty()) return 0;
    // The draw is over orders, not distinct items: with three orders of one item and one of
    // another, the first holds three of the four places.
    return candidates[static_cast<size_t>(platform::GameRand()) % candidates.size()];
}

cltTradeOrder* cltMarketManager::RandomCheapOrder(SI32 itemType) {
    cltItemManager* items = Items();
    const SI32 count = GetTypeCount(itemType);
    if (!items || !items->pclItemPrice || count == 0) return nullptr;
    std::vector<cltTradeOrder*> candidates;
    for (SI32 p = 0; p < count; ++p) {
        cltTradeOrder* o = pclOrderManager->GetOrder(ORDERMODE_SELL, GetTypeSlot(itemType, p));
        if (!o || o->siPrice == 0) continue;
        const cltItemPriceEntry* entry = items->pclItemPrice->GetEntry(o->clItem.siUnique);
        if (!entry || entry->siPrice > kCheapItemPrice) continue;
        // The limit is cut to a whole number: an item priced 333 gives 499.5, so an order at 499
        // passes and one at 500 is skipped.
        if (o->siPrice > static_cast<SI64>(static_cast<double>(entry->siPrice) * 1.5)) continue;
        candidates.push_back(o);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(platform::GameRand()) % candidates.size()];
}

// Walks the whole book, not the type index. On equal prices the lowest slot wins, and the result
// is the pointer GetOrder gave, not a copy.
cltTradeOrder* cltMarketManager::FindCheapestAtMost(SI32 itemUnique, SI64 price) {
    if (!pclOrderManager || itemUnique < 0 || itemUnique >= 30000) return nullptr;
    cltTradeOrder* best = nullptr;
    for (SI32 i = 0; i < kBookSize; ++i) {
        cltTradeOrder* o = pclOrderManager->GetOrder(ORDERMODE_SELL, i);
        if (o->siPersonID == 0 || o->siPrice == 0 || o->clItem.siUnique != itemUnique || o->siPrice > price) continue;
        if (!best || o->siPrice < best->siPrice) best = o;
    }
    return best;
}

// Either output may be null, and on false neither is written. A price still at kNoLowestPrice
// means the last refresh found no order for the item.
bool cltMarketManager::GetLowestPrice(SI32 itemUnique, SI64* price, SI32* value) const {
    cltItemManager* items = Items();
    // the lowest prices come from the server's book
    if (siProgramMode != PROGRAMMODE_SERVER || !items) return false;
    const SI32 ref = items->GetItemRef(itemUnique);
    if (ref < 0 || ref >= MAX_ITEMINFO_NUMBER || siLowestPrice[ref] >= kNoLowestPrice) return false;
    if (price) *price = siLowestPrice[ref];
    if (value) *value = siLowestValue[ref];
    return true;
}

void cltMarketManager::RefreshLowestPrices() {
    cltItemManager* items = Items();
    // the lowest prices come from the server's book
    if (siProgramMode != PROGRAMMODE_SERVER || !pclOrderManager || !items) return;
    for (SI32 i = 0; i < MAX_ITEMINFO_NUMBER; ++i) {
        siLowestPrice[i] = kNoLowestPrice;
        siLowestValue[i] = -1;
    }
    for (SI32 i = 0; i < kBookSize; ++i) {
        const cltTradeOrder* o = pclOrderManager->GetOrder(ORDERMODE_SELL, i);
        // Orders with a nonzero uiFlag do not count towards the lowest price.
        if (o->siPrice == 0 || o->uiFlag != 0) continue;
        const SI32 ref = items->GetItemRef(o->clItem.siUnique);
        if (ref < 0 || ref >= MAX_ITEMINFO_NUMBER || o->siPrice >= siLowestPrice[ref]) continue;
        siLowestPrice[ref] = o->siPrice;
        // This is the amount of the one order that set the price, not a sum: with 3 at price 500
        // in slot 10 and 8 at 500 in slot 20, it stays 3.
        siLowestValue[ref] = o->siAmount;
    }
}

// Asks the book directly, so the answer does not wait for RefreshLowestPrices.
bool cltMarketManager::GetItemMarketPrice(SI32 itemUnique, SI64& price, SI32& count) {
    if (!pclOrderManager) return false;
    return pclOrderManager->GetLowestItemSell(itemUnique, &price, &count);
}

// When the list is full the order is dropped and bChanged is left alone.
bool cltMarketManager::AddShownOrder(const cltTradeOrder& order) {
    if (siOrderCount >= kMaxOrders) return false;
    clShownOrder[siOrderCount++] = order;
    bChanged = true;
    return true;
}

bool cltMarketManager::AddOrder(const UI8* order) {
    cltTradeOrder o;
    // Copying the bytes avoids any demand on the alignment of the message body; the caller must
    // supply at least kOrderSize bytes.
    std::memcpy(&o, order, sizeof o);
    return AddShownOrder(o);
}

cltNewMarketManager::cltNewMarketManager(cltCharManager* chars, SI32 programMode, SI32 rankType,
                                         const char* portrait)
    : cltStrManager(kMarketKindConstant, chars, rankType, portrait), siProgramMode(programMode) {}

void cltNewMarketManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(5652)); }

void cltNewMarketManager::OnOpenDlg(SI32 arg) {
    cltStrManager::OnOpenDlg(arg);
    ReportMarketOpened(pclCM);
}
