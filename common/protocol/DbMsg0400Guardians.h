#pragma once
// Database-manager block 400: the village guardians stored with the city hall.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/DateMoney.h"
#include "common/records/cltItem.h"
#include "common/protocol/DbMsg5000Startup.h"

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

// ---- the village answers (401-457) and the requests they send ----
constexpr UI16 DBMSG_RESPONSE_GETSTRUCTUREINFO = 401;
constexpr UI16 DBMSG_RESPONSE_GETVILLAGEINFO = 403;
constexpr UI16 DBMSG_RESPONSE_DECLAREWAR = 407;
constexpr UI16 DBMSG_RESPONSE_CANCELDECLAREWAR = 409;
constexpr UI16 DBMSG_RESPONSE_SETGUARDIAN1 = 413;
constexpr UI16 DBMSG_RESPONSE_SETGUARDIAN2 = 417;
constexpr UI16 DBMSG_RESPONSE_VILLAGESTOCKPAY = 419;
constexpr UI16 DBMSG_RESPONSE_SETCITYHALLVALUE = 421;
constexpr UI16 DBMSG_RESPONSE_SETVILLAGEMARK = 423;
constexpr UI16 DBMSG_RESPONSE_CITYHALLPAYMENT = 425;
constexpr UI16 DBMSG_RESPONSE_SETVILLAGEPOT = 427;
constexpr UI16 DBMSG_REQUEST_CHANGEVILLAGEPOT = 428;
constexpr UI16 DBMSG_RESPONSE_PAYVILLAGEPOT = 429;
constexpr UI16 DBMSG_RESPONSE_RELOADVILLAGEINFO = 435;
constexpr UI16 DBMSG_RESPONSE_LOGGED437 = 437;
constexpr UI16 DBMSG_RESPONSE_LOGGED439 = 439;
constexpr UI16 DBMSG_RESPONSE_LOGGED445 = 445;
constexpr UI16 DBMSG_RESPONSE_VILLAGEDONATE = 447;
constexpr UI16 DBMSG_RESPONSE_VILLAGEDONORLIST = 449;
constexpr UI16 DBMSG_RESPONSE_VILLAGEITEMCHANGE = 451;
constexpr UI16 DBMSG_RESPONSE_GETVILLAGEITEMINFO = 453;
constexpr UI16 DBMSG_RESPONSE_SETVILLAGEVALUES = 457;

// The head of the answers that name the acting character: character id at 6, result, village.
struct sDBVillageHead {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sDBVillageHead, 16);

// 401: the kinds of the village's ten structure sites.
struct sDBResponse_GetStructureInfo {
    sDBVillageHead clHead;
    UI16 uiKind[10];
};
VARDUN_WIRE_RECORD(sDBResponse_GetStructureInfo, 36);

// 403: the village's values 1 to 6 (no result).
struct sDBResponse_GetVillageInfo {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    UI32 uiValue[5];
    UI8 uiValue6;
    UI8 uiPad33[3];
};
VARDUN_WIRE_RECORD(sDBResponse_GetVillageInfo, 36);
static_assert(offsetof(sDBResponse_GetVillageInfo, uiValue) == 12 && offsetof(sDBResponse_GetVillageInfo, uiValue6) == 32);

// 407 and 409: a war declared on the target, or the declaration cancelled.
struct sDBResponse_DeclareWar {
    sDBVillageHead clHead;
    SI32 siTarget;
    UI16 uiYear;
    UI8 uiMonth;
    UI8 uiDay;
};
VARDUN_WIRE_RECORD(sDBResponse_DeclareWar, 24);

// 413 and 417: a setting of the first or second guardian paid from the city hall's money.
struct sDBResponse_SetGuardian {
    sDBVillageHead clHead;
    SI16 siType;
    UI8 uiPad18[2];
    SI32 siValue;
    UI32 uiAmount[2];  // low and high halves
    UI32 uiUpkeep;
    UI8 uiPad36[4];
    cltMoney clCityHallMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_SetGuardian, 48);
static_assert(offsetof(sDBResponse_SetGuardian, siValue) == 20 && offsetof(sDBResponse_SetGuardian, uiUpkeep) == 32 &&
              offsetof(sDBResponse_SetGuardian, clCityHallMoney) == 40);

// 419: a village's stock paid out to its holders.
constexpr SI32 kStockPayPersons = 30;
struct sDBResponse_VillageStockPay {
    sDBVillageHead clHead;
    SI32 siSecondVillage;
    SI32 siStockValue;
    SI32 siAmount;
    SI32 siLetterValue;
    UI16 uiCount;
    UI8 uiPad34[2];
    SI32 siPersonID[kStockPayPersons];
    SI32 siValue[kStockPayPersons];
};
VARDUN_WIRE_RECORD(sDBResponse_VillageStockPay, 276);
static_assert(offsetof(sDBResponse_VillageStockPay, uiCount) == 32 && offsetof(sDBResponse_VillageStockPay, siPersonID) == 36 &&
              offsetof(sDBResponse_VillageStockPay, siValue) == 156);

