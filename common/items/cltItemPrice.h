#pragma once
// Learned item prices: every trade the server sees feeds a weighted moving average that may move
// only a few percent per sample.
#include "NLib/NDataTypes.h"

class cltItemManager;

constexpr SI32 MAX_ITEMINFO_NUMBER = 1500;  // item indexes 1..1,499; 0 is never used
constexpr SI32 MAX_ITEM_PRICE_WEIGHT = 10000;

struct cltItemPriceEntry {
    SI16 siUnique;
    SI16 siWeight;  // samples the average stands for, at most 10,000
    SI64 siPrice;   // the average truncated
    double fAverage;
    SI64 siAnnouncedPrice;  // the last price announced to the client (display only)
};

class cltItemPriceTable {
public:
    // Takes the unique of every item information the manager holds at this time.
    explicit cltItemPriceTable(cltItemManager* manager);

    // Null for a unique outside 0..29,999 or without an item index.
    cltItemPriceEntry* GetEntry(SI32 itemUnique);
    const cltItemPriceEntry* GetEntry(SI32 itemUnique) const;
    // Adds a sample (or forces the price); returns the entry's new weight, 0 for an unknown unique.
    // A negative count is refused: it could empty the divisor of the average.
    SI32 SetPrice(SI32 itemUnique, SI64 price, SI32 count, bool force);
    void SetAnnouncedPrice(SI32 itemUnique, SI64 price);
    SI64 FindAnnouncedPrice(SI32 itemUnique) const;

    cltItemManager* pclItemManager;
    cltItemPriceEntry clEntry[MAX_ITEMINFO_NUMBER];
};
