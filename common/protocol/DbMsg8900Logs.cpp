/*
 * Fills a whole instance result record, header included, in one call.
 */
#include "common/protocol/DbMsg8900Logs.h"

void sDBRequest_InstanceMapResult::Init(SI32 ownerKey, SI32 score, SI32 serverValue, SI32 elapsed,
                                        const platform::SYSTEMTIME& date) {
    // Comes first, since it would wipe any field already set.
    ZeroRecord(this);
    clHeader.uiSize = sizeof *this;
    clHeader.uiType = DBMSG_REQUEST_INSTANCEMAP_RESULT;
    siValue = 1;
    siOwnerKey = ownerKey;
    siScore = score;
    // Keeps only the low eight bits: 256 is stored as 0.
    uiServerValue = static_cast<UI8>(serverValue);
    siElapsed = elapsed;
    clDate = date;
}
