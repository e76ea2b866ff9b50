#pragma once
// The timed events' messages to every character: an event switched on or off, a monster or gift
// notice, and the event-monster notice.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/Msg7300EventMonsterNotice.h"
#include "common/records/RecordBase.h"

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

