#pragma once
// Where the item rules store an item's learned price: the game server's main object sends it to the
// database manager and sets the slot; elsewhere (the client, tests) the null object stores nothing.
#include "NLib/NDataTypes.h"

class cltItemPriceStore {
public:
    virtual ~cltItemPriceStore() = default;

    // An item's learned price, its average and weight, under its name.
    virtual void StoreItemPrice(SI32 itemUnique, SI64 price, double average, SI32 weight, const char* name) = 0;

    // The neutral answers, while no server implements this.
    static cltItemPriceStore& Null();
};

class cltNullItemPriceStore final : public cltItemPriceStore {
public:
    void StoreItemPrice(SI32, SI64, double, SI32, const char*) override {}
};
