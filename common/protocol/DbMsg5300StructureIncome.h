#pragma once
// Database-manager request 5314: a structure's income (4, 0, village, structure kind, amount).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_STRUCTURE_INCOME = 5314;

// 5314: a structure's income.
struct sDBRequest_StructureIncome {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siFour;
    SI32 siZero;
    SI32 siVillage;
    SI32 siStrKind;
    SI64 siAmount;

    sDBRequest_StructureIncome() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_STRUCTURE_INCOME;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_StructureIncome, 32);
static_assert(offsetof(sDBRequest_StructureIncome, siVillage) == 16 && offsetof(sDBRequest_StructureIncome, siAmount) == 24);

// ---- the structure information answers (5301-5331) ----
// Each answer begins with the header and the character id at 6 where it names one.
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/records/cltItem.h"

// The city hall's spendings of 5314 that these answers read back (the record's kind).
using sDBRequest_UseStrMoney = sDBRequest_StructureIncome;  // 8 kind, 16 village, 20 rank type, 24 amount

constexpr size_t kStrInfoWireSize = 5664;
constexpr UI16 DBMSG_RESPONSE_SETSTRINFO = 5301;
constexpr UI16 DBMSG_RESPONSE_GETSTRINFO = 5303;
constexpr UI16 DBMSG_RESPONSE_SETTAX = 5305;
constexpr UI16 DBMSG_RESPONSE_PAYTAX = 5307;
constexpr UI16 DBMSG_RESPONSE_5309 = 5309;
constexpr UI16 DBMSG_RESPONSE_PAYDIVIDEND = 5311;
constexpr UI16 DBMSG_RESPONSE_CHANGESTRMONEY = 5313;
constexpr UI16 DBMSG_RESPONSE_USESTRMONEY = 5315;
constexpr UI16 DBMSG_RESPONSE_GETSTRCHIEFINFO = 5319;
constexpr UI16 DBMSG_RESPONSE_SETSTRMAINTENANCE = 5321;
constexpr UI16 DBMSG_REQUEST_SETSTRDURABILITY = 5324;
constexpr UI16 DBMSG_RESPONSE_SETSTRMAINTENANCEPAIR = 5323;
constexpr UI16 DBMSG_RESPONSE_SETSTRDURABILITY = 5325;
constexpr UI16 DBMSG_RESPONSE_DECREASESTRDURABILITY = 5327;
constexpr UI16 DBMSG_RESPONSE_MOVECITYHALLMONEY = 5329;
constexpr UI16 DBMSG_RESPONSE_CLEARSTRMAINTENANCE = 5331;
constexpr UI16 DBMSG_REQUEST_DESTROYSTRUCTURE = 1142;

// 5301 and 5303: a structure's information (its first field is the rank type).
struct sDBResponse_GetStrInfo {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    alignas(8) UI8 uiStrInfo[kStrInfoWireSize];  // the structure information record, whole
};
VARDUN_WIRE_RECORD(sDBResponse_GetStrInfo, 5680);
static_assert(offsetof(sDBResponse_GetStrInfo, uiStrInfo) == 16);

// 5305: a year's tax set.
struct sDBResponse_SetTax {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    SI32 siRankType;
    SI16 siYear;
    UI8 uiPad22[2];
    cltMoney clTax;
};
VARDUN_WIRE_RECORD(sDBResponse_SetTax, 32);
static_assert(offsetof(sDBResponse_SetTax, siYear) == 20 && offsetof(sDBResponse_SetTax, clTax) == 24);

// 5307: a structure's tax paid to the city hall.
struct sDBResponse_PayTax {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    SI32 siRankType;
    UI8 uiPad20[4];
    cltMoney clPaid;
    SI64 siSecond;
    UI16 uiYear;
    UI8 uiPad42[2];
    UI32 uiDate;
    cltMoney clStrMoney;
    cltMoney clCityHallMoney;
    SI64 siPayerMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_PayTax, 72);
static_assert(offsetof(sDBResponse_PayTax, clPaid) == 24 && offsetof(sDBResponse_PayTax, uiYear) == 40 &&
              offsetof(sDBResponse_PayTax, uiDate) == 44 && offsetof(sDBResponse_PayTax, siPayerMoney) == 64);

