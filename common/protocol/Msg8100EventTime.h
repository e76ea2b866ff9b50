#pragma once
// The timed events' messages to every character: an event switched on or off, a monster or gift
// notice, and the event-monster notice.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE = 7321;
constexpr UI16 GAMEMSG_RESPONSE_EVENTENABLE = 8125;
constexpr UI16 GAMEMSG_RESPONSE_QUESTNOTICE = 8135;

// 8125: an event's use flag by its name.
struct sMsgEventEnable {
    char szName[48];  // at most 47 characters
    UI8 uiUse;
};
VARDUN_WIRE_RECORD(sMsgEventEnable, 49);
static_assert(offsetof(sMsgEventEnable, uiUse) == 48 && kPacketHeaderSize + sizeof(sMsgEventEnable) == 54);

// 8135: a monster that appeared in a hunting map (kind 1) or the Halloween gift (kind 2). The stated
// 21 bytes leave the two 16-bit positions unaligned after the three 32-bit fields: packed.
#pragma pack(push, 1)
struct sMsgEventQuestNotice {
    SI32 siKind;
    SI32 siMapIndex;
    SI32 siNoticeKind;
    SI16 siX;
    SI16 siY;
};
#pragma pack(pop)
VARDUN_WIRE_RECORD(sMsgEventQuestNotice, 16);
static_assert(offsetof(sMsgEventQuestNotice, siNoticeKind) == 8 && offsetof(sMsgEventQuestNotice, siY) == 14 &&
              kPacketHeaderSize + sizeof(sMsgEventQuestNotice) == 21);
constexpr SI32 EVENT_QUESTNOTICE_MONSTER = 1;
constexpr SI32 EVENT_QUESTNOTICE_HALLOWEEN = 2;

// 7321: the event notice: its kind in the first byte of a 32-bit field, two values and a name.
struct sMsgEventMonsterNotice {
    UI8 uiKind;
    UI8 uiPad[3];
    SI32 siValue;
    SI32 siValue2;
    char szName[20];
};
VARDUN_WIRE_RECORD(sMsgEventMonsterNotice, 32);
static_assert(offsetof(sMsgEventMonsterNotice, siValue) == 4 && offsetof(sMsgEventMonsterNotice, szName) == 12 &&
              kPacketHeaderSize + sizeof(sMsgEventMonsterNotice) == 37);
constexpr UI8 EVENTNOTICE_KITERACCOON_APPEAR = 1;
constexpr UI8 EVENTNOTICE_KITERACCOON_GONE = 3;
