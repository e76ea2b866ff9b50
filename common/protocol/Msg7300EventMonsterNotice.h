#pragma once
// Block 7300: the notice that an event monster's drop was found (7321).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE = 7321;
constexpr UI8 EVENTMONSTER_NOTICE_DROP = 2;

// 7321: the kind 2, the dead monster's kind, the item and the receiver's name (at most 19
// characters). Zero-filled.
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
