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


// ---- the production, land-rent and fishing answers (1563-1573) and their messages ----
#include "common/protocol/DbMsg1500House.h"  // sDBRentHead

constexpr UI16 DBMSG_RESPONSE_PRODUCTION = 1563;
constexpr UI16 DBMSG_RESPONSE_AGRICULTUREPAYMONEYFORRENTLAND = 1565;
constexpr UI16 DBMSG_RESPONSE_GETAGRICULTURERENT = 1567;
constexpr UI16 DBMSG_RESPONSE_AGRICULTUREEND = 1569;
constexpr UI16 DBMSG_RESPONSE_PRODUCTIONITEMS = 1571;
constexpr UI16 DBMSG_RESPONSE_FISHING = 1573;
constexpr SI32 kProductionEntries = 10;
constexpr SI32 kRentEntries = 10;

// 1563: items produced into an inventory slot; the three values at 108 go to the client as they are.
struct sDBResponse_Production {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siInvSlot;
    SI16 siNumber;
    cltItem clItem;
    SI32 siValue108;
    SI32 siValue112;
    SI16 siValue116;
    UI8 uiPad118[2];
};
VARDUN_WIRE_RECORD(sDBResponse_Production, 120);
static_assert(offsetof(sDBResponse_Production, clItem) == 24 && offsetof(sDBResponse_Production, siValue116) == 116);

// 1565: rent paid for a village's land (13) or mine (16). The village is 16 bits: the rank type
// follows it at 22.
struct sDBResponse_PayRentLand {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siVillage;
    SI16 siRankType;
    SI64 siRent;
    SI64 siMoney;
    SI16 siItemUnique;
    UI8 uiPad42[2];
    SI32 siPaidUntil;
};
VARDUN_WIRE_RECORD(sDBResponse_PayRentLand, 48);
static_assert(offsetof(sDBResponse_PayRentLand, siRankType) == 22 && offsetof(sDBResponse_PayRentLand, siMoney) == 32 &&
              offsetof(sDBResponse_PayRentLand, siPaidUntil) == 44);

// 1567: the person's rent times per village.
struct sDBResponse_GetAgricultureRent {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI16 siVillage[kRentEntries];
    SI32 siPaidUntil[kRentEntries];
};
VARDUN_WIRE_RECORD(sDBResponse_GetAgricultureRent, 76);
static_assert(offsetof(sDBResponse_GetAgricultureRent, siPaidUntil) == 36);

// 1569: the work ended.
struct sDBResponse_AgricultureEnd {
    sDBRentHead clHead;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_AgricultureEnd, 16);

// An item and the inventory slot it went to.
struct sProductionEntry {
    cltItem clItem;
    SI16 siInvSlot;
    UI8 uiPad86[2];
};
VARDUN_WIRE_RECORD(sProductionEntry, 88);

// 1571: several items at once.
struct sDBResponse_ProductionItems {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    sProductionEntry clEntry[kProductionEntries];
};
VARDUN_WIRE_RECORD(sDBResponse_ProductionItems, 900);

// 1573: a catch into an inventory slot; the values at 200 go to the client as they are.
struct sDBResponse_Fishing {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    UI8 uiPad20[84];
    SI16 siInvSlot;
    SI16 siNumber;
    cltItem clItem;
    UI8 uiPad192[8];
    SI32 siValue200;
    SI32 siValue204;
};
VARDUN_WIRE_RECORD(sDBResponse_Fishing, 208);
static_assert(offsetof(sDBResponse_Fishing, siInvSlot) == 104 && offsetof(sDBResponse_Fishing, clItem) == 108 &&
              offsetof(sDBResponse_Fishing, siValue200) == 200);

// 1802: the produced item to its maker.
struct cltGameMsgResponse_ProductionItem {
    SI16 siInvSlot;
    SI16 siNumber;
    cltItem clItem;
    SI32 siValue108;
    SI32 siValue112;
    SI32 siValue116;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_ProductionItem, 100);

// 1803: what was produced, to everyone around.
struct cltGameMsgResponse_ProductionResult {
    SI16 siItemUnique;
    SI16 siNumber;
    SI32 siValue108;
    SI32 siValue112;
    SI16 siValue116;
    UI8 uiPad14[2];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_ProductionResult, 16);

// 1805: the rent paid and the money after.
struct cltGameMsgResponse_AgriculturePay {
    SI16 siVillage;
    SI16 siRankType;
    UI8 uiPad4[4];
    SI64 siRent;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_AgriculturePay, 24);

// 1809: the items received, as the answer carried them.
struct cltGameMsgResponse_ProductionItems {
    sProductionEntry clEntry[kProductionEntries];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_ProductionItems, 880);

// 1810: the catch to its fisher.
struct cltGameMsgResponse_FishingItem {
    SI16 siOne;
    SI16 siItemUnique;
    SI16 siInvSlot;
    UI8 uiPad6[2];
    cltItem clItem;
    SI32 siValue204;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_FishingItem, 96);

// 1811: the catch, to everyone around.
struct cltGameMsgResponse_FishingResult {
    SI16 siOne;
    SI16 siItemUnique;
    SI16 siNumber;
    UI8 uiPad6[2];
    SI32 siValue200;
    SI32 siValue204;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_FishingResult, 16);

// 1564: a land's (13) or mine's (16) rent paid for a village until a game-clock minute; the character
// rides at 12 and offset 6 stays zero.
constexpr UI16 DBMSG_REQUEST_AGRICULTUREPAYMONEYFORRENTLAND = 1564;
struct sDBRequest_AgriculturePayMoneyForRentLand {
    sDBRequest_Head clHead;
    UI32 uiPersonID;
    UI32 uiCharID;
    SI16 siVillage;
    SI16 siRankType;
    UI8 uiPad20[4];
    SI64 siPrice;
    SI16 siItemUnique;
    UI8 uiPad34[2];
    UI32 uiRentEnd;

    sDBRequest_AgriculturePayMoneyForRentLand() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_AGRICULTUREPAYMONEYFORRENTLAND, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_AgriculturePayMoneyForRentLand, 40);
static_assert(offsetof(sDBRequest_AgriculturePayMoneyForRentLand, siVillage) == 16 &&
              offsetof(sDBRequest_AgriculturePayMoneyForRentLand, siPrice) == 24 &&
              offsetof(sDBRequest_AgriculturePayMoneyForRentLand, siItemUnique) == 32 &&
              offsetof(sDBRequest_AgriculturePayMoneyForRentLand, uiRentEnd) == 36);
