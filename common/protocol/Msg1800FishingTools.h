#pragma once
// Block 1800's fishing-start answer as the client reads it: the bait, then ten tool entries of an item
// and its inventory slot. Bodies are copied in, never cast.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

// 1808: SI32 bait item unique at 0, then the entries.
constexpr UI32 kFishingStartToolsAt = 4;
constexpr SI32 kFishingStartTools = 10;

struct sFishingToolEntry {
    cltItem clItem;
    SI16 siSlot;
    UI8 uiSpare[2];
};
VARDUN_WIRE_RECORD(sFishingToolEntry, 88);
static_assert(offsetof(sFishingToolEntry, siSlot) == 84);
