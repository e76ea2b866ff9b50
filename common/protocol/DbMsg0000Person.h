#pragma once
// Database-manager block 0: a person's money change, and the gains of a person who is on another
// server (48 and 50 are 20 bytes: the header, the person id at 8, the reason (16 bits) at 12 and the
// amount at 16).
#include <cstddef>

#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/CharSlotInfo.h"
#include "common/records/cltItem.h"
#include "common/records/RecordBase.h"
#include "platform/SystemTime.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_INCREASEEXP = 48;
constexpr UI16 DBMSG_REQUEST_INCREASEFAMEEXP = 50;

// 46: a person's money changed by an amount (negative takes), with the reason and a text (empty
// when none).
struct sDBRequest_ChangeMoney {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siCharID;
    SI16 siReason;
    SI64 siChangeMoney;
    char szText[128];

    sDBRequest_ChangeMoney(SI32 personId, SI16 charId, SI16 reason, SI64 change, const char* text = nullptr);
};
VARDUN_WIRE_RECORD(sDBRequest_ChangeMoney, 152);
static_assert(offsetof(sDBRequest_ChangeMoney, siPersonID) == 8 && offsetof(sDBRequest_ChangeMoney, siCharID) == 12 &&
              offsetof(sDBRequest_ChangeMoney, siReason) == 14 && offsetof(sDBRequest_ChangeMoney, siChangeMoney) == 16 &&
              offsetof(sDBRequest_ChangeMoney, szText) == 24);

// 74: the person's abilities reset, by a kind (0 the event, 1 level 10, 2 item 24030, 3 level 30,
// 4 item 24031) and, for the item kinds, the item used (count 1) and its slot.
constexpr UI16 DBMSG_REQUEST_RESETABILITY = 74;
struct sDBRequest_ResetAbility {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siKind;
    UI8 uiPad14[2];
    cltItem clItem;
    SI16 siItemPos;
    UI8 uiPad102[2];

    sDBRequest_ResetAbility() : clHead(DBMSG_REQUEST_RESETABILITY, sizeof(sDBRequest_ResetAbility)) {
        siPersonID = 0;
        siKind = 0;
        uiPad14[0] = uiPad14[1] = 0;
        ZeroRecord(&clItem);
        siItemPos = 0;
        uiPad102[0] = uiPad102[1] = 0;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_ResetAbility, 104);
static_assert(offsetof(sDBRequest_ResetAbility, siKind) == 12 && offsetof(sDBRequest_ResetAbility, clItem) == 16 &&
              offsetof(sDBRequest_ResetAbility, siItemPos) == 100);

// 9017: the person's chat options (the first word and the 16-bit second).
constexpr UI16 DBMSG_REQUEST_SETCHATOPTIONS = 9017;
struct sDBRequest_SetChatOptions {
    sDBRequest_Head clHead;
    SI32 siPersonID = 0;
    SI32 siFirst = 0;
    SI16 siSecond = 0;
    UI8 uiPad18[2] = {};

