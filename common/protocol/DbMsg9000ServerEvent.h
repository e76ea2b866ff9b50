#pragma once
// The server event's database records: the daily buff this server hands out (9031) and its answers,
// the rankings, the village marks, a person's event record, mute and elixir, and a friend made
// automatically.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/records/ElixirInfo.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"
#include "common/protocol/SharedTypes.h"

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
        clHeader.uiType = DBMSG_REQUEST_FRIENDADD;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_AutoFriendAdd, 64);
static_assert(offsetof(sDBRequest_AutoFriendAdd, szOtherName) == 16 && offsetof(sDBRequest_AutoFriendAdd, siPersonID) == 36 &&
              offsetof(sDBRequest_AutoFriendAdd, szName) == 44);

// 9018 / 9020: the person's chat options as the database holds them (an SI32 and an SI16, the
// six option bytes); 9018 counts only with a nonzero result.
constexpr UI16 DBMSG_RESPONSE_SETVALUEPAIR = 9018;
constexpr UI16 DBMSG_RESPONSE_GETVALUEPAIR = 9020;
constexpr UI32 kValuePairBytes = 6;
struct sDBResponse_ValuePair {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siCharID;
    UI8 uiPad16[4];
    UI8 uiPair[kValuePairBytes];
    UI8 uiPad26[2];
};
VARDUN_WIRE_RECORD(sDBResponse_ValuePair, 28);
static_assert(offsetof(sDBResponse_ValuePair, siCharID) == 12 && offsetof(sDBResponse_ValuePair, uiPair) == 20);

// ---- the server event's answers, the village mark, the mute and the elixir ----

constexpr UI16 DBMSG_RESPONSE_SETVILLAGEMARK2 = 5874;
constexpr UI16 DBMSG_RESPONSE_SERVEREVENTRANK = 9022;
constexpr UI16 DBMSG_RESPONSE_SERVEREVENT_9024 = 9024;
constexpr UI16 DBMSG_RESPONSE_SERVEREVENT_9026 = 9026;
constexpr UI16 DBMSG_RESPONSE_SERVEREVENT_9028 = 9028;
constexpr UI16 DBMSG_RESPONSE_SERVEREVENT_9034 = 9034;
constexpr UI16 DBMSG_RESPONSE_SETCHARVALUES = 9039;
constexpr UI16 DBMSG_RESPONSE_SETCHARFLAG = 9061;
constexpr UI16 DBMSG_RESPONSE_SETCHARFLAG2 = 9063;
constexpr UI16 DBMSG_RESPONSE_CLEARCHARFLAGS = 9065;
constexpr UI16 DBMSG_RESPONSE_SETMUTE = 9073;
constexpr UI16 DBMSG_RESPONSE_GETMUTE = 9075;
constexpr UI16 DBMSG_RESPONSE_USEELIXIR = 9085;
constexpr UI16 DBMSG_RESPONSE_SETELIXIR = 9087;
constexpr SI32 kVillageMarkVillages = 5;
// 8101 as the server sends it: the rank record, the buff type and six bytes.
constexpr UI32 kServerEventRankBody = 536;

// 5874: the marked villages (state 0 clears every mark).
struct sDBResponse_SetVillageMark2 {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    UI8 uiPad12[4];
    SI32 siState;
    SI32 siVillage[kVillageMarkVillages];
};
VARDUN_WIRE_RECORD(sDBResponse_SetVillageMark2, 40);
static_assert(offsetof(sDBResponse_SetVillageMark2, siState) == 16 && offsetof(sDBResponse_SetVillageMark2, siVillage) == 20);

// 9022: the server event's rankings (1 the day's result, 2 an interim one).
struct sDBResponse_ServerEventRank {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI16 siKind;
    UI8 uiPad14[2];
    sServerEventServerEntry clServerRank[SERVEREVENT_SERVER_ENTRIES];
    sServerEventServerEntry clServerDailyRank[SERVEREVENT_SERVER_ENTRIES];
    sServerEventPersonalEntry clPersonalRank[SERVEREVENT_PERSONAL_ENTRIES];
    SI32 siBufType;
};
VARDUN_WIRE_RECORD(sDBResponse_ServerEventRank, 540);
static_assert(offsetof(sDBResponse_ServerEventRank, clServerRank) == 16 &&
              offsetof(sDBResponse_ServerEventRank, clServerDailyRank) == 176 &&
              offsetof(sDBResponse_ServerEventRank, clPersonalRank) == 336 && offsetof(sDBResponse_ServerEventRank, siBufType) == 536);

// 9032: the daily buff handed out.
struct sDBResponse_SetDailyBuf {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siBufType;
};
VARDUN_WIRE_RECORD(sDBResponse_SetDailyBuf, 16);

