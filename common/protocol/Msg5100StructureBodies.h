#pragma once
// The structure information answers (block 5100) and the game date and village notices of 1200:
// one structure's record cut to its kind's length, the structure heads and repair values, the war
// declarations between villages and the info book's village page.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_GAMEDATE = 1208;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGENOTICE_B = 1210;
constexpr UI16 GAMEMSG_RESPONSE_STRINFO = 5101;
constexpr UI16 GAMEMSG_RESPONSE_STRRECORD = 5103;
constexpr UI16 GAMEMSG_RESPONSE_DECLAREWAR = 5111;
constexpr UI16 GAMEMSG_RESPONSE_CANCELDECLAREWAR = 5113;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGEWARRESULT = 5114;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGEWARCLEAR = 5115;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGEPAGETEXT = 5122;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGESTRUCTLIST = 5126;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGEDETAIL = 5128;
constexpr UI16 GAMEMSG_RESPONSE_STRCHIEF = 5130;
constexpr UI16 GAMEMSG_RESPONSE_STRDURABILITY = 5132;
constexpr UI16 GAMEMSG_RESPONSE_STRREPAIRDONE = 5134;
constexpr UI16 GAMEMSG_RESPONSE_EVENTSTRUCTURE_MAKE = 5138;
constexpr UI16 GAMEMSG_RESPONSE_EVENTSTRUCTURE_DONATE = 5142;

constexpr UI16 GAMEMSG_REQUEST_PAYTAX = 5106;           // sStrPayTax
constexpr UI16 GAMEMSG_REQUEST_REPAIRSTRUCTURE = 5131;  // sStrRepairRequest

// 5106: the chief pays the structure's tax to the village.
struct sStrPayTax {
    SI32 siVillageUnique;
    SI32 siStrKind;
    SI16 siZero;
    UI8 uiPad[6];
    SI64 siMoney;
};
static_assert(sizeof(sStrPayTax) == 24 && offsetof(sStrPayTax, siMoney) == 16);
static_assert(std::is_trivially_copyable_v<sStrPayTax>);

// 5131: repair points ordered, paid with repair items (1) or the structure's money (0).
struct sStrRepairRequest {
    SI32 siStrKind;
    SI32 siPoints;
    UI8 uiWithItems;
    UI8 uiPad[3];
};
static_assert(sizeof(sStrRepairRequest) == 12 && offsetof(sStrRepairRequest, uiWithItems) == 8);

// 5101: the record's bytes on the wire by its kind (the sender's cut).
constexpr UI32 StrInfoWireSize(SI32 kind) {
    switch (kind) {
        case 1: return 2888;
        case 2: case 17: return 584;
        case 6: return 672;
        case 7: return 608;
        case 14: return 904;
        case 3: case 4: case 5: case 9: case 10: case 11: case 13: case 15: case 16: case 18: return 568;
        default: return 5664;
    }
}
constexpr UI32 kStrInfoCommonSize = 544;

// 5103: the result, the village, the record's first value, 0 and the 248-byte record.
constexpr UI32 kStrRecordOffset = 16;
constexpr UI32 kStrRecordSize = 248;

struct sMsgDeclareWar {
    SI32 siVillage;
    SI32 siTarget;
    UI16 uiYear;
    UI8 uiMonth;
    UI8 uiDay;
};
static_assert(sizeof(sMsgDeclareWar) == 12 && std::is_trivially_copyable_v<sMsgDeclareWar>);

// 5128: the village, the kind, a whole record, the chief and meeting values.
constexpr UI32 kVillageDetailRecord = 8;
constexpr UI32 kVillageDetailChief = 5672;
constexpr UI32 kVillageDetailMeeting = 5676;
constexpr UI32 kVillageDetailBody = 5680;

struct sMsgStrChief {
    UI8 uiKind;
    UI8 uiVillage;
    UI8 uiPad[2];
    sPersonIdName clHead;
    char szAccount[20];
};
static_assert(sizeof(sMsgStrChief) == 48 && offsetof(sMsgStrChief, szAccount) == 28);
static_assert(std::is_trivially_copyable_v<sMsgStrChief>);

