#pragma once
// The league's database requests: a fight's result (9066, answered by 9067 with the same fields)
// and a person's new grade (9076); and the prize notice to everyone (137). Zero-filled.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"
#include "common/protocol/SharedTypes.h"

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

// ---- the league's answers and the messages they send ----
constexpr UI16 DBMSG_RESPONSE_PVPLEAGUEINFO = 9069;
constexpr UI16 DBMSG_RESPONSE_PVPLEAGUEPAGE = 9071;
constexpr UI16 DBMSG_RESPONSE_PVPLEAGUEGRADE = 9077;
constexpr size_t kPVPLeagueRecordSize = 40;
constexpr size_t kPVPLeaguePageEntrySize = 36;

// 9067 carries 9066's fields back.
using sDBResponse_PVPLeagueResult = sDBRequest_PVPLeagueResult;

// 9069: a person's league record (the server character's 40 bytes).
struct sDBResponse_PVPLeagueInfo {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    UI8 uiRecord[kPVPLeagueRecordSize];
};
VARDUN_WIRE_RECORD(sDBResponse_PVPLeagueInfo, 52);

// 9071: the league page of the client's dialog.
struct sDBResponse_PVPLeaguePage {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;  // 0: not checked
    SI32 siCharID;
    SI32 siValue[4];  // wins, losses, draws, group
    UI8 uiTop[5][kPVPLeaguePageEntrySize];
    UI8 uiList[10][kPVPLeaguePageEntrySize];
};
VARDUN_WIRE_RECORD(sDBResponse_PVPLeaguePage, 572);
static_assert(offsetof(sDBResponse_PVPLeaguePage, uiTop) == 32 && offsetof(sDBResponse_PVPLeaguePage, uiList) == 212);

struct cltGameMsgResponse_PVPLeaguePage {
    SI32 siValue[4];
    UI8 uiTop[5][kPVPLeaguePageEntrySize];
    UI8 uiList[10][kPVPLeaguePageEntrySize];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_PVPLeaguePage, 556);

// 9077: a new grade and its time.
struct sDBResponse_PVPLeagueGrade {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    UI16 uiGrade;
    UI8 uiPad14[2];
    platform::SYSTEMTIME clTime;
};
VARDUN_WIRE_RECORD(sDBResponse_PVPLeagueGrade, 32);
static_assert(offsetof(sDBResponse_PVPLeagueGrade, uiGrade) == 12 && offsetof(sDBResponse_PVPLeagueGrade, clTime) == 16);

// ---- the league requests of a player ----
constexpr UI16 DBMSG_REQUEST_PVPLEAGUE_INFO = 9070;

// 9070: a person's league record, for the requester's character.
struct sDBRequest_PVPLeagueInfo {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    SI32 siCharID;

    sDBRequest_PVPLeagueInfo() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_PVPLeagueInfo, 16);
static_assert(offsetof(sDBRequest_PVPLeagueInfo, siCharID) == 12);

// 9076 for a person's first reservation: its record made at the starting grade (the grade record's
// bytes).
using sDBRequest_PVPLeagueCreate = sDBRequest_PVPLeagueGrade;
constexpr SI32 PVPLEAGUE_START_GRADE = 20;