    sDBRequest_SetChatOptions() : clHead(DBMSG_REQUEST_SETCHATOPTIONS, sizeof(sDBRequest_SetChatOptions)) {}
};
VARDUN_WIRE_RECORD(sDBRequest_SetChatOptions, 20);
static_assert(offsetof(sDBRequest_SetChatOptions, siFirst) == 12 && offsetof(sDBRequest_SetChatOptions, siSecond) == 16);

// ---- the account's character list, a person's log-in data, creation and deletion ----
// Sessions: the list, the log-in data and the account's changes go on session 1.
constexpr SI32 kPersonDBSession = 1;
constexpr UI16 DBMSG_REQUEST_MAKEPERSON = 6;
constexpr UI16 DBMSG_RESPONSE_PERSONMAKE = 7;
constexpr UI16 DBMSG_REQUEST_PERSONLISTINFOGET = 8;
constexpr UI16 DBMSG_RESPONSE_PERSONLISTINFOGET = 9;
constexpr UI16 DBMSG_RESPONSE_PERSONLISTCHECK = 13;  // checks the character id only
constexpr UI16 DBMSG_REQUEST_PERSONTOTALINFOGETBYIDNUM = 14;
constexpr UI16 DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM = 15;
constexpr UI16 DBMSG_REQUEST_DELPERSON = 16;
constexpr UI16 DBMSG_RESPONSE_PERSONDEL = 17;
constexpr UI16 DBMSG_REQUEST_PREDELPERSON = 18;
constexpr UI16 DBMSG_RESPONSE_PERSONLISTCHANGE = 19;
constexpr UI16 DBMSG_RESPONSE_SETLEVELINFO = 23;
constexpr UI16 DBMSG_RESPONSE_SETRECOMMENDER = 59;
constexpr UI16 DBMSG_RESPONSE_GETNAMEBYKEY = 92;
constexpr UI16 DBMSG_RESPONSE_GETPERSONNAMEBYID = 9116;
constexpr UI16 DBMSG_REQUEST_EVENTCHECK = 125;
// Asked at a log-in, each of the person (and the character id where the request has one).
constexpr UI16 DBMSG_REQUEST_PERSONVALUE1566 = 1566;
constexpr UI16 DBMSG_REQUEST_PERSONVALUE5516 = 5516;
constexpr UI16 DBMSG_REQUEST_PERSONVALUE9019 = 9019;
constexpr UI16 DBMSG_REQUEST_PERSONVALUE375 = 375;
constexpr UI16 DBMSG_REQUEST_PERSONVALUE9062 = 9062;
constexpr UI16 DBMSG_REQUEST_PERSONVALUE9068 = 9068;
constexpr UI16 DBMSG_REQUEST_PERSONVALUE9074 = 9074;
constexpr UI16 DBMSG_REQUEST_PERSONVALUE9086 = 9086;
constexpr SI32 kListSlots = 3;
constexpr SI32 kListSlotItems = 15;
constexpr SI32 kNetAddressSize = 20;

// 8: the account's character list (the waiting character's id number at 8).
using sDBRequest_PersonListInfoGet = sDBRequest_Value;

// 9: the three list slots as the database keeps them.
struct sDBResponse_PersonListInfoGet {
    sDBRequest_Head clHead;
    cltBasicInfo clBI[kListSlots];  // an empty slot has person id 0
    cltItem clCharItem[kListSlots][kListSlotItems];
    SI32 siLevel[kListSlots];  // SI16 in the low half
    platform::SYSTEMTIME stDelTime[kListSlots];  // year 0: not marked for deletion
};
VARDUN_WIRE_RECORD(sDBResponse_PersonListInfoGet, 6320);
static_assert(offsetof(sDBResponse_PersonListInfoGet, clBI) == 8 &&
              offsetof(sDBResponse_PersonListInfoGet, clCharItem) == 2480 &&
              offsetof(sDBResponse_PersonListInfoGet, siLevel) == 6260 &&
              offsetof(sDBResponse_PersonListInfoGet, stDelTime) == 6272);

// 14: one slot's whole person, with the client's address and the tired-system state to keep.
struct sDBRequest_PersonTotalInfoGetByIDNum {
    sDBRequest_Head clHead;
    SI32 siIDNum;
    SI32 siSlot;
    char szIP[kNetAddressSize];
    UI8 bTiredSystem;
    UI8 uiPad[3];
    UI32 dwPlayingTime;
};
VARDUN_WIRE_RECORD(sDBRequest_PersonTotalInfoGetByIDNum, 44);
static_assert(offsetof(sDBRequest_PersonTotalInfoGetByIDNum, siSlot) == 12 &&
              offsetof(sDBRequest_PersonTotalInfoGetByIDNum, szIP) == 16 &&
              offsetof(sDBRequest_PersonTotalInfoGetByIDNum, bTiredSystem) == 36 &&
              offsetof(sDBRequest_PersonTotalInfoGetByIDNum, dwPlayingTime) == 40);

// 15: a person's whole record as the database sends it. The blocks past the basic part are copied
// into the person record's parts of the same sizes.
struct sDBResponse_PersonTotalInfoGetByIDNum {
    sDBRequest_Head clHead;
    SI32 siResult;  // nonzero: read
    UI8 uiPad12[4];
    cltBasicInfo clBI;
    UI8 uiIP[64];         // ability-and-level record
    UI8 uiSkill[960];
    UI8 uiItem[6720];
    UI8 uiPad8584[4];
    UI8 uiRank[4];        // short-value record
    UI8 uiBank[20];
    UI8 uiPad8612[4];
    UI8 uiStock[1192];
    UI8 uiWorldMoney[24];
    UI8 uiMarket[736];
    UI8 uiShops[320];
    UI8 uiHealth[12];     // three-value record
    UI8 uiPad10900[4];
    UI8 uiQuest[1160];
    UI8 uiHorse[504];
    UI8 uiNameValue[64];  // a nonzero SI32 at its offset 4: the person is held
    UI8 uiDaily[48];
    UI8 uiDaily2[56];
    UI8 uiDaily3[56];
    UI8 uiSummon[4192];
    SI16 siValue25;
    UI8 uiPad16986[2];
    UI8 uiBlock68[68];
    UI8 uiTransform[84];
    UI8 uiTradeAccount[28];
    SI32 siExtraValue;
    UI8 uiExtraByte;
    UI8 uiPad17173;
    SI16 siExtraShort[7];
    UI8 uiPad17188[4];
    SI8 siHomeVillage;
    UI8 uiPad17193[3];
    UI8 uiLetter52;
    UI8 bTiredSystem;
    UI8 uiPad17198[2];
    UI32 dwPlayingTime;
};
VARDUN_WIRE_RECORD(sDBResponse_PersonTotalInfoGetByIDNum, 17204);
static_assert(offsetof(sDBResponse_PersonTotalInfoGetByIDNum, clBI) == 16 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiIP) == 840 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiSkill) == 904 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiItem) == 1864 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiRank) == 8588 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiBank) == 8592 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiStock) == 8616 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiWorldMoney) == 9808 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiMarket) == 9832 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiShops) == 10568 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiHealth) == 10888 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiQuest) == 10904 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiHorse) == 12064 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiNameValue) == 12568 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiDaily) == 12632 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiDaily2) == 12680 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiDaily3) == 12736 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiSummon) == 12792 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, siValue25) == 16984 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiBlock68) == 16988 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiTransform) == 17056 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiTradeAccount) == 17140 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, siExtraValue) == 17168 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, siHomeVillage) == 17192 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiLetter52) == 17196 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, bTiredSystem) == 17197 &&
              offsetof(sDBResponse_PersonTotalInfoGetByIDNum, dwPlayingTime) == 17200);

