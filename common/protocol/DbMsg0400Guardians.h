#pragma once
// Database-manager block 400: the village guardians stored with the city hall.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_SETGOD = 410;
constexpr UI16 DBMSG_REQUEST_SETCASTLE = 414;

// 410 and 414: a village's god or castle values.
struct sDBRequest_SetGuardian {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siKind;
    SI32 siLife;
    SI32 siMana;
    SI32 siLevel;

    sDBRequest_SetGuardian() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_SetGuardian, 28);
static_assert(offsetof(sDBRequest_SetGuardian, siVillage) == 8 && offsetof(sDBRequest_SetGuardian, siKind) == 12 &&
              offsetof(sDBRequest_SetGuardian, siLevel) == 24);

// 455: a base character turned into its seasonal form with an item.
constexpr UI16 DBMSG_RESPONSE_UPGRADESEASONKIND = 455;
struct sDBResponse_UpgradeSeasonKind {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siVillage;
    SI16 siType;
    SI16 siInvSlot;
    SI16 siItemLog;
    UI8 uiPad26[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_UpgradeSeasonKind, 112);
static_assert(offsetof(sDBResponse_UpgradeSeasonKind, siType) == 20 && offsetof(sDBResponse_UpgradeSeasonKind, siItemLog) == 24 &&
              offsetof(sDBResponse_UpgradeSeasonKind, clItem) == 28);