// 9036: the server event quest as the database keeps it. The six values at 12 are the quest
// record's first 24 bytes (kind, two parameters, the amount needed, 8 bytes); the rest is kept
// with the quest as it stands.
constexpr UI16 DBMSG_RESPONSE_SERVEREVENTQUEST = 9036;
struct sDBResponse_ServerEventQuest {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siValue[6];
    UI8 uiBlock[16];
    SI32 siValue52;
    UI8 uiPad56[56];
    SI32 siValue112;
    SI32 siValue116;
};
VARDUN_WIRE_RECORD(sDBResponse_ServerEventQuest, 120);
static_assert(offsetof(sDBResponse_ServerEventQuest, siValue) == 12 && offsetof(sDBResponse_ServerEventQuest, uiBlock) == 36 &&
              offsetof(sDBResponse_ServerEventQuest, siValue52) == 52 &&
              offsetof(sDBResponse_ServerEventQuest, siValue112) == 112 &&
              offsetof(sDBResponse_ServerEventQuest, siValue116) == 116);

// 9039: a character's two values.
struct sDBResponse_SetCharValues {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;
    UI8 uiPad12[4];
    SI32 siValue[2];
};
VARDUN_WIRE_RECORD(sDBResponse_SetCharValues, 24);

// 9061, 9063: a character's flag.
struct sDBResponse_SetCharFlag {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siCharID;
    UI8 uiPad12[4];
    UI8 uiFlag;
    UI8 uiPad17[3];
};
VARDUN_WIRE_RECORD(sDBResponse_SetCharFlag, 20);

// 9073, 9075: a mute's end (the game master's character for 9073, the person's for 9075).
struct sDBResponse_Mute {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    platform::SYSTEMTIME clEnd;
};
VARDUN_WIRE_RECORD(sDBResponse_Mute, 36);
static_assert(offsetof(sDBResponse_Mute, clEnd) == 20);

// The elixir record as 9085 and 9087 carry it.
struct sDBElixirRecord {
    SI32 siValue;
    UI8 uiLevel;  // 1..3: active
    UI8 uiPad5;
    SI16 siValues[7];
};
VARDUN_WIRE_RECORD(sDBElixirRecord, 20);

// 9084: an elixir used (flag 1: the elixir and its water, the amount and the new record) or its
// points redistributed (flag 0: no items, the record only).
constexpr UI16 DBMSG_REQUEST_ELIXIRSET = 9084;
struct sDBRequest_ElixirSet {
    sDBRequest_Head clHead;
    SI32 siPersonID = 0;
    SI32 siFirstUnique = 0;
    SI32 siFirstSlot = 0;
    SI32 siSecondUnique = 0;
    SI32 siSecondSlot = 0;
    SI32 siAmount = 0;
    cltElixirInfo clElixir;
    UI8 uiUse = 0;
    UI8 uiPad53[3] = {};

    sDBRequest_ElixirSet() : clHead(DBMSG_REQUEST_ELIXIRSET, sizeof(sDBRequest_ElixirSet)) {}
};
VARDUN_WIRE_RECORD(sDBRequest_ElixirSet, 56);
static_assert(offsetof(sDBRequest_ElixirSet, siFirstUnique) == 12 && offsetof(sDBRequest_ElixirSet, siAmount) == 28 &&
              offsetof(sDBRequest_ElixirSet, clElixir) == 32 && offsetof(sDBRequest_ElixirSet, uiUse) == 52);

// 9085: an elixir used, with the two items it consumes.
struct sDBResponse_UseElixir {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siFirstUnique;
    SI32 siFirstSlot;
    SI32 siSecondUnique;
    SI32 siSecondSlot;
    SI32 siExpected;  // its low 16 bits: the second item's count
    sDBElixirRecord clElixir;
    UI8 uiConsume;
    UI8 uiPad61[3];
};
VARDUN_WIRE_RECORD(sDBResponse_UseElixir, 64);
static_assert(offsetof(sDBResponse_UseElixir, siExpected) == 36 && offsetof(sDBResponse_UseElixir, clElixir) == 40 &&
              offsetof(sDBResponse_UseElixir, uiConsume) == 60);

// 9087: the elixir record set (six values and a byte after the level).
struct sDBResponse_SetElixir {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;
    UI8 uiPad12[4];
    SI32 siValue;
    UI8 uiLevel;
    UI8 uiPad21;
    SI16 siValues[6];
    UI8 uiByte;
    UI8 uiPad35;
};
VARDUN_WIRE_RECORD(sDBResponse_SetElixir, 36);
static_assert(offsetof(sDBResponse_SetElixir, siValue) == 16 && offsetof(sDBResponse_SetElixir, siValues) == 22 &&
              offsetof(sDBResponse_SetElixir, uiByte) == 34);