// A payee of a dividend.
struct sDividendPayee {
    SI32 siPersonID;
    UI8 uiPad4[4];
    SI64 siAmount;
    SI64 siBankMoney;
};
VARDUN_WIRE_RECORD(sDividendPayee, 24);
constexpr SI32 kMaxDividendPayees = 300;

// 5311: a dividend paid to the stockholders, the residents and the chief.
struct sDBResponse_PayDividend {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    SI32 siShares;
    UI8 uiPad20[4];
    SI64 siPerShare;
    SI64 siPerResident;
    SI64 siChiefAmount;
    UI32 uiChiefLetter[2];
    SI32 siSecondPerson;
    UI8 uiPad60[4];
    SI64 siLetterAmount;
    SI32 siLetterValue;
    UI8 uiPad76[4];
    UI32 uiPayDate;
    UI8 uiPad84[4];
    cltMoney clCityHallMoney;
    SI64 siChiefBankMoney;
    UI16 uiFirstCount;
    UI8 uiPad106[6];
    sDividendPayee clFirst[kMaxDividendPayees];
    UI16 uiSecondCount;
    UI8 uiPad7314[6];
    sDividendPayee clSecond[kMaxDividendPayees];
    SI64 siSecondBankMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_PayDividend, 14528);
static_assert(offsetof(sDBResponse_PayDividend, uiChiefLetter) == 48 && offsetof(sDBResponse_PayDividend, siLetterAmount) == 64 &&
              offsetof(sDBResponse_PayDividend, uiPayDate) == 80 && offsetof(sDBResponse_PayDividend, uiFirstCount) == 104 &&
              offsetof(sDBResponse_PayDividend, clFirst) == 112 && offsetof(sDBResponse_PayDividend, uiSecondCount) == 7312 &&
              offsetof(sDBResponse_PayDividend, clSecond) == 7320 && offsetof(sDBResponse_PayDividend, siSecondBankMoney) == 14520);

// 5313: a fee moved from a person's bank account to a structure.
struct sDBResponse_ChangeStrMoney {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siRankType;
    UI8 uiPad24[8];
    SI64 siFee;
    SI64 siBankMoney;
    cltMoney clStrMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_ChangeStrMoney, 56);
static_assert(offsetof(sDBResponse_ChangeStrMoney, siFee) == 32 && offsetof(sDBResponse_ChangeStrMoney, clStrMoney) == 48);

// 5315: the city hall's money spent.
struct sDBResponse_UseStrMoney {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siKind;
    SI16 siSlot;
    UI16 uiCounterpart;
    SI32 siVillage;
    SI32 siRankType;
    UI8 uiPad28[4];
    cltMoney clMoneyAfter;
    SI64 siAmount;
};
VARDUN_WIRE_RECORD(sDBResponse_UseStrMoney, 48);
static_assert(offsetof(sDBResponse_UseStrMoney, siSlot) == 16 && offsetof(sDBResponse_UseStrMoney, siVillage) == 20 &&
              offsetof(sDBResponse_UseStrMoney, clMoneyAfter) == 32 && offsetof(sDBResponse_UseStrMoney, siAmount) == 40);

// A structure's chief as the rank table holds it.
struct sStrChiefRank {
    sBytePair clRank;  // rank type, village
    UI8 uiPad2[2];
    sPersonIdName clPerson;
};
VARDUN_WIRE_RECORD(sStrChiefRank, 28);

// 5319: a structure chief's information.
struct sDBResponse_GetStrChiefInfo {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    sStrChiefRank clRank;
    char szText[20];
};
VARDUN_WIRE_RECORD(sDBResponse_GetStrChiefInfo, 64);
static_assert(offsetof(sDBResponse_GetStrChiefInfo, clRank) == 16 && offsetof(sDBResponse_GetStrChiefInfo, szText) == 44);

// 5130: the chief's information to the asking character.
struct cltGameMsgResponse_StrChiefInfo {
    sStrChiefRank clRank;
    char szText[20];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_StrChiefInfo, 48);

