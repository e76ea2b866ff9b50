#pragma once
// Database-manager request 1820: an item posted to a person by the system, with its code and the
// sender's name. Zero-filled.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_POSTOFFICE_SENDITEM = 1820;

// The person, the item, the code and the sender's name, in that order.
struct sDBRequest_PostOfficeSendItem {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    cltItem clItem;
    SI32 siCode;
    char szSenderName[20];

    sDBRequest_PostOfficeSendItem() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_PostOfficeSendItem, 120);
static_assert(offsetof(sDBRequest_PostOfficeSendItem, siPersonID) == 8 &&
              offsetof(sDBRequest_PostOfficeSendItem, clItem) == 12 &&
              offsetof(sDBRequest_PostOfficeSendItem, siCode) == 96 &&
              offsetof(sDBRequest_PostOfficeSendItem, szSenderName) == 100);
