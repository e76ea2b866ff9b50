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

// ---- a person's event record and a friend made automatically ----
constexpr UI16 DBMSG_RESPONSE_VALENTINEEVENT = 9079;
constexpr UI16 DBMSG_RESPONSE_SETEVENTRECORD = 9081;
constexpr UI16 DBMSG_RESPONSE_SETEVENTBYTE = 9083;
constexpr UI16 DBMSG_RESPONSE_AUTOFRIEND = 9118;
constexpr UI16 GAMEMSG_RESPONSE_VALENTINEEVENT = 8179;
constexpr UI16 GAMEMSG_RESPONSE_SETEVENTRECORD = 8181;
constexpr UI16 GAMEMSG_RESPONSE_VALENTINEEVENT_OTHERDAY = 8183;
constexpr UI16 GAMEMSG_RESPONSE_SETEVENTBYTE = 8188;
constexpr UI16 DBMSG_REQUEST_AUTOFRIEND_ADD = 5504;

// 9079: the event record; it counts on the day of the month in the upper half of the value at 20.
struct sDBResponse_ValentineEvent {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    SI32 siRecord[5];
};
VARDUN_WIRE_RECORD(sDBResponse_ValentineEvent, 32);
static_assert(offsetof(sDBResponse_ValentineEvent, siRecord) == 12);

// 9081: the event record set.
struct sDBResponse_SetEventRecord {
    sPacketHeader clHeader;
    UI8 uiPad5[7];
    SI32 siPersonID;
    SI32 siRecord[5];
};
VARDUN_WIRE_RECORD(sDBResponse_SetEventRecord, 36);
static_assert(offsetof(sDBResponse_SetEventRecord, siPersonID) == 12);

// 8181: a person's event record to those around.
struct sMsgSetEventRecord {
    SI32 siCharUnique;
    SI32 siRecord[5];
};
VARDUN_WIRE_RECORD(sMsgSetEventRecord, 24);

// 9083: byte 2 of the event record.
struct sDBResponse_SetEventByte {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    UI8 uiPad12[4];
    UI8 uiByte;
    UI8 uiPad17[3];
};
VARDUN_WIRE_RECORD(sDBResponse_SetEventByte, 20);

// 9118: a friend made automatically.
struct sDBResponse_AutoFriend {
    sPacketHeader clHeader;
    UI8 uiPad5[11];
    SI32 siCharID;
    SI32 siValue;
    SI32 siOtherPersonID;
    char szOtherName[20];
    SI32 siFlag;
};
VARDUN_WIRE_RECORD(sDBResponse_AutoFriend, 52);
static_assert(offsetof(sDBResponse_AutoFriend, siCharID) == 16 && offsetof(sDBResponse_AutoFriend, szOtherName) == 28 &&
              offsetof(sDBResponse_AutoFriend, siFlag) == 48);

// 5504: both persons made friends.
struct sDBRequest_AutoFriendAdd {
    sPacketHeader clHeader;
    UI8 uiZero5;
    UI8 uiPad6[2];
    SI32 siOtherPersonID;
    SI32 siZero;
    char szOtherName[20];
    SI32 siPersonID;
    SI32 siCharID;
    char szName[20];

    sDBRequest_AutoFriendAdd() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_AUTOFRIEND_ADD;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_AutoFriendAdd, 64);
static_assert(offsetof(sDBRequest_AutoFriendAdd, szOtherName) == 16 && offsetof(sDBRequest_AutoFriendAdd, siPersonID) == 36 &&
              offsetof(sDBRequest_AutoFriendAdd, szName) == 44);
