#pragma once
// Block 7200: the residents of the home village who are online (request 7206, answer 7207).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr SI32 kMaxResidentListEntries = 100;

// One entry of the answer 7207 (after its count and village).
struct sResidentInfo {
    SI32 siPersonId;
    char szName[20];
    SI32 siValueA;  // shown in column 1
    SI32 siValueB;  // shown in column 3
    sBytePair clRank;
    UI8 uiUnused[22];
};
VARDUN_WIRE_RECORD(sResidentInfo, 56);
static_assert(offsetof(sResidentInfo, szName) == 4 && offsetof(sResidentInfo, siValueA) == 24 &&
              offsetof(sResidentInfo, siValueB) == 28 && offsetof(sResidentInfo, clRank) == 32);
