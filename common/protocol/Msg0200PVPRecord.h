#pragma once
// Block 200: the war record of a person (262), built by the game server and read by the client.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/records/RecordBase.h"

// War kinds of 262.
constexpr UI8 PVPRECORD_BLACKWAR = 0;
constexpr UI8 PVPRECORD_SECONDWAR = 1;

// 262: the war kind, score, death count, a further counter (second war), the receiver's and its
// village's war points. Every byte travels set: the unnamed ones are zero.
struct sMsgPVPRecord {
    UI8 uiKind;
    UI8 uiReserved1;
    SI16 siScore;
    SI16 siDeaths;
    SI16 siCounter;
    SI16 siPoints;
    UI8 uiReserved10[2];
    SI32 siVillagePoints;

    sMsgPVPRecord() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sMsgPVPRecord, msg262::kSize);
static_assert(offsetof(sMsgPVPRecord, siScore) == msg262::kA && offsetof(sMsgPVPRecord, siDeaths) == msg262::kB &&
              offsetof(sMsgPVPRecord, siCounter) == msg262::kC && offsetof(sMsgPVPRecord, siPoints) == msg262::kD &&
              offsetof(sMsgPVPRecord, siVillagePoints) == msg262::kE);
