#pragma once
// What the items and the server characters ask of the market manager: an item's lowest offer and the
// number of offers, and the item of a random offer of an item type. Until the manager is built the
// null object answers: the market data are not loaded, no offer.
#include "NLib/NDataTypes.h"

class cltMarketQueries {
public:
    virtual ~cltMarketQueries() = default;

    // The market's lowest offer for an item and the number of offers; false while the market data
    // are not loaded.
    virtual bool GetItemMarketPrice(SI32 itemUnique, SI64& price, SI32& count) = 0;
    // The item of a random offer of the item type (a few event items never); 0 when none.
    virtual SI32 RandomOrderItem(SI32 itemType) const = 0;

    // The neutral answers, while no market manager implements this.
    static cltMarketQueries& Null();
};

class cltNullMarketQueries final : public cltMarketQueries {
public:
    bool GetItemMarketPrice(SI32, SI64&, SI32&) override { return false; }
    SI32 RandomOrderItem(SI32) const override { return 0; }
};
