#pragma once
// The league's database requests: a fight's result (9066, answered by 9067 with the same fields)
// and a person's new grade (9076); and the prize notice to everyone (137). Zero-filled.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"

constexpr UI16 DBMSG_REQUEST_PVPLEAGUE_RESULT = 9066;
constexpr UI16 DBMSG_RESPONSE_PVPLEAGUE_RESULT = 9067;
constexpr UI16 DBMSG_REQUEST_PVPLEAGUE_GRADE = 9076;
constexpr UI16 GAMEMSG_RESPONSE_MAKE_RARENOTICE = 137;

constexpr SI32 PVPLEAGUE_RESULT_WIN = 1;
constexpr SI32 PVPLEAGUE_RESULT_LOSS = 2;
constexpr SI32 PVPLEAGUE_RESULT_DRAW = 3;

struct sDBRequest_PVPLeagueResult {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    SI32 siOpponentPersonID;
    SI32 siResult;
    platform::SYSTEMTIME clTime;

    sDBRequest_PVPLeagueResult() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_PVPLeagueResult, 36);
static_assert(offsetof(sDBRequest_PVPLeagueResult, siPersonID) == 8 &&
              offsetof(sDBRequest_PVPLeagueResult, siOpponentPersonID) == 12 &&
              offsetof(sDBRequest_PVPLeagueResult, siResult) == 16 && offsetof(sDBRequest_PVPLeagueResult, clTime) == 20);

struct sDBRequest_PVPLeagueGrade {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    SI32 siGrade;
    platform::SYSTEMTIME clTime;

    sDBRequest_PVPLeagueGrade() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_PVPLeagueGrade, 32);
static_assert(offsetof(sDBRequest_PVPLeagueGrade, siPersonID) == 8 && offsetof(sDBRequest_PVPLeagueGrade, siGrade) == 12 &&
              offsetof(sDBRequest_PVPLeagueGrade, clTime) == 16);

// 137: who received which prize, for everyone's notice.
struct cltItemGiveRecord {
    char szName[20];
    SI32 siPersonID;
    cltItem clItem;
    SI32 siReason;
    SI32 siValue;

    cltItemGiveRecord() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(cltItemGiveRecord, 116);
static_assert(offsetof(cltItemGiveRecord, siPersonID) == 20 && offsetof(cltItemGiveRecord, clItem) == 24 &&
              offsetof(cltItemGiveRecord, siReason) == 108 && offsetof(cltItemGiveRecord, siValue) == 112 &&
              kPacketHeaderSize + sizeof(cltItemGiveRecord) == 121);
