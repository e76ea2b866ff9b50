#pragma once
// The cross-server market's wire records, shared with the game server and the world trade server:
// one order, its goods, the 1,500-order array and the person's own order.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

// The goods of one order and their total asking price in world money.
struct cltTradeServerItem {
    SI16 siUnique;  // 0: empty order
    SI16 siCount;
    SI16 siValue8;   // the item's 8-bit value, widened
    SI16 siValue16;  // the item's 16-bit value
    SI16 siRank;     // trade rank of an object item, 0..499
    UI8 uiPad[6];
    SI64 siPrice;
    UI8 uiRareGrade;
    UI8 uiValues[24];  // the item's four packed value words, then 8 zero bytes
    UI8 uiReserved[7];  // carried with the record, never read

    cltTradeServerItem() { Clear(); }
    void Clear() { ZeroRecord(this); }
    void Set(const cltTradeServerItem& other) { *this = other; }
};
VARDUN_WIRE_RECORD(cltTradeServerItem, 56);
static_assert(offsetof(cltTradeServerItem, siRank) == 8 && offsetof(cltTradeServerItem, siPrice) == 16 &&
              offsetof(cltTradeServerItem, uiRareGrade) == 24 && offsetof(cltTradeServerItem, uiValues) == 25 &&
              offsetof(cltTradeServerItem, uiReserved) == 49);

struct cltTradeServerOrder {
    char szAccountID[20];
    char szCharName[20];
    SI32 siPersonID;  // only this person may cancel the order
    SI16 siCountry;
    UI8 uiPad1[2];
    cltTradeServerItem clitem;
    SI32 siIndex;  // the order's slot on the trade server, 0..1,499
    char szNation[4];  // "jpn" or "eng"
    SI16 siServerNumber;
    UI8 uiPad2[6];

    cltTradeServerOrder() { ZeroRecord(this); }
    void Clear();
    // Copies every field; the padding stays as it is. (Plain copies stay byte copies so that the
    // record travels as it lies.)
    void Set(const cltTradeServerOrder& other);
    // The same order: texts compared as texts, the value words up to their first zero, every number
    // of the order and its goods (the padding and the reserved bytes are not compared).
    bool IsSame(const cltTradeServerOrder& other) const;
    // Price divided by count, a count below 1 counting as 1.
    SI64 GetUnitPrice() const { return clitem.siPrice / (clitem.siCount < 1 ? SI64{1} : SI64{clitem.siCount}); }
};
VARDUN_WIRE_RECORD(cltTradeServerOrder, 120);
static_assert(offsetof(cltTradeServerOrder, siPersonID) == 40 && offsetof(cltTradeServerOrder, siCountry) == 44 &&
              offsetof(cltTradeServerOrder, clitem) == 48 && offsetof(cltTradeServerOrder, siIndex) == 104 &&
              offsetof(cltTradeServerOrder, szNation) == 108 && offsetof(cltTradeServerOrder, siServerNumber) == 112);

// Ascending unit price, for std::sort.
inline bool TradeServerUnitPriceLess(const cltTradeServerOrder& a, const cltTradeServerOrder& b) {
    return a.GetUnitPrice() < b.GetUnitPrice();
}

class cltTradeServerOrderArray {
public:
    static constexpr SI32 kOrders = 1500;

    cltTradeServerOrderArray();
    // The order at position n; outside 0..1,499 the fault is reported and a scratch order, zeroed
    // again on every such call, is returned so that the caller goes on harmlessly.
    cltTradeServerOrder* Get(SI32 n);
    // The first order in position order carrying the index; null when none does.
    cltTradeServerOrder* FindByIndex(SI32 index);
    void ClearAll();
    // One page of the order list (50 orders, then the SI32 page number) into positions 50 x page
    // onward. False, and nothing written, for a body shorter than that or a page outside 0..29.
    bool StorePage(const UI8* body, UI32 size, SI32* page);

private:
    cltTradeServerOrder clOrder[kOrders];
    cltTradeServerOrder clScratch;
};

// The person's own order on the market.
#pragma pack(push, 1)
struct cltTradeServerSellInfo {
    SI64 siPrice;
    SI32 siIndex;
    SI16 siUnique;  // 0: no order
    SI16 siCount;
    SI16 siValue8;
    SI16 siValue16;
    SI16 siRank;
    UI8 uiRareGrade;
    UI8 uiValues[24];

    void Set(SI64 price, SI32 index, SI16 unique, SI16 count, SI16 value8, SI16 value16, SI16 rank, UI8 rareGrade,
             const UI8* values);
    void Clear() { ZeroRecord(this); }
};
#pragma pack(pop)
VARDUN_WIRE_RECORD(cltTradeServerSellInfo, 47);
static_assert(offsetof(cltTradeServerSellInfo, siIndex) == 8 && offsetof(cltTradeServerSellInfo, siUnique) == 12 &&
              offsetof(cltTradeServerSellInfo, uiRareGrade) == 22 && offsetof(cltTradeServerSellInfo, uiValues) == 23);

// One entry of the world-money exchange's offer table (wire form of the list answer).
struct sWorldMoneyOffer {
    SI64 siAmount;  // world money offered
    SI64 siPrice;   // per unit, in money
    SI32 siPersonID;  // the seller
    SI32 siReserved;  // the server's own value

    // Six words in the order amount low, amount high, price low, price high, seller, last.
    void Set(SI32 amountLow, SI32 amountHigh, SI32 priceLow, SI32 priceHigh, SI32 personId, SI32 last);
};
VARDUN_WIRE_RECORD(sWorldMoneyOffer, 24);
static_assert(offsetof(sWorldMoneyOffer, siPrice) == 8 && offsetof(sWorldMoneyOffer, siPersonID) == 16);
constexpr SI32 kWorldMoneyOfferCount = 500;
constexpr SI32 kTradeServerPageOrders = 50;
constexpr SI32 kWorldMoneyPageOffers = 50;
// One page of the offer list (50 offers, then the SI32 page number) into the 500-offer table at
// positions 50 x page onward. False, and nothing written, for a body shorter than that or a page
// outside 0..9.
bool StoreWorldMoneyOfferPage(sWorldMoneyOffer* table, const UI8* body, UI32 size, SI32* page);
