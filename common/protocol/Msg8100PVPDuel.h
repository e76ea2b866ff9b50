#pragma once
// Block 8100: the duel message (8139), one record for both sides. Its answer (8138) is sMsgPVPStep.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_RESPONSE_PVP_DUEL = 8139;

// Kinds of 8139 and results of kind 3.
constexpr SI16 PVPDUEL_REQUEST = 0;
constexpr SI16 PVPDUEL_START = 1;
constexpr SI16 PVPDUEL_RESULT = 3;
constexpr SI16 PVPDUEL_COUNTDOWN = 6;
constexpr SI32 PVPDUEL_WIN = 4;
constexpr SI32 PVPDUEL_LOSE = 5;
constexpr SI32 PVPDUEL_DRAW = 7;
constexpr SI32 PVPDUEL_REFUSE = 2;  // the answer of a player who refuses duels

// 8139: a kind, two values and a name (the requester's, kind 0). Zero-filled.
struct sMsgPVPDuel {
    SI16 siKind;
    UI8 uiReserved2[2];
    SI32 siValue1;
    SI32 siValue2;
    char szName[20];

    sMsgPVPDuel() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgPVPDuel, 32);
static_assert(offsetof(sMsgPVPDuel, siValue1) == 4 && offsetof(sMsgPVPDuel, siValue2) == 8 &&
              offsetof(sMsgPVPDuel, szName) == 12 && kPacketHeaderSize + sizeof(sMsgPVPDuel) == 37);
