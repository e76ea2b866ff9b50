#pragma once
// Block 8000: daily quests, transformation, the instance maps and the guild dungeon, the data-file
// check. Bodies are copied into message records whole; sizes and offsets are part of the formats.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

struct sInstantGateInfo;

constexpr UI16 GAMEMSG_REQUEST_TILENPC305 = 8055;
constexpr UI16 GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO = 8057;
constexpr UI16 GAMEMSG_RESPONSE_MAPFIELDOBJECTS = 8058;
constexpr UI16 GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE = 8060;
// The edition's data-file list, NLib's cltDataFileCheckList entries one after another.
constexpr UI16 GAMEMSG_REQUEST_DATAFILE_CHECKLIST = 8063;
constexpr UI16 GAMEMSG_REQUEST_PIRATESHIPGATE = 8071;  // header only
constexpr UI16 GAMEMSG_RESPONSE_EVENTITEM_NOTICE = 8072;

// 8057: the run of an instance.
constexpr UI8 INSTANCE_STATUS_RUNNING = 2;
constexpr UI8 INSTANCE_STATUS_ENDED = 3;
struct sMsgInstanceRunInfo {
    SI32 siTimeSpent;  // always 0
    SI32 siValueA;     // kind 1 the score; kind 2 the monsters still to beat
    SI32 siValueB;     // kind 1 the record; kind 2 the time-bonus monsters beaten
    UI8 uiStatus;
    UI8 uiReserved;
    SI16 siKind;

    void Set(SI32 a, SI32 b, UI8 status, SI32 kind);
};
VARDUN_WIRE_RECORD(sMsgInstanceRunInfo, 16);
static_assert(offsetof(sMsgInstanceRunInfo, uiStatus) == 12 && offsetof(sMsgInstanceRunInfo, siKind) == 14 &&
              kPacketHeaderSize + sizeof(sMsgInstanceRunInfo) == 21);

// 8058: a count, then 160-byte entries from offset 4. Only the value, the object and the place are
// read by the client; the name and the destination fill the rest of an entry.
struct sMsgMapFieldObject {
    SI32 siValue;  // the gate unique
    char szName[128];
    SI32 siObjectUnique;
    SI32 siMapIndex;
    SI32 siX;
    SI32 siY;
    SI32 siDestMapIndex;
    SI32 siDestX;
    SI32 siDestY;

    void Set(const sInstantGateInfo& gate);
};
VARDUN_WIRE_RECORD(sMsgMapFieldObject, 160);
static_assert(offsetof(sMsgMapFieldObject, szName) == 4 && offsetof(sMsgMapFieldObject, siObjectUnique) == 132 &&
              offsetof(sMsgMapFieldObject, siMapIndex) == 136 && offsetof(sMsgMapFieldObject, siX) == 140 &&
              offsetof(sMsgMapFieldObject, siY) == 144 && offsetof(sMsgMapFieldObject, siDestMapIndex) == 148 &&
              offsetof(sMsgMapFieldObject, siDestX) == 152 && offsetof(sMsgMapFieldObject, siDestY) == 156);

// As many entries as one message record holds.
constexpr SI32 MAX_MAPFIELDOBJECT_PER_MSG = 68;
struct sMsgMapFieldObjects {
    SI16 siCount;
    UI8 uiReserved[2];
    sMsgMapFieldObject clEntry[MAX_MAPFIELDOBJECT_PER_MSG];

    // The bytes of a body holding the first siCount entries.
    UI32 GetBodySize() const;
};
static_assert(offsetof(sMsgMapFieldObjects, clEntry) == 4 &&
              4 + sizeof(sMsgMapFieldObject) * MAX_MAPFIELDOBJECT_PER_MSG <= kMsgDataCapacity &&
              4 + sizeof(sMsgMapFieldObject) * (MAX_MAPFIELDOBJECT_PER_MSG + 1) > kMsgDataCapacity);

// 8060: a guild set a new record.
struct sMsgGuildDungeonScore {
    char szGuildName[20];
    SI32 siMarkValue;  // from the last evacuated person's guild record
    SI32 siRecord;
    char szLeaderName[20];
};
VARDUN_WIRE_RECORD(sMsgGuildDungeonScore, 48);
static_assert(offsetof(sMsgGuildDungeonScore, siMarkValue) == 20 && offsetof(sMsgGuildDungeonScore, siRecord) == 24 &&
              offsetof(sMsgGuildDungeonScore, szLeaderName) == 28 && kPacketHeaderSize + 48 == 53);

// 8072: the pirate-ship reward.
struct sMsgEventItemNotice {
    char szName[20];
    SI32 siItemUnique;
};
VARDUN_WIRE_RECORD(sMsgEventItemNotice, 24);
static_assert(offsetof(sMsgEventItemNotice, siItemUnique) == 20 && kPacketHeaderSize + 24 == 29);
