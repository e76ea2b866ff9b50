#pragma once
// Database-manager block 100: a buff given to a person, kept in one of its buff slots, with the item
// that gave it (zero when none).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_ADDBUF = 105;

// 105: the person, the slot, the buff, two values, the item and two more values.
struct sDBRequest_AddBuf {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siIndex;
    stBuf clBuf;
    SI16 siValue1;
    SI16 siValue2;
    cltItem clItem;
    UI8 uiPad[4];  // the stated 128 bytes put the last two values at 120 and 124
    SI32 siValue3;
    SI32 siValue4;

    sDBRequest_AddBuf(SI32 personId, SI32 index, const stBuf& buf, const cltItem* item = nullptr);
};
VARDUN_WIRE_RECORD(sDBRequest_AddBuf, 128);
static_assert(offsetof(sDBRequest_AddBuf, siPersonID) == 8 && offsetof(sDBRequest_AddBuf, siIndex) == 12 &&
              offsetof(sDBRequest_AddBuf, clBuf) == 16 && offsetof(sDBRequest_AddBuf, siValue1) == 28 &&
              offsetof(sDBRequest_AddBuf, siValue2) == 30 && offsetof(sDBRequest_AddBuf, clItem) == 32 &&
              offsetof(sDBRequest_AddBuf, siValue3) == 120 && offsetof(sDBRequest_AddBuf, siValue4) == 124);
