#pragma once
// What the records ask of the item manager. The item manager implements it; the records reach it
// through the main object so that they do not depend on the items library. The calls past the first
// two answer as for an item that does not exist unless the implementation says otherwise.
#include "NLib/NDataTypes.h"

class cltItemLookup {
public:
    virtual ~cltItemLookup() = default;
    // True for a unique in 0..29,999 that the item manager has registered.
    virtual bool IsRegisteredItem(SI32 itemUnique) const = 0;
    // The scroll-function code of a registered item (its information's siUseValue4); 0 when none.
    virtual SI32 GetScrollFunction(SI32 itemUnique) const = 0;

    // The item's name; null for a unique not above 0 or without information.
    virtual const char* GetName(SI32 /*itemUnique*/) const { return nullptr; }
    // The item's type number (ITEMTYPE_); 0 without information.
    virtual SI32 GetItemType(SI32 /*itemUnique*/) const { return 0; }
    // The attribute word (ITEMATB_) of the item's type; 0 without information.
    virtual SI64 GetItemAtb(SI32 /*itemUnique*/) const { return 0; }
    // Whether the item has its information.
    virtual bool HasItemInfo(SI32 /*itemUnique*/) const { return false; }
    // The item's learned price; 0 when it has no price entry.
    virtual SI64 GetItemPriceValue(SI32 /*itemUnique*/) const { return 0; }
    // What an NPC pays for the items of a type, at most `capacity`; false (count 0) when none.
    virtual bool GetNPCSellList(SI32 /*type*/, SI32* /*uniques*/, SI64* /*prices*/, SI32* count,
                                SI32 /*capacity*/) const {
        if (count) *count = 0;
        return false;
    }
    // The (doll) item whose information names the kind; 0 when none does.
    virtual SI32 GetUniqueForKind(SI32 /*kind*/) const { return 0; }
    // The NPC price rate in percent; 0 until first computed.
    virtual SI32 GetNPCPriceRate() const { return 0; }
};
