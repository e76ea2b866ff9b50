/*
 * Keeps sell and buy orders in two arrays of fixed size and answers price and match queries on
 * them. SetOrder writes a slot and then has Relist file the slot number under a key made of the
 * order's kind and subject. FindMatch and GetPriceView read that index for the indexed kinds and
 * scan every slot for the others, while the lowest and highest price queries always scan. The
 * index can still list a slot that has been emptied, so its readers skip slots with person 0.
 * SetMyOrder works on a separate list that is not tied to the slots.
 */
#include "common/systems/cltTradeOrder.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"

// A negative capacity becomes 0. The arrays are sized from siCapacity and not from the argument,
// so siCapacity has to be initialized before them. The trailing parentheses value-initialize the
// slots.
cltTradeOrderManager::cltTradeOrderManager(SI32 capacity)
    : siCapacity(capacity > 0 ? capacity : 0),
      pclSell(new cltTradeOrder[static_cast<size_t>(siCapacity)]()),
      pclBuy(new cltTradeOrder[static_cast<size_t>(siCapacity)]()) {
    clSellIndex.clKeyOf.assign(static_cast<size_t>(siCapacity), kNoKey);
    clBuyIndex.clKeyOf.assign(static_cast<size_t>(siCapacity), kNoKey);
}

// The kind fills the upper 32 bits and the village or item unique the lower: kind 2 with unique 5
// gives 2 * 4294967296 + 5 = 8589934597. The cast to UI32 keeps a negative unique from spreading
// its sign over the kind.
SI64 cltTradeOrderManager::KindKey(const cltTradeOrder& o) {
    const SI32 what = o.siKind == TRADEORDER_KIND_STOCK ? o.siVillageUnique : o.clItem.siUnique;
    return (static_cast<SI64>(o.siKind) << 32) | static_cast<UI32>(what);
}

// Brings the index in line with a slot that has just been written. The old order is already gone
// by then, so clKeyOf remembers the key the slot was filed under; without it the old entry could
// not be found.
void cltTradeOrderManager::Relist(SI32 orderMode, SI32 index) {
    sKindIndex& idx = Index(orderMode);
    SI64& key = idx.clKeyOf[static_cast<size_t>(index)];
    if (key != kNoKey) {
        auto it = idx.clSlots.find(key);
        if (it != idx.clSlots.end()) {
            std::vector<SI32>& v = it->second;
            auto at = std::lower_bound(v.begin(), v.end(), index);
            if (at != v.end() && *at == index) v.erase(at);
            // The list is erased last because v refers into it. Dropping empty lists lets Listed
            // answer null for a kind without orders.
            if (v.empty()) idx.clSlots.erase(it);
        }
        key = kNoKey;
    }
    const cltTradeOrder& o = Slots(orderMode)[index];
    if (o.siPrice == 0 || !IsIndexedKind(o.siKind)) return;
    key = KindKey(o);
    std::vector<SI32>& v = idx.clSlots[key];
    // Inserting at the lower bound keeps the slot numbers ascending, which the binary search above
    // needs and which makes an indexed walk visit slots in the same order as a full scan.
    v.insert(std::lower_bound(v.begin(), v.end(), index), index);
}

// The key holds only the unique of an item, so the list is a first selection and callers still
// apply IsSameKind to each entry.
const std::vector<SI32>* cltTradeOrderManager::Listed(bool sellSide, const cltTradeOrder& order) const {
    const sKindIndex& idx = sellSide ? clSellIndex : clBuyIndex;
    auto it = idx.clSlots.find(KindKey(order));
    return it == idx.clSlots.end() ? nullptr : &it->second;
}

// The order names its own slot through siIndex, and a price of 0 empties that slot. A stock order
// with an amount but no village is refused and reported. False means that nothing was written.
bool cltTradeOrderManager::SetOrder(SI32 orderMode, const cltTradeOrder* order) {
    if (!order) return false;
    if (order->siKind == TRADEORDER_KIND_STOCK && order->siAmount != 0 && order->siVillageUnique == 0) {
        ReportError(GetTxtFromMgr(422), "%s", GetTxtFromMgr(1681));
        return false;
    }
    cltTradeOrder* slots = Slots(orderMode);
    const SI32 index = order->siIndex;
    if (index >= 0 && index < siCapacity && slots) {
        if (order->siPrice != 0)
            slots[index] = *order;
        else
            slots[index].Clear();
        // Must follow the write, since Relist reads the new order from the slot. Every mode other
        // than sell is filed as buy.
        Relist(orderMode == ORDERMODE_SELL ? ORDERMODE_SELL : ORDERMODE_BUY, index);
        return true;
    }
    // the error log is the server's
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER) {
        const bool outside = index < 0 || index >= siCapacity;
        // The first number is 0 for an index outside the slots and 1 otherwise. Only the low 32
        // bits of the price are logged: 5,000,000,000 appears as 705032704.
        LogErrorLine("SetOrder():%d ordermode:%d index:%d type:%d villageunique:%d price:%d", outside ? 0 : 1,
                     orderMode, index, order->siKind, order->siVillageUnique,
                     static_cast<SI32>(order->siPrice & 0xffffffff));
    }
    return false;
}