// 9057: the amber box's roll of a place recorded; 9058: the box taken and the rolled prize given.
constexpr UI16 DBMSG_REQUEST_AMBERBOX_ROLL = 9057;
constexpr UI16 DBMSG_REQUEST_AMBERBOX_TAKE = 9058;
struct sDBRequest_AmberBoxRoll {
    sDBRequest_Head clHead;
    UI8 uiPad0[4];
    UI32 uiPersonID;
    UI32 uiCharID;
    UI8 uiPlace;
    UI8 uiPad1;
    SI16 siCount;
    SI16 siUnique;
    UI8 uiPad2[2];
    SI32 siBoxUnique;

    sDBRequest_AmberBoxRoll(SI32 personId, SI32 charId, UI8 place, SI16 count, SI16 unique, SI32 box) {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_AMBERBOX_ROLL, sizeof *this);
        uiPersonID = static_cast<UI32>(personId), uiCharID = static_cast<UI32>(charId), uiPlace = place;
        siCount = count, siUnique = unique, siBoxUnique = box;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_AmberBoxRoll, 32);
static_assert(offsetof(sDBRequest_AmberBoxRoll, uiPersonID) == 12 && offsetof(sDBRequest_AmberBoxRoll, uiPlace) == 20 &&
              offsetof(sDBRequest_AmberBoxRoll, siCount) == 22 && offsetof(sDBRequest_AmberBoxRoll, siBoxUnique) == 28);

struct sDBRequest_AmberBoxTake {
    sDBRequest_Head clHead;
    UI32 uiPersonID;
    UI32 uiCharID;
    UI8 uiPlace;
    UI8 uiPad0;
    SI16 siBoxPos;
    cltItem clBox;
    SI16 siItemPos;
    UI8 uiPad1[2];
    cltItem clItem;
    UI8 bPile;
    UI8 uiPad2[3];

    sDBRequest_AmberBoxTake(SI32 personId, SI32 charId, UI8 place, SI16 boxPos, const cltItem& box, SI16 itemPos,
                            const cltItem& item, bool pile) {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_AMBERBOX_TAKE, sizeof *this);
        uiPersonID = static_cast<UI32>(personId), uiCharID = static_cast<UI32>(charId), uiPlace = place;
        siBoxPos = boxPos, clBox = box, siItemPos = itemPos, clItem = item, bPile = pile ? 1 : 0;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_AmberBoxTake, 196);
static_assert(offsetof(sDBRequest_AmberBoxTake, siBoxPos) == 18 && offsetof(sDBRequest_AmberBoxTake, clBox) == 20 &&
              offsetof(sDBRequest_AmberBoxTake, siItemPos) == 104 && offsetof(sDBRequest_AmberBoxTake, clItem) == 108 &&
              offsetof(sDBRequest_AmberBoxTake, bPile) == 192);

// 9088: the new select box taken (count 1) from its slot and the drawn item put into a slot, with the
// list number, the stack flag and the entry's value.
constexpr UI16 DBMSG_REQUEST_NEWSELECTBOX_TAKE = 9088;
struct sDBRequest_NewSelectBoxTake {
    sDBRequest_Head clHead;
    UI32 uiPersonID;
    SI16 siCharID;
    SI16 siList;
    cltItem clBox;
    SI16 siBoxPos;
    UI8 uiPad0[2];
    cltItem clItem;
    SI16 siItemPos;
    UI8 bPile;
    UI8 uiPad1;
    SI32 siValue;

    sDBRequest_NewSelectBoxTake(SI32 personId, SI16 charId, SI16 list, const cltItem& box, SI16 boxPos, const cltItem& item,
                                SI16 itemPos, bool pile, SI32 value) {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_NEWSELECTBOX_TAKE, sizeof *this);
        uiPersonID = static_cast<UI32>(personId), siCharID = charId, siList = list, clBox = box, siBoxPos = boxPos;
        clItem = item, siItemPos = itemPos, bPile = pile ? 1 : 0, siValue = value;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_NewSelectBoxTake, 196);
static_assert(offsetof(sDBRequest_NewSelectBoxTake, siCharID) == 12 && offsetof(sDBRequest_NewSelectBoxTake, clBox) == 16 &&
              offsetof(sDBRequest_NewSelectBoxTake, siBoxPos) == 100 && offsetof(sDBRequest_NewSelectBoxTake, clItem) == 104 &&
              offsetof(sDBRequest_NewSelectBoxTake, siItemPos) == 188 && offsetof(sDBRequest_NewSelectBoxTake, bPile) == 190 &&
              offsetof(sDBRequest_NewSelectBoxTake, siValue) == 192);
