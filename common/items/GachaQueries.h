#pragma once
// What the items ask of the gacha manager: whether an item is in its list of rare items. Until the
// manager is built the null object answers: none is.
#include "NLib/NDataTypes.h"

class cltGachaQueries {
public:
    virtual ~cltGachaQueries() = default;

    // Whether the unique is in the gacha's list of rare items.
    virtual bool IsRareItem(SI32 itemUnique) = 0;

    // The neutral answers, while no gacha manager implements this.
    static cltGachaQueries& Null();
};

class cltNullGachaQueries final : public cltGachaQueries {
public:
    bool IsRareItem(SI32) override { return false; }
};