// Null for an index outside the slots; an empty slot is still returned. Writing through the
// pointer does not update the kind index, so changes of price, kind, village or item belong in
// SetOrder.
cltTradeOrder* cltTradeOrderManager::GetOrder(SI32 orderMode, SI32 index) {
    if (index < 0 || index >= siCapacity) return nullptr;
    return &Slots(orderMode)[index];
}
const cltTradeOrder* cltTradeOrderManager::GetOrder(SI32 orderMode, SI32 index) const {
    if (index < 0 || index >= siCapacity) return nullptr;
    return &Slots(orderMode)[index];
}

// The slots are emptied without a Relist. Their numbers stay in the index until the slot is next
// set, when clKeyOf leads Relist to the old entry; until then FindMatch and GetPriceView skip them
// by their person of 0.
void cltTradeOrderManager::DeleteOrdersOf(SI32 personId) {
    for (SI32 i = 0; i < siCapacity; ++i) {
        if (pclSell[i].siPersonID == personId) pclSell[i].Clear();
        if (pclBuy[i].siPersonID == personId) pclBuy[i].Clear();
    }
}

namespace {
bool Answer(const cltTradeOrder* best, SI64* price, SI32* amount) {
    // On false the outputs keep their old values, so a caller must test the result before reading
    // them. Either output may be null.
    if (!best || best->siAmount <= 0) return false;
    if (price) *price = best->siPrice;
    if (amount) *amount = best->siAmount;
    return true;
}
}  // namespace

bool cltTradeOrderManager::GetLowestSell(SI32 village, SI64* price, SI32* amount) const {
    const cltTradeOrder* best = nullptr;
    SI64 lowest = kNoSellPrice;
    for (SI32 i = 0; i < siCapacity; ++i) {
        const cltTradeOrder& o = pclSell[i];
        // The strict comparison lets the lowest slot win among equal prices, and an order at or
        // above kNoSellPrice is never chosen.
        if (o.siVillageUnique != village || o.siPrice >= lowest) continue;
        lowest = o.siPrice;
        best = &o;
    }
    return Answer(best, price, amount);
}

bool cltTradeOrderManager::GetHighestBuy(SI32 village, SI64* price, SI32* amount) const {
    const cltTradeOrder* best = nullptr;
    // Starting at 0 with a strict comparison keeps slots with a price of 0 from being chosen.
    SI64 highest = 0;
    for (SI32 i = 0; i < siCapacity; ++i) {
        const cltTradeOrder& o = pclBuy[i];
        if (o.siVillageUnique != village || o.siPrice <= highest) continue;
        highest = o.siPrice;
        best = &o;
    }
    return Answer(best, price, amount);
}

bool cltTradeOrderManager::GetLowestItemSell(SI32 itemUnique, SI64* price, SI32* amount) const {
    const cltTradeOrder* best = nullptr;
    SI64 lowest = kNoSellPrice;
    for (SI32 i = 0; i < siCapacity; ++i) {
        const cltTradeOrder& o = pclSell[i];
        // Compares only the item's unique, not the whole item as IsSameKind does, and passes over
        // orders whose uiFlag is set.
        if (o.clItem.siUnique != itemUnique || o.uiFlag != 0 || o.siPrice >= lowest) continue;
        lowest = o.siPrice;
        best = &o;
    }
    return Answer(best, price, amount);
}

SI32 cltTradeOrderManager::CountOrders(SI32 orderMode) const {
    const cltTradeOrder* slots = Slots(orderMode);
    SI32 n = 0;
    for (SI32 i = 0; i < siCapacity; ++i)
        if (slots[i].siPersonID != 0) ++n;
    return n;
}

// Stock orders match by village and item orders by the item itself. Any other kind is reported as
// an error, so callers that walk the slots must skip empty ones first.
bool cltTradeOrderManager::IsSameKind(const cltTradeOrder* a, const cltTradeOrder* b) {
    if (!a || !b || a->siKind != b->siKind) return false;
    switch (a->siKind) {
    case TRADEORDER_KIND_STOCK: return a->siVillageUnique == b->siVillageUnique;
    case TRADEORDER_KIND_ITEM: return a->clItem.IsSame(&b->clItem, true);
    default: ReportError("cltTradeOrderManager::IsSameKind()", "fd98yj:%d", a->siKind); return false;
    }
}

// Compares person, price, amount and subject but not siIndex, so the same order in two different
// slots counts as equal.
bool cltTradeOrderManager::IsSameOrder(const cltTradeOrder* a, const cltTradeOrder* b) {
    if (!a || !b) return false;
    if (a->siPersonID != b->siPersonID || a->siPrice != b->siPrice || a->siAmount != b->siAmount) return false;
    if (a->siKind != b->siKind) return false;
    switch (a->siKind) {
    case TRADEORDER_KIND_STOCK: return a->siVillageUnique == b->siVillageUnique;
    case TRADEORDER_KIND_ITEM: return a->clItem.IsSame(&b->clItem, true);
    default: ReportError("fd93", "fd983:%d", a->siKind); return false;
    }
}