// 16: a person deleted for good; 18: marked for deletion (or the mark taken back) at a time.
struct sDBRequest_DelPerson {
    sDBRequest_Head clHead;
    SI32 siIDNum;
    SI32 siSlot;
    SI32 siPersonID;
    char szText[12];
    char szIP[kNetAddressSize];  // its last byte always 0
};
VARDUN_WIRE_RECORD(sDBRequest_DelPerson, 52);
static_assert(offsetof(sDBRequest_DelPerson, siPersonID) == 16 && offsetof(sDBRequest_DelPerson, szText) == 20 &&
              offsetof(sDBRequest_DelPerson, szIP) == 32);
struct sDBRequest_PreDelPerson {
    sDBRequest_DelPerson clDel;
    platform::SYSTEMTIME stTime;
    UI16 uiMode;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sDBRequest_PreDelPerson, 72);
static_assert(offsetof(sDBRequest_PreDelPerson, stTime) == 52 && offsetof(sDBRequest_PreDelPerson, uiMode) == 68);

// 125: an event check of a person over a period (two calendar dates) of a kind.
struct sDBDate4 {
    UI16 uiYear;
    UI8 uiMonth;
    UI8 uiDay;
};
struct sDBRequest_EventCheck {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siCharID;
    sDBDate4 clStart;
    sDBDate4 clEnd;
    SI16 siKind;
};
VARDUN_WIRE_RECORD(sDBRequest_EventCheck, 24);
static_assert(offsetof(sDBRequest_EventCheck, clStart) == 14 && offsetof(sDBRequest_EventCheck, clEnd) == 18 &&
              offsetof(sDBRequest_EventCheck, siKind) == 22);

// The answers of the account's changes: a result at 8 (7 has its own layout).
struct sDBResponse_PersonMake {
    sDBRequest_Head clHead;
    SI32 siValue8;
    SI32 siResult;  // -1 refused, 0 not made, 1 made
    UI8 uiPad16[40];
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_PersonMake, 60);
static_assert(offsetof(sDBResponse_PersonMake, siResult) == 12 && offsetof(sDBResponse_PersonMake, siPersonID) == 56);
struct sDBResponse_Result {
    sDBRequest_Head clHead;
    SI32 siResult;
};
VARDUN_WIRE_RECORD(sDBResponse_Result, 12);

// 17: the deleted person's guild as the database left it and the person's sell orders.
constexpr size_t kPersonDelGuildSize = 2440;
constexpr SI32 kPersonDelOrders = 8;
constexpr size_t kPersonDelOrderSize = 120;
struct sDBResponse_PersonDel {
    sDBRequest_Head clHead;
    SI32 siResult;  // 1 deleted
    UI8 uiPad12[4];
    UI8 uiGuild[kPersonDelGuildSize];  // its first SI32 the guild unique (0: none)
    UI8 uiOrder[kPersonDelOrders][kPersonDelOrderSize];
};
VARDUN_WIRE_RECORD(sDBResponse_PersonDel, 3416);
static_assert(offsetof(sDBResponse_PersonDel, uiGuild) == 16 && offsetof(sDBResponse_PersonDel, uiOrder) == 2456);

