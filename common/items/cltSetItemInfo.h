#pragma once
// The set-item information the server form owns: a record count and the records, loaded from
// Item/Data/SetItemInfo.txt by the set-item loader.
#include "NLib/NDataTypes.h"

class cltSetItemInfo {
public:
    SI32 siCount = 0;
};
