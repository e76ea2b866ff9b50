#pragma once
// Database-manager block 1100: the city hall's day step (the chief's term, removals of hired NPCs and
// event structures, the monthly request, the general meeting and the chief succession).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_CITYHALLMONTH = 1134;
constexpr UI16 DBMSG_REQUEST_GENERALMEETINGCLOSE = 1156;
constexpr UI16 DBMSG_REQUEST_CITYHALLSTATE = 1164;
constexpr UI16 DBMSG_REQUEST_SUCCESSIONNOTICE = 1166;

// 1116: the chief's term ends.
struct sDBRequest_ChiefTermEnd {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siZero;
    SI32 siPersonID;
    UI8 uiRankType;
    UI8 uiVillage;
    UI8 uiPad14[2];

    sDBRequest_ChiefTermEnd() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_ChiefTermEnd, 16);
static_assert(offsetof(sDBRequest_ChiefTermEnd, siZero) == 6 && offsetof(sDBRequest_ChiefTermEnd, siPersonID) == 8 &&
              offsetof(sDBRequest_ChiefTermEnd, uiRankType) == 12 && offsetof(sDBRequest_ChiefTermEnd, uiVillage) == 13);

// 1118: a hired NPC (flag 0) or an event structure (flag 1) of the city hall is set (a kind) or
// removed (kind 0); the character id at 6 where a character asked.
struct sDBRequest_CityHallRemove {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siZero;
    SI32 siVillage;
    SI16 siIndex;
    UI8 uiPad14[2];
    SI32 siKind;
    UI8 uiPad20[4];
    SI64 siPrice;        // what the city hall pays
    SI64 siSecondPrice;  // the hire price again for a hired NPC, 0 for an event structure
    SI32 siToday;
    UI8 uiPad44[4];
    UI8 uiEventStructure;
    UI8 uiPad49[7];

    sDBRequest_CityHallRemove() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_CityHallRemove, 56);
static_assert(offsetof(sDBRequest_CityHallRemove, siVillage) == 8 && offsetof(sDBRequest_CityHallRemove, siIndex) == 12 &&
              offsetof(sDBRequest_CityHallRemove, siKind) == 16 && offsetof(sDBRequest_CityHallRemove, siPrice) == 24 &&
              offsetof(sDBRequest_CityHallRemove, siSecondPrice) == 32 &&
              offsetof(sDBRequest_CityHallRemove, siToday) == 40 &&
              offsetof(sDBRequest_CityHallRemove, uiEventStructure) == 48);

// 1134: on the first day of a month, a village and the date one year before today.
struct sDBRequest_CityHallMonth {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siYearAgo;

    sDBRequest_CityHallMonth() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_CityHallMonth, 16);
static_assert(offsetof(sDBRequest_CityHallMonth, siVillage) == 8 && offsetof(sDBRequest_CityHallMonth, siYearAgo) == 12);

// 1156: the general meeting closes with its result (0 when it lapsed).
struct sDBRequest_GeneralMeetingClose {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siDate;
    SI32 siVillage;
    SI32 siResult;

    sDBRequest_GeneralMeetingClose() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_GeneralMeetingClose, 20);
static_assert(offsetof(sDBRequest_GeneralMeetingClose, siDate) == 8 &&
              offsetof(sDBRequest_GeneralMeetingClose, siResult) == 16);

// 1164: the chief succession moves from one state to the next.
struct sDBRequest_CityHallState {
    sPacketHeader clHeader;
    UI8 uiOldState;
    UI8 uiNewState;
    UI8 uiPad7;
    SI32 siVillage;

    sDBRequest_CityHallState() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_CityHallState, 12);
static_assert(offsetof(sDBRequest_CityHallState, uiOldState) == 5 && offsetof(sDBRequest_CityHallState, uiNewState) == 6 &&
              offsetof(sDBRequest_CityHallState, siVillage) == 8);

// 1166: six months after the succession date.
struct sDBRequest_SuccessionNotice {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    UI8 uiZero;
    UI8 uiPad13[3];

    sDBRequest_SuccessionNotice() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_SuccessionNotice, 16);
static_assert(offsetof(sDBRequest_SuccessionNotice, siVillage) == 8 && offsetof(sDBRequest_SuccessionNotice, uiZero) == 12);

// ---- the event structures and seasonal characters of a city hall ----
using sDBRequest_SetEventStructure = sDBRequest_CityHallRemove;  // list 0 event structures, 1 seasonal
constexpr UI16 DBMSG_RESPONSE_SETEVENTSTRUCTURE = 1119;

// A slot of either list as the answers carry it: the seasonal list keeps the kind, the price, the
// monthly price and the further value.
struct sEventSlotRecord {
    UI32 uiKind;
    UI8 uiPad4[4];
    SI64 siPrice;
    SI64 siMonthlyPrice;
    SI32 siValue;
    UI8 uiPad28[4];
};
VARDUN_WIRE_RECORD(sEventSlotRecord, 32);
static_assert(offsetof(sEventSlotRecord, siPrice) == 8 && offsetof(sEventSlotRecord, siValue) == 24);

// 1119: a slot bought or emptied.
struct sDBResponse_SetEventStructure {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    UI16 uiSlot;
    UI8 uiPad18[6];
    sEventSlotRecord clSlot;
    SI64 siCityHallMoney;
    UI8 uiList;
    UI8 uiPad65[7];
};
VARDUN_WIRE_RECORD(sDBResponse_SetEventStructure, 72);
static_assert(offsetof(sDBResponse_SetEventStructure, clSlot) == 24 &&
              offsetof(sDBResponse_SetEventStructure, siCityHallMoney) == 56 && offsetof(sDBResponse_SetEventStructure, uiList) == 64);

// 1122 (1, village), 5217 (the village's four seasonal kinds), 5142 (result, village, type) and 5143
// (village, type, new kind).
struct cltGameMsgResponse_SetEventStructure {
    SI32 siOne;
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_SetEventStructure, 8);
struct cltGameMsgResponse_VillageSeasonKinds {
    SI32 siKind[4];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_VillageSeasonKinds, 16);
struct cltGameMsgResponse_UpgradeSeasonKind {
    SI32 siResult;
    SI32 siVillage;
    SI32 siType;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_UpgradeSeasonKind, 12);
struct cltGameMsgResponse_SeasonKindChanged {
    SI32 siVillage;
    SI32 siType;
    SI32 siKind;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_SeasonKindChanged, 12);
