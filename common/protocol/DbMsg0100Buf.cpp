/*
 * Builds the add-buff request; siValue1 to siValue4 stay zero, as does clItem when item is null.
 */
#include "common/protocol/DbMsg0100Buf.h"

sDBRequest_AddBuf::sDBRequest_AddBuf(SI32 personId, SI32 index, const stBuf& buf, const cltItem* item) {
    ZeroRecord(this);
    clHead = sDBRequest_Head(DBMSG_REQUEST_ADDBUF, sizeof *this);
    siPersonID = personId;
    siIndex = index;
    clBuf = buf;
    if (item) clItem = *item;
}