// 421 (a value), 423 (a mark) and 427 (the pot village: the value is unused): one value after the head.
struct sDBResponse_VillageValue {
    sDBVillageHead clHead;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sDBResponse_VillageValue, 20);

// 425: a payment from the city hall (kind 1 or 6).
struct sDBResponse_CityHallPayment {
    sDBVillageHead clHead;
    UI8 uiPad16[8];
    SI64 siAmount;
    UI8 uiKind;
    UI8 uiPad33[7];
};
VARDUN_WIRE_RECORD(sDBResponse_CityHallPayment, 40);

// 429: the pot paid out.
struct sDBResponse_PayVillagePot {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    UI8 uiPad12[12];
    UI32 uiAmount[2];
    UI8 uiFlag;
    UI8 uiPad33[7];
};
VARDUN_WIRE_RECORD(sDBResponse_PayVillagePot, 40);
static_assert(offsetof(sDBResponse_PayVillagePot, uiAmount) == 24 && offsetof(sDBResponse_PayVillagePot, uiFlag) == 32);

// 435: every village's information to be asked again.
struct sDBResponse_Result {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
};
VARDUN_WIRE_RECORD(sDBResponse_Result, 12);

// 437, 439 and 445: a person's logged action.
struct sDBResponse_LoggedAction {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    SI32 siValue[2];
};
VARDUN_WIRE_RECORD(sDBResponse_LoggedAction, 20);

// 447: a donation to the city hall.
struct sDBResponse_VillageDonate {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siCharID;
    UI8 uiPad16[4];
    SI32 siVillage;
    UI8 uiPad24[8];
    SI64 siAmount;
    UI8 uiPad40[24];
    SI64 siProfitMoney;
    SI64 siDonorMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_VillageDonate, 80);
static_assert(offsetof(sDBResponse_VillageDonate, siVillage) == 20 && offsetof(sDBResponse_VillageDonate, siAmount) == 32 &&
              offsetof(sDBResponse_VillageDonate, siProfitMoney) == 64);

// 449: the donor list (ten entries and a total, as message 1189 carries them).
struct sDBResponse_VillageDonorList {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siCharID;
    UI8 uiPad16[8];
    UI8 uiEntries[320];
    SI32 siTotal;
};
VARDUN_WIRE_RECORD(sDBResponse_VillageDonorList, 348);
static_assert(offsetof(sDBResponse_VillageDonorList, uiEntries) == 24 && offsetof(sDBResponse_VillageDonorList, siTotal) == 344);

// 451: the village's items changed; 453: the item information.
struct sVillageItemEntry {
    SI16 siKind;
    SI16 siCount;
    UI8 uiPad4[4];
};
VARDUN_WIRE_RECORD(sVillageItemEntry, 8);
struct sDBResponse_VillageItemChange {
    sDBVillageHead clHead;  // the person id in the village's place
    SI32 siValue;
    SI16 siShort;
    UI8 uiPad22[2];
    sVillageItemEntry clEntry[10];
};
VARDUN_WIRE_RECORD(sDBResponse_VillageItemChange, 104);
struct sDBResponse_GetVillageItemInfo {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    UI8 uiPad8[4];
    SI32 siPersonID;
    SI32 siValue;
    SI16 siShort;
    char szText[2][20];
    UI8 uiPad62[2];
};
VARDUN_WIRE_RECORD(sDBResponse_GetVillageItemInfo, 64);
static_assert(offsetof(sDBResponse_GetVillageItemInfo, szText) == 22);

// 457: village values 7 and 8.
struct sDBResponse_SetVillageValues {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    UI8 uiPad8[4];
    SI32 siVillage;
    UI32 uiValue;
};
VARDUN_WIRE_RECORD(sDBResponse_SetVillageValues, 20);

// 448 (character id, village, 1) and 452 (character id at 6, person id, value, 16-bit value).
struct sDBRequest_VillageThree {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siValue[3];

    sDBRequest_VillageThree(UI16 type, UI16 charId, SI32 a, SI32 b, SI32 c) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = type;
        usCharID = charId;
        siValue[0] = a;
        siValue[1] = b;
        siValue[2] = c;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_VillageThree, 20);

// 428: the pot changed by the amount.
struct sDBRequest_ChangeVillagePot {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI64 siAmount;
    SI32 siValue;
    UI8 uiPad20[4];

    sDBRequest_ChangeVillagePot(SI64 amount, SI32 value) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_CHANGEVILLAGEPOT;
        siAmount = amount;
        siValue = value;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_ChangeVillagePot, 24);

// The messages of these answers: 5111 (village, target, declaration date as an NDate's bytes), 5113
// (village, target), 1116 and 1118 (village, setting type, value, 0, amount), 1157 (village, mark),
// 1187 (village, the amount's high half, amount), 5138 (result) and 5140 (value, 16-bit value, two
// texts).
struct cltGameMsgResponse_DeclareWar {
    SI32 siVillage;
    SI32 siTarget;
    UI32 uiDate;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_DeclareWar, 12);
struct cltGameMsgResponse_VillagePair {
    SI32 siVillage;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_VillagePair, 8);
