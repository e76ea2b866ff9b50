#pragma once
// Block 7300: the event monster notice (7321): kite raccoons appeared or gone, a drop found.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE = 7321;
constexpr UI8 EVENTNOTICE_KITERACCOON_APPEAR = 1;
constexpr UI8 EVENTMONSTER_NOTICE_DROP = 2;
constexpr UI8 EVENTNOTICE_KITERACCOON_GONE = 3;

// 7321: the notice's kind, the monster's kind (kinds 1 and 2), the item and the receiver's name (at
// most 19 characters; kind 2). Zero-filled.
struct sMsgEventMonsterNotice {
    UI8 uiKind;
    UI8 uiReserved1[3];
    SI32 siMonsterKind;
    SI32 siItemUnique;
    char szName[20];

    sMsgEventMonsterNotice() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgEventMonsterNotice, 32);
static_assert(offsetof(sMsgEventMonsterNotice, siMonsterKind) == 4 &&
              offsetof(sMsgEventMonsterNotice, siItemUnique) == 8 && offsetof(sMsgEventMonsterNotice, szName) == 12 &&
              kPacketHeaderSize + sizeof(sMsgEventMonsterNotice) == 37);
