#pragma once
// Item types as the item manager registers them: number, attribute words, code and name.
#include "NLib/NDataTypes.h"
#include "common/records/ItemTypeNumbers.h"

class cltItemType {
public:
    cltItemType(SI32 itemType, SI64 atb, SI64 equipAtb, const char* code, const char* name);

    bool IsAtb(SI64 mask) const { return (siatb & mask) != 0; }
    bool IsEquipAtb(SI64 mask) const { return (siEquipAtb & mask) != 0; }
    const char* GetName() const { return szName; }
    const char* GetCode() const { return szCode; }

    SI32 siItemType;
    SI64 siatb;
    SI64 siEquipAtb;
    char szName[128];
    char szCode[128];
};
