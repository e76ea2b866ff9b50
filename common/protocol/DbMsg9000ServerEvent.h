#pragma once
// The server event's database requests: the daily buff this server hands out (9031).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_SETDAILYBUF = 9031;
constexpr UI16 DBMSG_RESPONSE_SETDAILYBUF = 9032;

struct sDBRequest_SetDailyBuf {
    sPacketHeader clHeader;
    UI8 uiReserved5;
    SI16 siServerUnique;
    SI16 siBufType;  // 0 none, 1..5

    sDBRequest_SetDailyBuf(SI16 serverUnique, SI16 bufType) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_SETDAILYBUF;
        siServerUnique = serverUnique;
        siBufType = bufType;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetDailyBuf, 10);
static_assert(offsetof(sDBRequest_SetDailyBuf, siServerUnique) == 6 && offsetof(sDBRequest_SetDailyBuf, siBufType) == 8);
