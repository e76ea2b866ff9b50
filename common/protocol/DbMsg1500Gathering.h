#pragma once
// Database-manager block 1500, gathering: the produce of a farming or mining try and the catch of a
// fishing try put into a person's slot, the end of a paid rent, and the bodies of block 1800 the
// server's steps send (the client reads them at the offsets of Msg1800Gathering).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg1800FishingTools.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_AGRICULTUREGETPRODUCTS = 1562;
constexpr UI16 DBMSG_REQUEST_AGRICULTUREPAYMONEY_END = 1568;
constexpr UI16 DBMSG_REQUEST_FISHINGSTART = 1570;
constexpr UI16 DBMSG_REQUEST_FISHINGGETITEM = 1572;

// 1562: the produce into the slot (work 1 farming, 2 mining).
struct sDBRequest_GatherProduct {
    sDBRequest_Head clHead{DBMSG_REQUEST_AGRICULTUREGETPRODUCTS, 120};
    SI32 siPersonID = 0;
    SI32 siCharID = 0;
    SI32 siItemPos = 0;
    cltItem clItem{};
    UI8 bCannotPile = 0;
    UI8 uiPad[3] = {};
    SI32 siCharUnique = 0;
    SI32 siKind = 0;
    SI32 siWork = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_GatherProduct, 120);
static_assert(offsetof(sDBRequest_GatherProduct, siItemPos) == 16 && offsetof(sDBRequest_GatherProduct, clItem) == 20 &&
              offsetof(sDBRequest_GatherProduct, bCannotPile) == 104 && offsetof(sDBRequest_GatherProduct, siCharUnique) == 108 &&
              offsetof(sDBRequest_GatherProduct, siWork) == 116);

// 1568: a rent paid until a minute has ended.
struct sDBRequest_RentEnd {
    sDBRequest_Head clHead{DBMSG_REQUEST_AGRICULTUREPAYMONEY_END, 20};
    SI32 siPersonID = 0;
    SI32 siVillage = 0;
    SI32 siPaidUntil = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_RentEnd, 20);

// 1572: the catch into the slot (skill 23 at 106).
struct sDBRequest_FishCatch {
    sDBRequest_Head clHead{DBMSG_REQUEST_FISHINGGETITEM, 120};
    SI32 siPersonID = 0;
    SI32 siCharID = 0;
    SI32 siItemPos = 0;
    cltItem clItem{};
    UI8 bCannotPile = 0;
    UI8 uiPad = 0;
    SI16 siSkill = 23;
    SI32 siZero = 0;
    SI32 siCharUnique = 0;
    SI32 siKind = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_FishCatch, 120);
static_assert(offsetof(sDBRequest_FishCatch, bCannotPile) == 104 && offsetof(sDBRequest_FishCatch, siSkill) == 106 &&
              offsetof(sDBRequest_FishCatch, siCharUnique) == 112 && offsetof(sDBRequest_FishCatch, siKind) == 116);

// 1570: the rods a person starts fishing with, each with its slot.
struct sDBRequest_FishingStart {
    sDBRequest_Head clHead{DBMSG_REQUEST_FISHINGSTART, 896};
    SI32 siPersonID = 0;
    SI32 siCharID = 0;
    sFishingToolEntry clTool[kFishingStartTools] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_FishingStart, 896);
static_assert(offsetof(sDBRequest_FishingStart, clTool) == 16);

// 1808: the bait, then the same rods.
struct sFishingStartBody {
    SI32 siBait = 0;
    sFishingToolEntry clTool[kFishingStartTools] = {};
};
VARDUN_WIRE_RECORD(sFishingStartBody, 884);
static_assert(offsetof(sFishingStartBody, clTool) == kFishingStartToolsAt);

// 1801: the kind of work that stopped (0 fishing, 1 farming, 2 mining), then 0.
struct sGatherStopBody {
    UI8 uiKind;
    UI8 uiZero;
};
VARDUN_WIRE_RECORD(sGatherStopBody, 2);

// 1804: a failed try: the item, the chance, the place code, the interval and the rent minutes left.
struct sGatherTryBody {
    SI16 siItem;
    SI16 siChance;
    SI16 siPlace;
    UI8 uiPad[2];
    SI32 siInterval;
    SI32 siRentMinutes;
};
VARDUN_WIRE_RECORD(sGatherTryBody, 16);
static_assert(offsetof(sGatherTryBody, siPlace) == 4 && offsetof(sGatherTryBody, siInterval) == 8);

// 1807: the rent minutes left at a place.
struct sGatherRentBody {
    SI16 siPlace;
    UI8 uiPad[2];
    SI32 siRentMinutes;
};
VARDUN_WIRE_RECORD(sGatherRentBody, 8);

// 1814 and 1818: a failed farming or mining try, to the characters around.
struct sGatherFailBody {
    SI32 siCharID;
    SI16 siItem;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sGatherFailBody, 8);

// 1811: a cast that caught nothing, to the characters around.
struct sFishFailBody {
    SI16 siCount;
    SI16 siItem;
    SI16 siZero;
    UI8 uiPad[2];
    SI32 siCharUnique;
    SI32 siKind;
};
VARDUN_WIRE_RECORD(sFishFailBody, 16);
static_assert(offsetof(sFishFailBody, siCharUnique) == 8 && offsetof(sFishFailBody, siKind) == 12);