// Searches the opposite side for the best price of another person: the highest buy at or above a
// sell price, the lowest sell at or below a buy price. Equal prices replace the earlier find, so
// the highest slot wins. A sell at 100 against buys of 90, 120 and 120 returns the second 120. The
// amount is not compared, and null means no match.
const cltTradeOrder* cltTradeOrderManager::FindMatch(SI32 orderMode, const cltTradeOrder* order) const {
    if (!order) return nullptr;
    const bool sell = orderMode == ORDERMODE_SELL;
    const cltTradeOrder* other = sell ? pclBuy.get() : pclSell.get();
    const cltTradeOrder* best = nullptr;
    auto consider = [&](const cltTradeOrder& o) {
        // empty slots hold kind 0, which the kind test would report
        if (o.siPersonID == 0 || o.siPersonID == order->siPersonID || o.siKind != order->siKind) return;
        if (sell ? o.siPrice < order->siPrice : o.siPrice > order->siPrice) return;
        if (best && (sell ? o.siPrice < best->siPrice : o.siPrice > best->siPrice)) return;
        if (!IsSameKind(&o, order)) return;
        best = &o;
    };
    if (IsIndexedKind(order->siKind)) {
        if (const std::vector<SI32>* listed = Listed(!sell, *order))
            for (SI32 i : *listed) consider(other[i]);
    } else {
        for (SI32 i = 0; i < siCapacity; ++i) consider(other[i]);
    }
    return best;
}

namespace {
// Inserts before the first entry the order beats; the last entry drops out.
void InsertRanked(cltTradeOrder* list, const cltTradeOrder& o, bool ascending) {
    // The list stays sorted with its free entries at the end, so the first free entry also ends
    // the search. An equal price does not beat an entry, so earlier slots stay ahead. With 100 and
    // 120 in an ascending list, 110 goes to position 1 and 120 moves to 2. For the last position
    // the move covers zero entries.
    for (SI32 i = 0; i < cltTradeOrderManager::kViewSize; ++i) {
        const bool beats = list[i].siPersonID == 0 || (ascending ? o.siPrice < list[i].siPrice : o.siPrice > list[i].siPrice);
        if (!beats) continue;
        std::memmove(static_cast<void*>(&list[i + 1]), &list[i],
                     sizeof(cltTradeOrder) * static_cast<size_t>(cltTradeOrderManager::kViewSize - 1 - i));
        list[i] = o;
        return;
    }
}
}  // namespace

// Each list must have room for kViewSize entries; lists and averages may be null. Without an order
// the lists come back empty and the averages are 0.
void cltTradeOrderManager::GetPriceView(const cltTradeOrder* order, cltTradeOrder* sells, cltTradeOrder* buys,
                                        SI64* sellAverage, SI64* buyAverage) const {
    for (SI32 i = 0; i < kViewSize; ++i) {
        if (sells) sells[i].Clear();
        if (buys) buys[i].Clear();
    }
    SI64 sums[2] = {};
    SI64 counts[2] = {};
    if (order) {
        for (SI32 mode = 0; mode < 2; ++mode) {
            const cltTradeOrder* slots = mode == 0 ? pclSell.get() : pclBuy.get();
            cltTradeOrder* list = mode == 0 ? sells : buys;
            auto consider = [&](const cltTradeOrder& o) {
                if (o.siPersonID == 0 || o.siKind != order->siKind || !IsSameKind(&o, order)) return;
                // The averages cover every matching order, not just those that fit in the list,
                // and count each order once whatever its amount. The division drops the remainder:
                // prices 100 and 101 give 201 / 2 = 100.
                sums[mode] += o.siPrice;
                ++counts[mode];
                if (list) InsertRanked(list, o, mode == 0);
            };
            if (IsIndexedKind(order->siKind)) {
                if (const std::vector<SI32>* listed = Listed(mode == 0, *order))
                    for (SI32 i : *listed) consider(slots[i]);
            } else {
                for (SI32 i = 0; i < siCapacity; ++i) consider(slots[i]);
            }
        }
    }
    if (sellAverage) *sellAverage = counts[0] ? sums[0] / counts[0] : 0;
    if (buyAverage) *buyAverage = counts[1] ? sums[1] / counts[1] : 0;
}

// An entry is identified by the key together with the order's siIndex. The first loop updates it,
// or frees it when the amount is 0 or less; only if none is found does the second loop take the
// first free entry. Searching for a free entry first would leave the same order listed twice.
// False means a null order or a full list.
bool cltTradeOrderManager::SetMyOrder(SI32 key, const cltTradeOrder* order) {
    if (!order) return false;
    for (sMyOrder& e : clMyOrder) {
        if (e.clOrder.siPersonID == 0 || e.siKey != key || e.clOrder.siIndex != order->siIndex) continue;
        if (order->siAmount <= 0)
            e = sMyOrder{};
        else
            e.clOrder = *order;
        return true;
    }
    for (sMyOrder& e : clMyOrder) {
        if (e.clOrder.siPersonID != 0) continue;
        e.siKey = key;
        e.clOrder = *order;
        return true;
    }
    return false;
}
