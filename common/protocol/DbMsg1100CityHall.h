#pragma once
// Database-manager block 1100: the city hall's day step (the chief's term, removals of hired NPCs and
// event structures, the monthly request, the general meeting and the chief succession).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_CHIEFTERMEND = 1116;
constexpr UI16 DBMSG_REQUEST_CITYHALLREMOVE = 1118;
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

// 1118: a hired NPC (flag 0) or an event structure (flag 1) of the city hall is removed.
struct sDBRequest_CityHallRemove {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siZero;
    SI32 siVillage;
    SI16 siIndex;
    UI8 uiPad14[26];
    SI32 siToday;
    UI8 uiPad44[4];
    UI8 uiEventStructure;
    UI8 uiPad49[7];

    sDBRequest_CityHallRemove() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_CityHallRemove, 56);
static_assert(offsetof(sDBRequest_CityHallRemove, siVillage) == 8 && offsetof(sDBRequest_CityHallRemove, siIndex) == 12 &&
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