// 5132: the kind and the three values written into the record at 532, 536 and 540.
struct sMsgStrDurability {
    SI32 siKind;
    SI32 siRepairPoints;
    SI32 siBaseMoneyLow;
    SI32 siBaseMoneyHigh;
};
static_assert(sizeof(sMsgStrDurability) == 16);

constexpr UI16 GAMEMSG_RESPONSE_CITYHALLCHIEFINFO = 5109;
constexpr UI16 GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL = 5118;
constexpr UI16 GAMEMSG_RESPONSE_POSTBOXCLEAR = 5123;
constexpr UI16 GAMEMSG_RESPONSE_POSTBOXREMOVE = 5124;
constexpr UI16 GAMEMSG_RESPONSE_EVENTSTRUCTURE_STATUS = 5140;
constexpr UI16 GAMEMSG_RESPONSE_EVENTSTRUCTURE_NOTICE = 5143;

// 5109: the result, the village and the city hall's chief block.
constexpr UI32 kCityHallChiefBlock = 8;
constexpr UI32 kCityHallChiefBlockSize = 584;
// 5123 and 5124 touch only the post office's received box.
constexpr SI32 kPostOfficeBox = 10;
// 5140: the structure kind and the six material counts given so far.
constexpr UI32 kEventStructureKind = 4;
constexpr UI32 kEventStructureCounts = 26;
constexpr SI32 kEventStructureMaterials = 6;
constexpr UI32 kEventStructureStatusBody = kEventStructureCounts + 2 * kEventStructureMaterials;

// 5143: the village, the structure kind and a character kind.
struct sMsgEventStructureNotice {
    SI32 siVillage;
    UI16 uiKind;
    UI8 uiPad[2];
    SI32 siCharKind;
};
static_assert(sizeof(sMsgEventStructureNotice) == 12 && std::is_trivially_copyable_v<sMsgEventStructureNotice>);

// The event structure's requests: 5139 asks for the donated totals (answer 5140), 5137 donates
// materials (answer 5138) and 5141 finishes the structure or takes the finished tree's item (5142).
constexpr UI16 GAMEMSG_REQUEST_EVENTSTRUCTURE_GIVEMATERIAL = 5137;
constexpr UI16 GAMEMSG_REQUEST_EVENTSTRUCTURE_STATUS = 5139;
constexpr UI16 GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH = 5141;
constexpr SI32 kEventStructureMaterialSlots = 10;

// 5139 and 5141: the map type the player stands on and the event key.
struct sEventStructureRequest {
    SI32 siMapType;
    SI16 siEventKind;
    UI8 uiPad[2];
};
static_assert(sizeof(sEventStructureRequest) == 8 && offsetof(sEventStructureRequest, siEventKind) == 4);

// 5137: the materials and the counts given (the last four counts and the third list stay 0).
struct sDonateMaterial {
    SI32 siMapType;
    SI16 siEventKind;
    SI16 siUnique[kEventStructureMaterialSlots];
    SI16 siCount[kEventStructureMaterialSlots];
    SI16 siZero[kEventStructureMaterialSlots];
    UI8 uiPad[2];
};
static_assert(sizeof(sDonateMaterial) == 68 && offsetof(sDonateMaterial, siUnique) == 6 &&
              offsetof(sDonateMaterial, siCount) == 26 && offsetof(sDonateMaterial, siZero) == 46);
static_assert(std::is_trivially_copyable_v<sDonateMaterial> && std::is_trivially_copyable_v<sEventStructureRequest>);

// The post holder of a structure (rank key) and the village of the highest city-hall ranking value.
constexpr UI16 GAMEMSG_REQUEST_GETSTRCHIEFINFO = 5129;
constexpr UI16 GAMEMSG_REQUEST_TOPVILLAGE = 5133;

// A structure's tax list asked (rank type at 4), a war declaration withdrawn (target village at 0)
// and the chief's gift of city-hall money to the residents (SI64 at 0).
constexpr UI16 GAMEMSG_REQUEST_STRINFODETAIL = 5102;
constexpr UI16 GAMEMSG_REQUEST_CANCELWAR = 5112;
constexpr UI16 GAMEMSG_REQUEST_GIVEMONEYTORESIDENTS = 5116;
