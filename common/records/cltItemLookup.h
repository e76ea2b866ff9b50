#pragma once
// What the records ask of the item manager. The item manager implements it; the records reach it
// through the main object so that they do not depend on the items library.
#include "NLib/NDataTypes.h"

class cltItemLookup {
public:
    virtual ~cltItemLookup() = default;
    // True for a unique in 0..29,999 that the item manager has registered.
    virtual bool IsRegisteredItem(SI32 itemUnique) const = 0;
    // The scroll-function code of a registered item (its information's siUseValue4); 0 when none.
    virtual SI32 GetScrollFunction(SI32 itemUnique) const = 0;
};
