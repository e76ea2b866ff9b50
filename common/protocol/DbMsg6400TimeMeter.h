#pragma once
// Database-manager requests of the time meters: the units a meter used since its last save, and the
// seconds spent in the current transformation. Zero-filled; each is sent whole.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_TRANSFORMTIME = 6406;
constexpr UI16 DBMSG_REQUEST_TIMEMETERUSE = 6452;

// 6452: one meter's used units; the ended flag is set when the meter ran out.
struct sDBRequest_TimeMeterUse {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI16 siType;
    UI8 uiPad14[2];
    SI32 siUsed;
    UI8 uiEnded;
    UI8 uiPad21[3];
};
VARDUN_WIRE_RECORD(sDBRequest_TimeMeterUse, 24);
static_assert(offsetof(sDBRequest_TimeMeterUse, siType) == 12 && offsetof(sDBRequest_TimeMeterUse, siUsed) == 16 &&
              offsetof(sDBRequest_TimeMeterUse, uiEnded) == 20);

// 6406: the transformation meter's used units, counted to the current transformation kind.
struct sDBRequest_TransformTime {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI16 siKind;
    UI8 uiPad14[2];
    SI32 siUsed;
};
VARDUN_WIRE_RECORD(sDBRequest_TransformTime, 20);
static_assert(offsetof(sDBRequest_TransformTime, siKind) == 12 && offsetof(sDBRequest_TransformTime, siUsed) == 16);

// 2: the person's riding state: the current horse and the riding byte (0 when the riding meter ran
// out).
constexpr UI16 DBMSG_REQUEST_RIDEHORSE = 2;
struct sDBRequest_RideHorse {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI16 siHorseIndex;
    UI8 uiRiding;
    UI8 uiPad15;
};
VARDUN_WIRE_RECORD(sDBRequest_RideHorse, 16);
static_assert(offsetof(sDBRequest_RideHorse, siHorseIndex) == 12 && offsetof(sDBRequest_RideHorse, uiRiding) == 14);
// ---- the answers of the transformation items and times ----
constexpr UI16 DBMSG_RESPONSE_USETRANSFORMITEM = 6405;
constexpr UI16 DBMSG_RESPONSE_ADDTRANSFORMTIME = 6451;
constexpr UI16 DBMSG_RESPONSE_SETTRANSFORMTIME = 6453;

// 6405: a transformation item used: the kind learnt, the slot's new content, a meter's growth.
struct sDBResponse_UseTransformItem {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;
    SI32 siResult;  // 1 done
    cltItem clItem;
    SI16 siTransformKey;
    UI8 uiPad102[86];
    SI16 siItemSlot;
    SI16 siSlotKey;  // the meter 1 or 2
    SI32 siAdded;
};
VARDUN_WIRE_RECORD(sDBResponse_UseTransformItem, 196);
static_assert(offsetof(sDBResponse_UseTransformItem, clItem) == 16 && offsetof(sDBResponse_UseTransformItem, siTransformKey) == 100 &&
              offsetof(sDBResponse_UseTransformItem, siItemSlot) == 188 && offsetof(sDBResponse_UseTransformItem, siAdded) == 192);

// 6451: a meter's time added by an item.
struct sDBResponse_AddTransformTime {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;
    SI32 siResult;
    UI8 uiPad16[4];
    cltItem clItem;
    SI16 siSlotKey;
    UI8 uiPad106[2];
    SI32 siAdded;
    UI8 uiPad112[84];
    SI16 siItemSlot;
    UI8 uiPad198[2];
};
VARDUN_WIRE_RECORD(sDBResponse_AddTransformTime, 200);
static_assert(offsetof(sDBResponse_AddTransformTime, clItem) == 20 && offsetof(sDBResponse_AddTransformTime, siSlotKey) == 104 &&
              offsetof(sDBResponse_AddTransformTime, siAdded) == 108 && offsetof(sDBResponse_AddTransformTime, siItemSlot) == 196);

// 6453: a meter's value set.
struct sDBResponse_SetTransformTime {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;
    SI32 siResult;
    SI32 siValue;
    SI16 siSlotKey;
    UI8 uiPad22[6];
    SI32 siFlag;
};
VARDUN_WIRE_RECORD(sDBResponse_SetTransformTime, 32);
static_assert(offsetof(sDBResponse_SetTransformTime, siSlotKey) == 20 && offsetof(sDBResponse_SetTransformTime, siFlag) == 28);

// ---- the transformation requests ----
constexpr UI16 DBMSG_REQUEST_TRANSFORMSTART = 6400;
constexpr UI16 DBMSG_REQUEST_USETRANSFORMITEM = 6404;

// 6400: a transformation begun into the kind now held.
struct sDBRequest_TransformStart {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI16 siKind;
    SI16 siZero;
};
VARDUN_WIRE_RECORD(sDBRequest_TransformStart, 16);
static_assert(offsetof(sDBRequest_TransformStart, siKind) == 12);

// 6404: a transformation kind learnt from its item, with the seconds the item grants.
struct sDBRequest_UseTransformItem {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI16 siKind;
    UI8 uiPad14[2];
    cltItem clItem;
    SI16 siItemPos;
    SI16 siOne;
    SI32 siSeconds;
};
VARDUN_WIRE_RECORD(sDBRequest_UseTransformItem, 108);
static_assert(offsetof(sDBRequest_UseTransformItem, clItem) == 16 && offsetof(sDBRequest_UseTransformItem, siItemPos) == 100 &&
              offsetof(sDBRequest_UseTransformItem, siOne) == 102 && offsetof(sDBRequest_UseTransformItem, siSeconds) == 104);