// 59: the recommender named for one slot of an account.
struct sDBResponse_SetRecommender {
    sDBRequest_Head clHead;
    SI32 siResult;
    char szName[20];
    char szRecommender[20];
    SI32 siIDNum;
    UI8 uiSlot;
    UI8 uiPad57[3];
    SI32 siPersonID;
    SI32 siCharID;
    SI32 siRecommenderPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_SetRecommender, 72);
static_assert(offsetof(sDBResponse_SetRecommender, szRecommender) == 32 &&
              offsetof(sDBResponse_SetRecommender, siIDNum) == 52 && offsetof(sDBResponse_SetRecommender, uiSlot) == 56 &&
              offsetof(sDBResponse_SetRecommender, siPersonID) == 60 &&
              offsetof(sDBResponse_SetRecommender, siRecommenderPersonID) == 68);

// 92 and 9116: a name looked up by a key for a client's name cache.
struct sDBResponse_GetNameByKey {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siKey;
    char szName[20];
};
VARDUN_WIRE_RECORD(sDBResponse_GetNameByKey, 36);
struct sDBResponse_GetPersonNameByID {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siKey;
    SI32 siSecondKey;
    SI16 siValue;  // the name begins at 22, so the value has 16 bits
    char szName[20];
    UI8 uiPad42[2];
};
VARDUN_WIRE_RECORD(sDBResponse_GetPersonNameByID, 44);
static_assert(offsetof(sDBResponse_GetPersonNameByID, siValue) == 20 && offsetof(sDBResponse_GetPersonNameByID, szName) == 22);

// ---- teachers, pupils and recommenders ----
constexpr UI16 DBMSG_REQUEST_RECOMMENDPERSON = 58;
constexpr UI16 DBMSG_REQUEST_SETFATHER = 66;
constexpr UI16 DBMSG_REQUEST_GETCHILDLIST = 72;
constexpr UI16 DBMSG_REQUEST_DELCHILD = 113;
// The pupil-list requests go on their own session.
constexpr SI32 kTeacherDBSession = 3;

// 58: the player who recommended the account, for one of its character slots. The name follows
// the 5-byte header directly.
struct sDBRequest_RecommendPerson {
    sPacketHeader clHeader;
    char szName[20];
    UI8 uiPad25[3];
    SI32 siIDNum;
    UI8 uiSlot;
    UI8 uiPad33[3];
    SI32 siSlotPersonID;
    SI32 siCharID;

    sDBRequest_RecommendPerson() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_RECOMMENDPERSON;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_RecommendPerson, 44);
static_assert(offsetof(sDBRequest_RecommendPerson, szName) == 5 && offsetof(sDBRequest_RecommendPerson, siIDNum) == 28 &&
              offsetof(sDBRequest_RecommendPerson, uiSlot) == 32 &&
              offsetof(sDBRequest_RecommendPerson, siSlotPersonID) == 36 &&
              offsetof(sDBRequest_RecommendPerson, siCharID) == 40);

// 66: a pupil takes a teacher (the pupil's character in the head).
struct sDBRequest_SetFather {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    char szFatherName[20];
    SI16 siLevel;
    UI8 uiPad[2];

    sDBRequest_SetFather() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_SETFATHER, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetFather, 36);
static_assert(offsetof(sDBRequest_SetFather, szFatherName) == 12 && offsetof(sDBRequest_SetFather, siLevel) == 32);

// 72: a teacher's pupils.
struct sDBRequest_GetChildList {
    sDBRequest_Head clHead;
    SI32 siPersonID;

    sDBRequest_GetChildList() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_GETCHILDLIST, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetChildList, 12);

// 113: a teacher lets a pupil go.
struct sDBRequest_DelChild {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siChildPersonID;

    sDBRequest_DelChild() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_DELCHILD, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_DelChild, 16);

// 60: a horse's new name. The sender's id is a whole word here, after the head.
constexpr UI16 DBMSG_REQUEST_SETHORSENAME = 60;
struct sDBRequest_SetHorseName {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI16 siIndex;
    char szName[12];  // at most 11 characters, then 0
    UI8 uiPad30[2];

    sDBRequest_SetHorseName() {
        ZeroRecord(this);
        clHead = sDBRequest_Head(DBMSG_REQUEST_SETHORSENAME, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetHorseName, 32);
static_assert(offsetof(sDBRequest_SetHorseName, siPersonID) == 12 && offsetof(sDBRequest_SetHorseName, siIndex) == 16 &&
              offsetof(sDBRequest_SetHorseName, szName) == 18);
