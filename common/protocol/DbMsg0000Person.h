#pragma once
// Database-manager block 0: a person's money change, and the gains of a person who is on another
// server (48 and 50 are 20 bytes: the header, the person id at 8, the reason (16 bits) at 12 and the
// amount at 16).
#include <cstddef>

#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_CHANGEMONEY = 46;
constexpr UI16 DBMSG_REQUEST_INCREASEEXP = 48;
constexpr UI16 DBMSG_REQUEST_INCREASEFAMEEXP = 50;

// 46: a person's money changed by an amount (negative takes), with the reason and a text (empty
// when none).
struct sDBRequest_ChangeMoney {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siCharID;
    SI16 siReason;
    SI64 siChangeMoney;
    char szText[128];

    sDBRequest_ChangeMoney(SI32 personId, SI16 charId, SI16 reason, SI64 change, const char* text = nullptr);
};
VARDUN_WIRE_RECORD(sDBRequest_ChangeMoney, 152);
static_assert(offsetof(sDBRequest_ChangeMoney, siPersonID) == 8 && offsetof(sDBRequest_ChangeMoney, siCharID) == 12 &&
              offsetof(sDBRequest_ChangeMoney, siReason) == 14 && offsetof(sDBRequest_ChangeMoney, siChangeMoney) == 16 &&
              offsetof(sDBRequest_ChangeMoney, szText) == 24);
