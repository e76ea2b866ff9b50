#pragma once
// The messages the instance maps and the timed map events send to clients, and their two database
// requests. Bodies are copied into message records whole; sizes and offsets are part of the formats.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"

struct sInstantGateInfo;

constexpr UI16 GAMEMSG_RESPONSE_CHAT = 118;
constexpr UI16 GAMEMSG_RESPONSE_SERVERRESPONSEVALUE = 1108;
constexpr UI16 GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO = 8057;
constexpr UI16 GAMEMSG_RESPONSE_MAPFIELDOBJECTS = 8058;
constexpr UI16 GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE = 8060;
constexpr UI16 GAMEMSG_RESPONSE_EVENTITEM_NOTICE = 8072;
constexpr UI16 GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO = 8112;
constexpr UI16 DBMSG_REQUEST_GIVEGIFT = 123;
constexpr UI16 DBMSG_REQUEST_INSTANCEMAP_RESULT = 8930;

// 1108: four 16-bit values (0, text number, value 1, value 2), the records' sShort4.
static_assert(kPacketHeaderSize + sizeof(sShort4) == 13);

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

// 8112: a wave instance's status to one person. The listed fields end at 28; the stated 37 bytes
// put four reserved bytes after them.
struct sMsgServerEventIndunInfo {
    SI16 siServerValue;
    UI8 uiReserved2[2];
    SI32 siWave;
    SI32 siTimeLeft;
    SI32 siMonstersLeft;
    SI32 siCounter[2];
    SI32 siScore;
    UI8 uiReserved28[4];
};
VARDUN_WIRE_RECORD(sMsgServerEventIndunInfo, 32);
static_assert(offsetof(sMsgServerEventIndunInfo, siWave) == 4 &&
              offsetof(sMsgServerEventIndunInfo, siTimeLeft) == 8 &&
              offsetof(sMsgServerEventIndunInfo, siMonstersLeft) == 12 &&
              offsetof(sMsgServerEventIndunInfo, siCounter) == 16 && offsetof(sMsgServerEventIndunInfo, siScore) == 24 &&
              kPacketHeaderSize + sizeof(sMsgServerEventIndunInfo) == 37);

// 118: a chat record; only its used bytes are sent (the text ends with its NUL).
constexpr SI16 CHAT_KIND_GUILD_NOTICE = 13;
constexpr SI32 CHAT_TEXT_AREA = 256;
struct sMsgChat {
    SI16 siSize;  // the bytes sent
    SI16 siCharId;
    SI16 siNameLength;
    SI16 siKind;
    SI32 siValue[3];
    char szText[CHAT_TEXT_AREA];  // the name, then directly the text

    // The name followed by the text, cut to the area; false for a name of 20 bytes or more.
    bool Set(SI32 charId, const char* name, const char* text, SI16 kind);
    UI32 GetBodySize() const { return static_cast<UI32>(siSize); }
};
VARDUN_WIRE_RECORD(sMsgChat, 276);
static_assert(offsetof(sMsgChat, siValue) == 8 && offsetof(sMsgChat, szText) == 20);

// 8930: the result of an instance, to the log database. The kind value 1 sits after the header's
// padding byte so that the listed fields give the stated 40 bytes.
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

// The gift record of request 123: its date, the item at 28 and a text of 256 characters.
struct sGiveItemInfo {
    platform::SYSTEMTIME clDate;
    UI8 uiReserved16[12];
    cltItem clItem;
    char szText[256];
    UI8 uiReserved368[24];

    // The text is cut to 255 characters and terminated.
    void Set(const platform::SYSTEMTIME& date, const cltItem& item, const char* text);
};
VARDUN_WIRE_RECORD(sGiveItemInfo, 392);
static_assert(offsetof(sGiveItemInfo, clItem) == 28 && offsetof(sGiveItemInfo, szText) == 112);

// 123: a gift posted to a person.
constexpr SI32 GIVEGIFT_KIND_EVENT = 3;
struct sDBRequest_GiveGift {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    SI16 siCharId;
    UI8 uiReserved14[2];
    SI32 siKind;
    UI8 uiReserved20[4];
    sGiveItemInfo clGift;

    void Init(SI32 kind, SI32 personId, SI32 charId, const sGiveItemInfo& gift);
};
VARDUN_WIRE_RECORD(sDBRequest_GiveGift, 416);
static_assert(offsetof(sDBRequest_GiveGift, siPersonID) == 8 && offsetof(sDBRequest_GiveGift, siCharId) == 12 &&
              offsetof(sDBRequest_GiveGift, siKind) == 16 && offsetof(sDBRequest_GiveGift, clGift) == 24);
