#pragma once
// Block 1100: the village and city-hall answers the client stores (structures, chiefs, residents,
// the guardian and the castle, the general meeting) and the village notices it shows.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"

constexpr UI16 GAMEMSG_RESPONSE_VILLAGESTRUCTURES = 1102;
constexpr UI16 GAMEMSG_RESPONSE_BOSSMARK = 1103;
constexpr UI16 GAMEMSG_RESPONSE_STRUCTURECHIEF = 1107;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGESTOCKINFO = 1114;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGEGOD = 1116;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGECASTLE = 1118;
constexpr UI16 GAMEMSG_RESPONSE_STRINFOREFRESH = 1122;
constexpr UI16 GAMEMSG_RESPONSE_RESIDENTAPPLYLIST = 1133;
constexpr UI16 GAMEMSG_RESPONSE_RESIDENTLIST = 1135;
constexpr UI16 GAMEMSG_RESPONSE_RESIDENTINFO = 1137;
constexpr UI16 GAMEMSG_RESPONSE_BUILDSTRUCTURE = 1145;
constexpr UI16 GAMEMSG_RESPONSE_DESTROYSTRUCTURE = 1147;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGENOTICETEXT = 1149;
constexpr UI16 GAMEMSG_RESPONSE_CITYHALLINFOLISTS = 1151;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGEEVENT = 1157;
constexpr UI16 GAMEMSG_RESPONSE_CITYHALLVALUES = 1161;
constexpr UI16 GAMEMSG_RESPONSE_GENERALMEETINGSTATE = 1163;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED1165 = 1165;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED1167 = 1167;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED1169 = 1169;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGEMARKS = 1170;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGENOTICE = 1171;
constexpr UI16 GAMEMSG_RESPONSE_GENERALMEETINGLETTER = 1172;
constexpr UI16 GAMEMSG_RESPONSE_GENERALMEETINGLETTERRESULT = 1174;
constexpr UI16 GAMEMSG_RESPONSE_GENERALMEETINGCHAT = 1176;
constexpr UI16 GAMEMSG_RESPONSE_GENERALMEETINGOPEN = 1178;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED1180 = 1180;
constexpr UI16 GAMEMSG_RESPONSE_GENERALMEETINGVILLAGE = 1181;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGEPAIRNOTICE = 1185;
constexpr UI16 GAMEMSG_RESPONSE_MAPVALUENOTICE = 1187;
constexpr UI16 GAMEMSG_RESPONSE_DONATIONLIST = 1189;
constexpr UI16 GAMEMSG_REQUEST_RESIGNCHIEF = 1112;  // cltSimpleRank: the post given up
// The city hall's structure information asked again: village unique, then 1 (answered by 5101).
constexpr UI16 GAMEMSG_REQUEST_STRINFO = 5100;

constexpr SI32 kVillageStockRecordSize = 2804;
constexpr SI32 kGeneralMeetingRecordSize = 3652;
constexpr SI32 kCityHallListSize = 100;  // the applicant and the resident lists
constexpr SI32 kResidentRecordSize = 40;

struct sMsgVillageStructures {
    SI16 siVillageUnique;
    UI16 uiStr[10];
};
static_assert(sizeof(sMsgVillageStructures) == 22 && std::is_trivially_copyable_v<sMsgVillageStructures>);

struct sMsgStructureChief {
    SI32 siVillageUnique;
    UI8 uiKind;
    UI8 uiPad[3];
    sPersonIdName clChief;
};
static_assert(sizeof(sMsgStructureChief) == 32 && offsetof(sMsgStructureChief, clChief) == 8);
static_assert(std::is_trivially_copyable_v<sMsgStructureChief>);

// 1116 and 1118: which value (1 to 4) and the value, 16 bits for 1 and 4, else 32.
struct sMsgGuardianValue {
    SI32 siUnused;
    SI16 siWhich;
    UI8 uiPad[2];
    SI32 siValue;
};
static_assert(sizeof(sMsgGuardianValue) == 12 && offsetof(sMsgGuardianValue, siValue) == 8);

struct sStrInfoRequest {
    SI32 siVillageUnique;
    SI32 siOne;
};
static_assert(sizeof(sStrInfoRequest) == 8);

// An applicant: the person and two values.
struct sResidentApplicant {
    sPersonIdName clPerson;
    SI32 siValueA;
    SI32 siValueB;
};
static_assert(sizeof(sResidentApplicant) == 32 && std::is_trivially_copyable_v<sResidentApplicant>);

// A resident: the person and sixteen bytes the resident pages read.
struct sResidentEntry {
    sPersonIdName clPerson;
    UI8 uiRest[16];
};
static_assert(sizeof(sResidentEntry) == kResidentRecordSize && std::is_trivially_copyable_v<sResidentEntry>);

constexpr UI32 kListHeadSize = 8;  // 1133 and 1135: a value not read and the count

// 1145 and 1147.
struct sMsgStructureSite {
    SI32 siVillageUnique;
    UI16 uiSlot;
    UI8 uiPad[2];
    SI32 siStrUnique;
};
static_assert(sizeof(sMsgStructureSite) == 12 && offsetof(sMsgStructureSite, siStrUnique) == 8);

// 1151: four groups of five values, then the names.
constexpr SI32 kInfoGroups = 4;
constexpr SI32 kInfoEntries = 5;
constexpr SI32 kInfoNameSize = 20;
constexpr UI32 kCityHallInfoListsBody = kInfoGroups * kInfoEntries * (1 + kInfoNameSize);
static_assert(kCityHallInfoListsBody == 420);

struct sMsgCityHallValues {
    SI16 siValueA;
    SI16 siValueB;
    SI16 siValueC;
    UI8 uiPad[2];
    SI32 siValueD;
};
static_assert(sizeof(sMsgCityHallValues) == 12 && offsetof(sMsgCityHallValues, siValueD) == 8);

struct sMsgVillageNotice {
    SI32 siVillageUnique;
    UI8 uiPrefix;
    UI8 uiKind;
};
constexpr UI32 kVillageNoticeBody = 6;

constexpr SI32 kVillageListCount = 10;  // 1170 and 1172: ten uniques, 0 none

struct sMsgMeetingChat {
    char szName[24];
    char szText[100];
};
static_assert(sizeof(sMsgMeetingChat) == 124);

struct sMsgVillagePairNotice {
    SI32 siVillageA;
    SI32 siVillageB;
    SI32 siNumber8;
    SI32 siUnused;
    SI32 siNumber16;
    SI32 siNumber20;
};
static_assert(sizeof(sMsgVillagePairNotice) == 24);

// 1189: ten donations and the page count.
struct sDonationEntry {
    char szName[20];
    SI32 siDayCount;  // a day count of the game calendar
    SI64 siAmount;
};
static_assert(sizeof(sDonationEntry) == 32 && offsetof(sDonationEntry, siAmount) == 24);
struct sMsgDonationList {
    sDonationEntry clEntry[10];
    SI32 siPages;
};
static_assert(offsetof(sMsgDonationList, siPages) == 320 && sizeof(sMsgDonationList) == 328);
constexpr UI32 kDonationListBody = 324;
