#pragma once
// Database-manager requests of the expiry passes: a time-limited service ended, a summon's bonus
// record ended with it, and a chat ban lifted.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_SUMMONBONUSEND = 9049;
constexpr UI16 DBMSG_REQUEST_MUTEEND = 9072;

// 5714: a service of the person (number 1..5) ended.
struct sDBRequest_ServiceEnd {
    sDBCharHead clHead;
    SI32 siPersonID;
    UI8 uiZero12;
    UI8 uiPad13;
    SI16 siZero14;
    cltItem clItem;
    SI32 siZero100;
    SI32 siService;
};
VARDUN_WIRE_RECORD(sDBRequest_ServiceEnd, 108);
static_assert(offsetof(sDBRequest_ServiceEnd, clItem) == 16 && offsetof(sDBRequest_ServiceEnd, siService) == 104);

// 9049: a summon's bonus record ended with its service.
struct sDBRequest_SummonBonusEnd {
    sDBCharHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siSummonID;
    SI32 siSummonIndex;
};
VARDUN_WIRE_RECORD(sDBRequest_SummonBonusEnd, 24);
static_assert(offsetof(sDBRequest_SummonBonusEnd, siCharID) == 8 && offsetof(sDBRequest_SummonBonusEnd, siSummonIndex) == 20);

// 9072: the person's mute end, cleared.
struct sDBRequest_MuteEnd {
    sDBCharHead clHead;
    SI32 siPersonID;
    platform::SYSTEMTIME clMuteEnd;
};
VARDUN_WIRE_RECORD(sDBRequest_MuteEnd, 28);
static_assert(offsetof(sDBRequest_MuteEnd, clMuteEnd) == 12);
