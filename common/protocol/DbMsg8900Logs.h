#pragma once
// Database-manager block 8900: results written to the log database.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "platform/SystemTime.h"

constexpr UI16 DBMSG_REQUEST_INSTANCEMAP_RESULT = 8930;

// 8930: the result of an instance. The kind value 1 sits after the header's padding byte so that
// the listed fields give the stated 40 bytes.
struct sDBRequest_InstanceMapResult {
    sPacketHeader clHeader;
    UI8 uiReserved5;
    SI16 siValue;  // 1
    SI32 siOwnerKey;
    SI32 siScore;
    UI8 uiServerValue;
    UI8 uiReserved17[3];
    SI32 siElapsed;  // ms
    platform::SYSTEMTIME clDate;

    void Init(SI32 ownerKey, SI32 score, SI32 serverValue, SI32 elapsed, const platform::SYSTEMTIME& date);
};
VARDUN_WIRE_RECORD(sDBRequest_InstanceMapResult, 40);
static_assert(offsetof(sDBRequest_InstanceMapResult, siValue) == 6 &&
              offsetof(sDBRequest_InstanceMapResult, siOwnerKey) == 8 &&
              offsetof(sDBRequest_InstanceMapResult, siScore) == 12 &&
              offsetof(sDBRequest_InstanceMapResult, uiServerValue) == 16 &&
              offsetof(sDBRequest_InstanceMapResult, siElapsed) == 20 &&
              offsetof(sDBRequest_InstanceMapResult, clDate) == 24);