// 5321: the repair values set, with the item the repair used.
struct sDBResponse_SetStrMaintenance {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    SI32 siRankType;
    UI8 uiPad20[12];
    UI32 uiSecond;
    UI32 uiThird;
    UI32 uiFirst;
    SI16 siItemFlag;
    SI16 siItemSlot;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_SetStrMaintenance, 132);
static_assert(offsetof(sDBResponse_SetStrMaintenance, uiSecond) == 32 && offsetof(sDBResponse_SetStrMaintenance, uiFirst) == 40 &&
              offsetof(sDBResponse_SetStrMaintenance, siItemSlot) == 46 && offsetof(sDBResponse_SetStrMaintenance, clItem) == 48);

// 5132: the repair values to the character (rank type, first, second, third).
struct cltGameMsgResponse_StrMaintenance {
    SI32 siRankType;
    SI32 siFirst;
    SI32 siSecond;
    SI32 siThird;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_StrMaintenance, 16);

// 5323: the maintenance pair.
struct sDBResponse_SetStrMaintenancePair {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siRankType;
    UI32 uiValue;
    SI16 siShort;
    UI8 uiPad22[2];
};
VARDUN_WIRE_RECORD(sDBResponse_SetStrMaintenancePair, 24);
static_assert(offsetof(sDBResponse_SetStrMaintenancePair, uiValue) == 16 && offsetof(sDBResponse_SetStrMaintenancePair, siShort) == 20);

// 5325 and 5327: a structure's durability set or lowered; 5324 asks for it (village, rank type,
// durability: 0 for a structure run down, full for a new one).
struct sDBResponse_StrDurability {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siRankType;
    SI32 siDurability;
};
VARDUN_WIRE_RECORD(sDBResponse_StrDurability, 20);
static_assert(offsetof(sDBResponse_StrDurability, siDurability) == 16);
struct sDBRequest_SetStrDurability : sDBResponse_StrDurability {
    sDBRequest_SetStrDurability(SI32 village, SI32 rankType, SI32 durability = 0) : sDBResponse_StrDurability() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_SETSTRDURABILITY;
        siVillage = village;
        siRankType = rankType;
        siDurability = durability;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetStrDurability, 20);

// 1142: a destroyable structure whose durability ran out is taken down.
struct sDBRequest_DestroyStructure {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siSlot;
    SI32 siStrKind;
    SI32 siRankType;
    SI32 siDays;  // today's day count

    sDBRequest_DestroyStructure() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_DESTROYSTRUCTURE;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_DestroyStructure, 28);
static_assert(offsetof(sDBRequest_DestroyStructure, siSlot) == 12 && offsetof(sDBRequest_DestroyStructure, siDays) == 24);

// 5329: city-hall money moved into a structure.
struct sDBResponse_MoveCityHallMoney {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siCharID;
    SI32 siVillage;
    SI32 siRankType;
    cltMoney clTargetMoney;
    SI64 siAmount;
    cltMoney clCityHallMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_MoveCityHallMoney, 48);
static_assert(offsetof(sDBResponse_MoveCityHallMoney, siCharID) == 12 && offsetof(sDBResponse_MoveCityHallMoney, clTargetMoney) == 24 &&
              offsetof(sDBResponse_MoveCityHallMoney, clCityHallMoney) == 40);

// 5331: the first repair value cleared.
struct sDBResponse_ClearStrMaintenance {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siRankType;
};
VARDUN_WIRE_RECORD(sDBResponse_ClearStrMaintenance, 16);

