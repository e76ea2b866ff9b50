#pragma once
// The trade merchants: up to ten NPCs that each buy one kind of item for money out of their own
// purse, looked up by the merchant's character kind. The records are set by the database manager's
// answers; the day step that asks for them is the merchant requests' own.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

struct cltTradeMerchantNPC {
    UI8 uiSet;  // 1 once the database confirmed the merchant
    UI8 uiPad[3];
    SI32 siKind;
    SI32 siItemUnique;
    UI8 uiPad2[4];
    SI64 siPrice;  // for one item
    SI64 siPurse;
    SI64 siTaxRate;
};
VARDUN_WIRE_RECORD(cltTradeMerchantNPC, 40);
static_assert(offsetof(cltTradeMerchantNPC, siKind) == 4 && offsetof(cltTradeMerchantNPC, siPrice) == 16 &&
              offsetof(cltTradeMerchantNPC, siPurse) == 24 && offsetof(cltTradeMerchantNPC, siTaxRate) == 32);

class cltTradeMerchantNPCMgr {
public:
    static constexpr SI32 kMerchants = 10;
    // The first record of the kind; null for a kind of 0 or less or one no record holds.
    cltTradeMerchantNPC* FindByKind(SI32 kind) {
        if (kind <= 0) return nullptr;
        for (cltTradeMerchantNPC& m : clMerchant)
            if (m.siKind == kind) return &m;
        return nullptr;
    }
    cltTradeMerchantNPC clMerchant[kMerchants] = {};
    // The day (a day count) the day step last asked for new terms; 0 before its first step.
    SI32 siTermsDay = 0;
};