struct cltGameMsgResponse_SetGuardian {
    SI32 siVillage;
    SI32 siType;
    SI32 siValue;
    SI32 siZero;
    SI64 siAmount;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_SetGuardian, 24);
struct cltGameMsgResponse_VillageDonate {
    SI32 siVillage;
    SI32 siAmountHigh;
    SI64 siAmount;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_VillageDonate, 16);
struct cltGameMsgResponse_VillageItemInfo {
    SI32 siValue;
    SI16 siShort;
    char szText[2][20];
    UI8 uiPad46[2];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_VillageItemInfo, 48);

// Letter 17 (20 bytes): a holder's part of a village's stock payment.
struct sLetterStockPay {
    SI16 siKind = 17;
    SI16 siSize = 20;
    SI32 siVillage = 0;
    SI32 siSecondVillage = 0;
    SI32 siLetterValue = 0;
    SI32 siValue = 0;
};
VARDUN_WIRE_RECORD(sLetterStockPay, 20);

// ---- donations and the event structures' materials ----
constexpr UI16 DBMSG_REQUEST_DONATEVILLAGEMONEY = 446;
constexpr UI16 DBMSG_REQUEST_GETDONATELIST = 448;  // also called DBMSG_REQUEST_GETVILLAGEDONORLIST
constexpr UI16 DBMSG_REQUEST_GIVEEVENTSTRUCTUREMATERIAL = 450;
constexpr UI16 DBMSG_REQUEST_GETEVENTSTRUCTUREINFO = 452;  // also called DBMSG_REQUEST_GETVILLAGEITEMINFO
constexpr UI16 DBMSG_REQUEST_GETEVENTSTRUCTUREREWARD = 454;
constexpr SI32 kEventMaterialEntries = 10;

// 446: a donation to a village (the character id in the data, not the head).
struct sDBRequest_DonateVillageMoney {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siDays;  // the game date's day count
    SI64 siAmount;
    sDBRequest_DonateVillageMoney(SI32 charId, SI32 personId, SI32 village, SI32 days, SI64 amount)
        : clHead(DBMSG_REQUEST_DONATEVILLAGEMONEY, sizeof *this), siCharID(charId), siPersonID(personId),
          siVillage(village), siDays(days), siAmount(amount) {}
};
VARDUN_WIRE_RECORD(sDBRequest_DonateVillageMoney, 32);
static_assert(offsetof(sDBRequest_DonateVillageMoney, siDays) == 20 && offsetof(sDBRequest_DonateVillageMoney, siAmount) == 24);

struct sEventMaterialGiven {
    SI16 siSlot;  // -1 none found
    SI16 siUnique;
    SI16 siCount;
    SI16 siRequired;
};
VARDUN_WIRE_RECORD(sEventMaterialGiven, 8);

// 450: the materials a person gives towards an event structure.
struct sDBRequest_GiveEventStructureMaterial {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siValue;
    SI16 siNumber;
    sEventMaterialGiven clMaterial[kEventMaterialEntries];
    UI8 uiPad98[2];
    sDBRequest_GiveEventStructureMaterial(UI16 charId, SI32 personId, SI32 value, SI16 number)
        : clHead(DBMSG_REQUEST_GIVEEVENTSTRUCTUREMATERIAL, sizeof *this), siPersonID(personId), siValue(value),
          siNumber(number), clMaterial{}, uiPad98{} {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GiveEventStructureMaterial, 100);
static_assert(offsetof(sDBRequest_GiveEventStructureMaterial, siNumber) == 16 &&
              offsetof(sDBRequest_GiveEventStructureMaterial, clMaterial) == 18);

// 448 and 452 go as sDBRequest_VillageThree: {character id, village, page} with 0 at 6, and
// {person id, value, structure number} with the character id at 6.

// 454: the reward of a finished event structure, with its materials and the item's place.
struct sDBRequest_GetEventStructureReward {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siValue;
    SI16 siNumber;
    SI16 siUnique[kEventMaterialEntries];
    SI16 siCount[kEventMaterialEntries];
    SI16 siSlot;
    cltItem clItem;
    UI8 uiStackable;
    UI8 uiPad145[3];
    sDBRequest_GetEventStructureReward(UI16 charId, SI32 personId, SI32 value, SI16 number)
        : clHead(DBMSG_REQUEST_GETEVENTSTRUCTUREREWARD, sizeof *this), siPersonID(personId), siValue(value),
          siNumber(number), siUnique{}, siCount{}, siSlot(0), clItem(), uiStackable(0), uiPad145{} {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetEventStructureReward, 148);
static_assert(offsetof(sDBRequest_GetEventStructureReward, siUnique) == 18 &&
              offsetof(sDBRequest_GetEventStructureReward, siCount) == 38 &&
              offsetof(sDBRequest_GetEventStructureReward, siSlot) == 58 &&
              offsetof(sDBRequest_GetEventStructureReward, clItem) == 60 &&
              offsetof(sDBRequest_GetEventStructureReward, uiStackable) == 144);
