#pragma once
// Trade orders of the markets and the stock exchange, and the order book that holds and matches them.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

constexpr SI16 TRADEORDER_KIND_STOCK = 1;
constexpr SI16 TRADEORDER_KIND_ITEM = 3;
constexpr SI32 ORDERMODE_SELL = 1;
constexpr SI32 ORDERMODE_BUY = 2;

// One order as it travels in messages and database requests.
struct cltTradeOrder {
    SI16 siIndex;  // the order's slot in the book
    SI16 siKind;
    SI32 siPersonID;  // 0: an empty order
    SI64 siPrice;     // an item order: the price of one item
    SI32 siAmount;    // shares or items left
    SI32 siDate;      // day count
    UI8 uiFlag;       // set: left out of the lowest-price searches (the market's refused purchase)
    UI8 uiPad24[3];   // not read: a flag test looks at the one byte only
    cltItem clItem;
    SI32 siVillageUnique;  // a share order's village
    UI8 uiFurther[4];

    void Clear() { *this = cltTradeOrder{}; }
    // The client's share order request: index, flag and item zero; the server fills the person.
    void SetStockOrder(SI32 person, SI64 price, SI32 amount, SI32 date, SI32 village) {
        Clear();
        siKind = TRADEORDER_KIND_STOCK;
        siPersonID = person;
        siPrice = price;
        siAmount = amount;
        siDate = date;
        siVillageUnique = village;
    }
};
static_assert(sizeof(cltTradeOrder) == 120);
static_assert(offsetof(cltTradeOrder, siPersonID) == 4 && offsetof(cltTradeOrder, siPrice) == 8);
static_assert(offsetof(cltTradeOrder, siAmount) == 16 && offsetof(cltTradeOrder, siDate) == 20);
static_assert(offsetof(cltTradeOrder, uiFlag) == 24 && sizeof(cltTradeOrder::uiFlag) == 1);
static_assert(offsetof(cltTradeOrder, uiPad24) == 25 && offsetof(cltTradeOrder, clItem) == 28);
static_assert(offsetof(cltTradeOrder, siVillageUnique) == 112 && offsetof(cltTradeOrder, uiFurther) == 116);
static_assert(std::is_trivially_copyable_v<cltTradeOrder>);

constexpr SI64 kNoSellPrice = 100000000;  // lowest-sell searches look only below this

class cltTradeOrderManager {
public:
    static constexpr SI32 kViewSize = 8;
    static constexpr SI32 kMyOrders = 8;
    struct sMyOrder {
        SI32 siKey;
        UI8 uiPad[4];
        cltTradeOrder clOrder;
    };

    explicit cltTradeOrderManager(SI32 capacity);
    virtual ~cltTradeOrderManager() = default;

    SI32 GetCapacity() const { return siCapacity; }
    // Mode 1 writes the sells, any other mode the buys; a price of 0 clears the slot.
    bool SetOrder(SI32 orderMode, const cltTradeOrder* order);
    // Prices, amounts and dates may be changed in place; an order of another item or village goes
    // through SetOrder, which keeps the book's index by item.
    cltTradeOrder* GetOrder(SI32 orderMode, SI32 index);
    const cltTradeOrder* GetOrder(SI32 orderMode, SI32 index) const;
    void DeleteOrdersOf(SI32 personId);

    bool GetLowestSell(SI32 village, SI64* price, SI32* amount) const;
    bool GetHighestBuy(SI32 village, SI64* price, SI32* amount) const;
    bool GetLowestItemSell(SI32 itemUnique, SI64* price, SI32* amount) const;
    SI32 CountOrders(SI32 orderMode) const;

    static bool IsSameKind(const cltTradeOrder* a, const cltTradeOrder* b);
    static bool IsSameOrder(const cltTradeOrder* a, const cltTradeOrder* b);

    // The best counter-order of the same kind by another person; null when none.
    const cltTradeOrder* FindMatch(SI32 orderMode, const cltTradeOrder* order) const;
    // The eight cheapest sells ascending and the eight dearest buys descending (empty orders pad the
    // lists), with the average prices of all sells and all buys of the order's kind.
    void GetPriceView(const cltTradeOrder* order, cltTradeOrder* sells, cltTradeOrder* buys, SI64* sellAverage,
                      SI64* buyAverage) const;

    // The player's own orders: false when all eight are used.
    bool SetMyOrder(SI32 key, const cltTradeOrder* order);
    const sMyOrder& GetMyOrder(SI32 i) const { return clMyOrder[i]; }

private:
    cltTradeOrder* Slots(SI32 orderMode) { return orderMode == ORDERMODE_SELL ? pclSell.get() : pclBuy.get(); }
    const cltTradeOrder* Slots(SI32 orderMode) const {
        return orderMode == ORDERMODE_SELL ? pclSell.get() : pclBuy.get();
    }

    // The slots of each item (or share village), ascending, so the searches look only at orders
    // that can be of the same kind; a slot changed in place stays listed under its old key until
    // SetOrder, and every listed slot is checked against its live order.
    struct sKindIndex {
        std::unordered_map<SI64, std::vector<SI32>> clSlots;
        std::vector<SI64> clKeyOf;  // kNoKey: not listed
    };
    static constexpr SI64 kNoKey = INT64_MIN;
    static bool IsIndexedKind(SI16 kind) { return kind == TRADEORDER_KIND_STOCK || kind == TRADEORDER_KIND_ITEM; }
    static SI64 KindKey(const cltTradeOrder& o);
    sKindIndex& Index(SI32 orderMode) { return orderMode == ORDERMODE_SELL ? clSellIndex : clBuyIndex; }
    const std::vector<SI32>* Listed(bool sellSide, const cltTradeOrder& order) const;
    void Relist(SI32 orderMode, SI32 index);

    SI32 siCapacity;
    std::unique_ptr<cltTradeOrder[]> pclSell;
    std::unique_ptr<cltTradeOrder[]> pclBuy;
    sKindIndex clSellIndex, clBuyIndex;
    sMyOrder clMyOrder[kMyOrders] = {};
};
static_assert(sizeof(cltTradeOrderManager::sMyOrder) == 128);