// The letters of the structure money: 13 a holder's share of a tax or a dividend, 10 a stockholder's
// (list 0) or a second payee's (list 1) dividend, 18 the second person's share.
constexpr SI16 LETTER_STRSHARE = 13;
constexpr SI16 LETTER_DIVIDEND = 10;
constexpr SI16 LETTER_DIVIDENDSECOND = 18;
struct sLetterStrShare {
    SI16 siKind = LETTER_STRSHARE;
    SI16 siSize = 16;
    sBytePair clRank;
    UI8 uiPad6[2] = {};
    SI32 siValue = 0;
    SI32 siSecond = 0;
};
VARDUN_WIRE_RECORD(sLetterStrShare, 16);
struct sLetterDividend {
    SI16 siKind = LETTER_DIVIDEND;
    SI16 siSize = 16;
    UI8 uiList = 0;
    UI8 uiPad5 = 0;
    SI16 siVillage = 0;
    SI64 siAmount = 0;
};
VARDUN_WIRE_RECORD(sLetterDividend, 16);
static_assert(offsetof(sLetterDividend, siVillage) == 6 && offsetof(sLetterDividend, siAmount) == 8);
struct sLetterDividendSecond {
    SI16 siKind = LETTER_DIVIDENDSECOND;
    SI16 siSize = 24;
    SI32 siVillage = 0;
    SI64 siAmount = 0;
    SI64 siSecond = 0;
};
VARDUN_WIRE_RECORD(sLetterDividendSecond, 24);

// ---- the structure requests of the chief pages ----

constexpr UI16 DBMSG_REQUEST_SETSTRTAX = 5304;
constexpr UI16 DBMSG_REQUEST_GETSTRCHIEFINFO = 5318;

// 5304: the yearly tax of a village's structure, recorded under the year.
struct sDBRequest_SetStrTax {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siVillage;
    SI32 siRankType;
    UI16 uiYear;
    UI8 uiPad18[6];
    cltMoney clMoney;

    sDBRequest_SetStrTax(UI16 charId, SI32 village, SI32 rankType, UI16 year, SI64 amount) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_SETSTRTAX;
        usCharID = charId;
        siVillage = village;
        siRankType = rankType;
        uiYear = year;
        clMoney.itMoney = amount;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetStrTax, 32);
static_assert(offsetof(sDBRequest_SetStrTax, uiYear) == 16 && offsetof(sDBRequest_SetStrTax, clMoney) == 24);

// 5318 (session 2): the post holder's record, answered as 5130 to the asker.
struct sDBRequest_GetStrChiefInfo {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;
    sBytePair clRank;
    UI8 uiPad14[2];

    sDBRequest_GetStrChiefInfo(UI16 charId, SI32 personId, const sBytePair& rank) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_GETSTRCHIEFINFO;
        usCharID = charId;
        siPersonID = personId;
        clRank = rank;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetStrChiefInfo, 16);
static_assert(offsetof(sDBRequest_GetStrChiefInfo, clRank) == 12);

// 5328: city-hall money set aside for a purpose (the character id in the data, not the head).
constexpr UI16 DBMSG_REQUEST_SETBASEMONEY = 5328;
struct sDBRequest_SetBaseMoney {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siCharID;
    SI32 siVillage;
    SI32 siTarget;
    UI8 uiPad20[4];
    SI64 siAmount;

    sDBRequest_SetBaseMoney(SI32 charId, SI32 village, SI32 target, SI64 amount) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_SETBASEMONEY;
        siCharID = charId;
        siVillage = village;
        siTarget = target;
        siAmount = amount;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetBaseMoney, 32);
static_assert(offsetof(sDBRequest_SetBaseMoney, siTarget) == 16 && offsetof(sDBRequest_SetBaseMoney, siAmount) == 24);

// 5310: money of a village paid out as a dividend, on the game date.
constexpr UI16 DBMSG_REQUEST_PAYDIVIDEND = 5310;
struct sDBRequest_PayDividend {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siVillage;
    UI8 uiPad12[4];
    SI64 siValue16;
    SI64 siValue24;
    SI64 siAmount;
    UI8 uiZero40[20];
    UI8 uiDateByte;
    UI8 uiPad61[3];
    cltDate clDate;
    UI8 uiPad68[4];

    sDBRequest_PayDividend(UI16 charId, SI32 village, SI64 amount, const cltDate& date) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_PAYDIVIDEND;
        usCharID = charId;
        siVillage = village;
        siAmount = amount;
        clDate = date;
        uiDateByte = static_cast<UI8>(date.GetWord() & 0xFF);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_PayDividend, 72);
static_assert(offsetof(sDBRequest_PayDividend, siAmount) == 32 && offsetof(sDBRequest_PayDividend, uiDateByte) == 60 &&
              offsetof(sDBRequest_PayDividend, clDate) == 64);
