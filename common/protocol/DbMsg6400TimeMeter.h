#pragma once
// Database-manager requests of the time meters: the units a meter used since its last save, and the
// seconds spent in the current transformation. Zero-filled; each is sent whole.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0000CharSaves.h"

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
