#pragma once
// What the items ask of the market manager: an item's lowest offer and the number of offers. Until
// the manager is built the null object answers: the market data are not loaded.
#include "NLib/NDataTypes.h"

class cltMarketQueries {
public:
    virtual ~cltMarketQueries() = default;

    // The market's lowest offer for an item and the number of offers; false while the market data
    // are not loaded.
    virtual bool GetItemMarketPrice(SI32 itemUnique, SI64& price, SI32& count) = 0;

    // The neutral answers, while no market manager implements this.
    static cltMarketQueries& Null();
};

class cltNullMarketQueries final : public cltMarketQueries {
public:
    bool GetItemMarketPrice(SI32, SI64&, SI32&) override { return false; }
};
