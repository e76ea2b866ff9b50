#pragma once
// Database-manager block 0, the answers about one person: abilities and skills, money moved and
// granted, the teacher's and recommender's rewards, buffs, horses, the horse price and the community
// link; with the game messages that tell the persons. Every record starts with the 8-byte head (the
// character id at 6).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg0200CharInfo.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg0300NPCRepair.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/RecordBase.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

// ---- abilities, skills and the Kindbloom quest ----
constexpr UI16 DBMSG_RESPONSE_RANDOMQUESTCHECK = 37;
constexpr UI16 DBMSG_RESPONSE_INITSTATUS = 75;
constexpr UI16 DBMSG_RESPONSE_SKILLLEVELUP = 201;
constexpr UI16 DBMSG_RESPONSE_SKILLLEVELUP2 = 203;
constexpr UI16 DBMSG_RESPONSE_SETSKILLLEVEL = 207;
constexpr UI16 DBMSG_RESPONSE_BUYSKILL = 209;
// the skill bought is told as the item put into the inventory (GAMEMSG_RESPONSE_ITEM_INTOINVENTORY,
// sMsgItemIntoInventory)

struct sDBResponse_RandomQuestCheck {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siQuestType;
    SI32 siCount1;
    SI32 siCount2;
};
VARDUN_WIRE_RECORD(sDBResponse_RandomQuestCheck, 24);
static_assert(offsetof(sDBResponse_RandomQuestCheck, siQuestType) == 12 && offsetof(sDBResponse_RandomQuestCheck, siCount2) == 20);

struct sDBResponse_InitStatus {
    sDBRequest_Head clHead;
    SI32 siResult;
    UI16 usCharID;
    UI8 uiPad14[6];
    SI16 siReason;
    UI8 uiPad22[2];
    cltItem clItem;
    SI16 siSlot;
    UI8 uiPad110[2];
    SI32 siPersonID;  // the value at 112: the person whose abilities were reset
};
VARDUN_WIRE_RECORD(sDBResponse_InitStatus, 116);
static_assert(offsetof(sDBResponse_InitStatus, usCharID) == 12 && offsetof(sDBResponse_InitStatus, siReason) == 20 &&
              offsetof(sDBResponse_InitStatus, clItem) == 24 && offsetof(sDBResponse_InitStatus, siSlot) == 108 &&
              offsetof(sDBResponse_InitStatus, siPersonID) == 112);

// 201 and 203.
struct sDBResponse_SkillLevelUp {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    UI8 uiSkill;
    UI8 uiLevel;
    UI8 uiPad18[2];
    SI16 siSkillPoints;
    UI8 uiPad22[2];
    SI16 siReason;
    SI16 siSlot;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_SkillLevelUp, 112);
static_assert(offsetof(sDBResponse_SkillLevelUp, uiSkill) == 16 && offsetof(sDBResponse_SkillLevelUp, siSkillPoints) == 20 &&
              offsetof(sDBResponse_SkillLevelUp, siReason) == 24 && offsetof(sDBResponse_SkillLevelUp, siSlot) == 26 &&
              offsetof(sDBResponse_SkillLevelUp, clItem) == 28);

struct sDBResponse_SetSkillLevel {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    UI8 uiSkill;
    UI8 uiLevel;
    UI8 uiPad18[2];
};
VARDUN_WIRE_RECORD(sDBResponse_SetSkillLevel, 20);

struct sDBResponse_BuySkill {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siResult;
    UI8 uiSkill;
    UI8 uiLevel;
    SI16 siSkillPoints;
    UI8 uiPad20[4];
    SI64 siMoney;
    UI8 uiPad32[8];
    cltItem clItem;
    SI16 siSlot;
    UI8 uiPad126[2];
};
VARDUN_WIRE_RECORD(sDBResponse_BuySkill, 128);
static_assert(offsetof(sDBResponse_BuySkill, siSkillPoints) == 18 && offsetof(sDBResponse_BuySkill, siMoney) == 24 &&
              offsetof(sDBResponse_BuySkill, clItem) == 40 && offsetof(sDBResponse_BuySkill, siSlot) == 124);

// 7901: no Kindbloom quest (1 when the counts allowed one but none could be drawn).
struct sMsgKindbloomFail {
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sMsgKindbloomFail, 4);

// ---- money and rewards ----
constexpr UI16 DBMSG_RESPONSE_CHANGEMONEY = 47;
constexpr UI16 DBMSG_RESPONSE_INCREASEEXP = 49;
constexpr UI16 DBMSG_RESPONSE_INCREASEFAMEEXP = 51;
constexpr UI16 DBMSG_RESPONSE_MOVEMONEY = 63;
constexpr UI16 DBMSG_RESPONSE_TEACHERREWARD = 69;
constexpr UI16 DBMSG_RESPONSE_RECOMMENDREWARD = 94;

struct sDBResponse_ChangeMoney {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    UI16 usCharID;
    SI16 siReason;
    UI8 uiPad20[4];
    SI64 siChange;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_ChangeMoney, 40);
static_assert(offsetof(sDBResponse_ChangeMoney, usCharID) == 16 && offsetof(sDBResponse_ChangeMoney, siChange) == 24 &&
              offsetof(sDBResponse_ChangeMoney, siMoney) == 32);

struct sDBResponse_MoveMoney {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siGiverID;
    SI64 siGiverMoney;
    SI32 siReceiverID;
    UI8 uiPad28[4];
    SI64 siReceiverMoney;
    UI8 uiPad40[8];
    SI64 siAmount;
};
VARDUN_WIRE_RECORD(sDBResponse_MoveMoney, 56);
static_assert(offsetof(sDBResponse_MoveMoney, siGiverMoney) == 16 && offsetof(sDBResponse_MoveMoney, siReceiverID) == 24 &&
              offsetof(sDBResponse_MoveMoney, siReceiverMoney) == 32 && offsetof(sDBResponse_MoveMoney, siAmount) == 48);

struct sDBResponse_TeacherReward {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    SI32 siTeacherID;
    UI8 uiFlag;
    UI8 uiPad21;
    SI16 siFactor;
    SI32 siGrandTeacherID;
};
VARDUN_WIRE_RECORD(sDBResponse_TeacherReward, 28);
static_assert(offsetof(sDBResponse_TeacherReward, siTeacherID) == 16 && offsetof(sDBResponse_TeacherReward, uiFlag) == 20 &&
              offsetof(sDBResponse_TeacherReward, siFactor) == 22 && offsetof(sDBResponse_TeacherReward, siGrandTeacherID) == 24);

// Letter 12: a teacher's reward for a pupil's level (receiver 0 the teacher, 1 the pupil, 2 the
// teacher's teacher).
struct sLetterTeacherReward {
    UI16 uiKind;
    UI16 uiSize;
    SI16 siGap;
    char szName[20];
    UI8 uiPad26[6];
    SI64 siMoney;
    SI32 siFame;
    UI8 uiReceiver;
    UI8 uiPad45[3];
};
VARDUN_WIRE_RECORD(sLetterTeacherReward, 48);
static_assert(offsetof(sLetterTeacherReward, szName) == 6 && offsetof(sLetterTeacherReward, siMoney) == 32 &&
              offsetof(sLetterTeacherReward, siFame) == 40 && offsetof(sLetterTeacherReward, uiReceiver) == 44);

struct sDBResponse_RecommendReward {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siResult;
    char szName[20];
    SI32 siRecommenderID;
    SI32 siValue1;
    SI32 siLevel;
    SI32 siValue2;
};
VARDUN_WIRE_RECORD(sDBResponse_RecommendReward, 56);
static_assert(offsetof(sDBResponse_RecommendReward, siResult) == 16 && offsetof(sDBResponse_RecommendReward, szName) == 20 &&
              offsetof(sDBResponse_RecommendReward, siRecommenderID) == 40 && offsetof(sDBResponse_RecommendReward, siLevel) == 48 &&
              offsetof(sDBResponse_RecommendReward, siValue2) == 52);

// Letter 58: a recommended person's level with the answer's two values.
struct sLetterRecommendLevel {
    UI16 uiKind;
    UI16 uiSize;
    char szName[20];
    SI32 siLevel;
    SI32 siValue1;
    SI32 siValue2;
};
VARDUN_WIRE_RECORD(sLetterRecommendLevel, 36);

// Letter 61: the item a recommender got for the level a recommended person reached.
struct sLetterRecommenderItem {
    UI16 uiKind;
    UI16 uiSize;
    char szName[20];
    SI32 siLevel;
    SI32 siUnique;
    SI32 siCount;
};
VARDUN_WIRE_RECORD(sLetterRecommenderItem, 36);
static_assert(offsetof(sLetterRecommenderItem, siLevel) == 24 && offsetof(sLetterRecommenderItem, siCount) == 32);

// 122: a gift taken into a slot, with the money after it; 119 asks for the gift list again.
constexpr UI16 DBMSG_RESPONSE_TAKEGIFT = 122;
constexpr UI16 DBMSG_REQUEST_GIFTLIST = 119;
struct sDBResponse_TakeGift {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    UI16 usCharID;
    UI8 uiPad18[6];
    sGiveItemInfo clGift;
    SI16 siSlot;
    UI8 uiPad418[2];
    cltItem clItem;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_TakeGift, 512);
static_assert(offsetof(sDBResponse_TakeGift, clGift) == 24 && offsetof(sDBResponse_TakeGift, siSlot) == 416 &&
              offsetof(sDBResponse_TakeGift, clItem) == 420 && offsetof(sDBResponse_TakeGift, siMoney) == 504);

struct sDBRequest_GiftList {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siCharUnique;
    platform::SYSTEMTIME clTime;
    UI8 uiPad30[2];
};
VARDUN_WIRE_RECORD(sDBRequest_GiftList, 32);
static_assert(offsetof(sDBRequest_GiftList, siCharUnique) == 12 && offsetof(sDBRequest_GiftList, clTime) == 14);

// 121: a listed system reward received into an inventory slot.
constexpr UI16 DBMSG_REQUEST_TAKEGIFT = 121;
struct sDBRequest_TakeGift {
    sDBRequest_Head clHead;
    SI32 siPersonID = 0;
    SI16 siCharID = 0;
    UI8 uiPad14[2] = {};
    SI32 siIndex = 0;
    SI16 siSlot = 0;
    UI8 uiCountItem = 0;  // the item's unique counts (no object)
    UI8 uiObject = 0;     // the item record is an object

    sDBRequest_TakeGift() : clHead(DBMSG_REQUEST_TAKEGIFT, sizeof(sDBRequest_TakeGift)) {}
};
VARDUN_WIRE_RECORD(sDBRequest_TakeGift, 24);
static_assert(offsetof(sDBRequest_TakeGift, siIndex) == 16 && offsetof(sDBRequest_TakeGift, siSlot) == 20 &&
              offsetof(sDBRequest_TakeGift, uiObject) == 23);

// ---- buffs, horses, the horse price and the community link ----
constexpr UI16 DBMSG_RESPONSE_RIDEHORSE = 3;
constexpr UI16 DBMSG_RESPONSE_SETCURRENTHORSEPRICE = 53;
constexpr UI16 DBMSG_RESPONSE_GETCURRENTHORSEPRICE = 55;
constexpr UI16 DBMSG_RESPONSE_COMMUNITYLINK = 57;
constexpr UI16 DBMSG_RESPONSE_SETHORSENAME = 61;
constexpr UI16 DBMSG_RESPONSE_ADDBUF = 106;
constexpr UI16 DBMSG_RESPONSE_DELBUF = 108;

struct sDBResponse_RideHorse {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    SI16 siValue;
    UI8 uiRide;
    UI8 uiPad23;
};
VARDUN_WIRE_RECORD(sDBResponse_RideHorse, 24);
static_assert(offsetof(sDBResponse_RideHorse, siValue) == 20 && offsetof(sDBResponse_RideHorse, uiRide) == 22);

struct sDBResponse_HorsePrice {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siValue;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sDBResponse_HorsePrice, 24);

struct sDBResponse_CommunityLink {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siValue;
    char szText[20];
    UI8 uiFlag;
    UI8 uiPad37[3];
};
VARDUN_WIRE_RECORD(sDBResponse_CommunityLink, 40);
static_assert(offsetof(sDBResponse_CommunityLink, szText) == 16 && offsetof(sDBResponse_CommunityLink, uiFlag) == 36);

// 6004: the link's digest in a 516-byte text.
struct sMsgCommunityLink {
    char szText[516];
};
VARDUN_WIRE_RECORD(sMsgCommunityLink, 516);

struct sDBResponse_SetHorseName {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    SI16 siIndex;
    char szName[12];
    UI8 uiPad34[2];
};
VARDUN_WIRE_RECORD(sDBResponse_SetHorseName, 36);
static_assert(offsetof(sDBResponse_SetHorseName, siIndex) == 20 && offsetof(sDBResponse_SetHorseName, szName) == 22);

struct sDBResponse_AddBuf {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siIndex;
    stBuf clBuf;
    UI8 uiUseItem;
    UI8 uiPad33;
    SI16 siSlot;
    cltItem clItem;
    SI16 siItemUnique;
    SI16 siItemCount;
};
VARDUN_WIRE_RECORD(sDBResponse_AddBuf, 124);
static_assert(offsetof(sDBResponse_AddBuf, clBuf) == 20 && offsetof(sDBResponse_AddBuf, uiUseItem) == 32 &&
              offsetof(sDBResponse_AddBuf, siSlot) == 34 && offsetof(sDBResponse_AddBuf, clItem) == 36 &&
              offsetof(sDBResponse_AddBuf, siItemUnique) == 120 && offsetof(sDBResponse_AddBuf, siItemCount) == 122);

struct sDBResponse_DelBuf {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siIndex;
};
VARDUN_WIRE_RECORD(sDBResponse_DelBuf, 20);

// 7615 (GAMEMSG_RESPONSE_DELETEBUF): a buff entry removed.
struct sMsgBufRemoved {
    SI16 siCharUnique;
    SI16 siIndex;
};
VARDUN_WIRE_RECORD(sMsgBufRemoved, 4);

// ---- single values ----
constexpr UI16 DBMSG_RESPONSE_HORSEREMOVED = 1;
constexpr UI16 DBMSG_RESPONSE_SETPERSONTEXT = 84;
constexpr UI16 DBMSG_RESPONSE_SETVALUE5211 = 96;
constexpr UI16 DBMSG_RESPONSE_SETVALUE7616 = 110;
constexpr UI16 DBMSG_RESPONSE_STAMPCLOCK = 132;
constexpr UI16 DBMSG_RESPONSE_SETGROUPVALUE = 98;

struct sDBResponse_SetGroupValue {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sDBResponse_SetGroupValue, 20);

// 7611: a character that took the group value.
struct sMsgGroupValue {
    SI32 siCharID;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sMsgGroupValue, 8);
constexpr UI16 GAMEMSG_RESPONSE_VALUE7616 = 7616;

struct sDBResponse_HorseRemoved {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    SI16 siReason;
    UI8 uiPad22[2];
};
VARDUN_WIRE_RECORD(sDBResponse_HorseRemoved, 24);

struct sDBResponse_SetPersonText {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    UI8 uiPad16[4];
    char szText[128];
};
VARDUN_WIRE_RECORD(sDBResponse_SetPersonText, 148);
static_assert(offsetof(sDBResponse_SetPersonText, szText) == 20);

struct sDBResponse_SetValue5211 {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sDBResponse_SetValue5211, 24);

// 5211: 1 and the value.
struct sMsgValue5211 {
    SI32 siOne;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sMsgValue5211, 8);

struct sDBResponse_SetValue7616 {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sDBResponse_SetValue7616, 20);

struct sDBResponse_StampClock {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
};
VARDUN_WIRE_RECORD(sDBResponse_StampClock, 16);

// ---- more answers about one person: confirmations, counters, the teacher's lists, the gift list
// and the event checks ----
// Confirmations that carry only a result.
constexpr UI16 DBMSG_RESPONSE_SETABILITY = 25;
constexpr UI16 DBMSG_RESPONSE_SETPLAYTIME = 27;
constexpr UI16 DBMSG_RESPONSE_SETNAMING = 31;
constexpr UI16 DBMSG_RESPONSE_WORDPUZZLE = 39;
constexpr UI16 DBMSG_RESPONSE_SETVALUE77 = 77;
constexpr UI16 DBMSG_RESPONSE_SETVALUE104 = 104;
constexpr UI16 DBMSG_RESPONSE_GIVEGIFT = 124;
constexpr UI16 DBMSG_RESPONSE_SETABILITY2 = 205;
constexpr UI16 DBMSG_RESPONSE_WORDPUZZLE2 = 9046;

constexpr UI16 DBMSG_RESPONSE_STOCKINFO = 21;
constexpr UI16 DBMSG_RESPONSE_SPECIALQUESTREWARD = 33;
constexpr UI16 DBMSG_RESPONSE_SETCOUNTER = 41;
constexpr UI16 DBMSG_RESPONSE_SETPAIRVALUE = 45;
constexpr UI16 DBMSG_RESPONSE_TEACHERINFO = 71;
constexpr UI16 DBMSG_RESPONSE_PUPILLIST = 73;
constexpr UI16 DBMSG_RESPONSE_SETGROUPBYTE = 100;
constexpr UI16 DBMSG_RESPONSE_SETVALUEBYTE = 102;
constexpr UI16 DBMSG_RESPONSE_GIFTLIST = 120;
constexpr UI16 DBMSG_RESPONSE_EVENTCHECK = 126;
constexpr UI16 DBMSG_RESPONSE_EVENTREWARD = 128;
constexpr UI16 DBMSG_RESPONSE_FORWARDTEXT = 130;
constexpr UI16 DBMSG_REQUEST_FORWARDTEXT = 180;
// The server's counter and value pair go out as 7801 and 7803, the naming quest's answers
// (SharedTypes.h).

constexpr SI32 kStockHoldingsSize = 164;
struct sDBResponse_StockInfo {
    sDBRequest_Head clHead;
    UI8 uiPad8[8];
    UI8 uiHoldings[kStockHoldingsSize];
};
VARDUN_WIRE_RECORD(sDBResponse_StockInfo, 180);
static_assert(offsetof(sDBResponse_StockInfo, uiHoldings) == 16);

struct sDBResponse_SpecialQuestReward {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI8 uiPad12[4];
    UI8 uiFlag;
    UI8 uiPad17[3];
    SI32 siCount;
};
VARDUN_WIRE_RECORD(sDBResponse_SpecialQuestReward, 24);
static_assert(offsetof(sDBResponse_SpecialQuestReward, uiFlag) == 16 && offsetof(sDBResponse_SpecialQuestReward, siCount) == 20);

// 286: the special quest's count, its money reward and the money now.
struct sMsgSpecialQuestReward {
    SI32 siCount;
    SI32 siZero;
    SI64 siReward;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sMsgSpecialQuestReward, 24);

// 41 (index and value) and 45 (the value pair): value at 12 positive means stored.
struct sDBResponse_SetCounter {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siValue;
    SI32 siIndex;
    SI32 siCounter;
};
VARDUN_WIRE_RECORD(sDBResponse_SetCounter, 24);

struct sDBResponse_SetPairValue {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siValue;
    SI32 siFirst;
    SI32 siSecond;
};
VARDUN_WIRE_RECORD(sDBResponse_SetPairValue, 24);

// 7801: a counter and its value.
struct sMsgCounter {
    SI32 siIndex;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sMsgCounter, 8);

// 7803: the value pair of a character, to those around.
struct sMsgPairValue {
    SI32 siCharUnique;
    SI32 siFirst;
    SI32 siSecond;
};
VARDUN_WIRE_RECORD(sMsgPairValue, 12);

struct sDBResponse_TeacherInfo {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sDBResponse_TeacherInfo, 20);

// 203: the character id and the teacher's value.
struct sMsgTeacherValue {
    SI16 siCharID;
    SI16 siValue;
};
VARDUN_WIRE_RECORD(sMsgTeacherValue, 4);

struct sDBResponse_PupilList {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    UI8 uiPad16[4];
    sPersonIdName2 clPupil[10];
};
VARDUN_WIRE_RECORD(sDBResponse_PupilList, 500);
static_assert(offsetof(sDBResponse_PupilList, clPupil) == 20);

// 208: the person's pupils.
struct sMsgPupilList {
    SI32 siCharID;
    sPersonIdName2 clPupil[10];
};
VARDUN_WIRE_RECORD(sMsgPupilList, 484);

// 100 and 102: a byte stored for the person.
struct sDBResponse_SetPersonByte {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    UI8 uiValue;
    UI8 uiPad17[3];
};
VARDUN_WIRE_RECORD(sDBResponse_SetPersonByte, 20);

constexpr SI32 kGiftListEntries = 20;
struct sDBResponse_GiftList {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    UI16 usCharID;
    UI8 uiPad18[6];
    sGiveItemInfo clGift[kGiftListEntries];
};
VARDUN_WIRE_RECORD(sDBResponse_GiftList, 7864);
static_assert(offsetof(sDBResponse_GiftList, usCharID) == 16 && offsetof(sDBResponse_GiftList, clGift) == 24);

struct sDBResponse_EventCheck {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI16 usCharID;
    UI8 uiPad14[2];
    SI32 siResult;
    SI32 siValue;
    SI32 siValue2;
    UI8 uiKind;
    UI8 uiPad29[3];
};
VARDUN_WIRE_RECORD(sDBResponse_EventCheck, 32);
static_assert(offsetof(sDBResponse_EventCheck, siResult) == 16 && offsetof(sDBResponse_EventCheck, uiKind) == 28);

// 7822: a check of kind 1.
struct sMsgEventStamp {
    SI32 siValue;
    SI32 siZero;
    SI32 siKind;
};
VARDUN_WIRE_RECORD(sMsgEventStamp, 12);

// 7820: the day count of the daily rewards and the empty days skipped to the next one.
struct sMsgEventDays {
    SI16 siDays;
    SI16 siSkipped;
    UI8 uiKind;
    UI8 uiZero;
};
VARDUN_WIRE_RECORD(sMsgEventDays, 6);

// 127: a check of the day done.
struct sDBRequest_EventDone {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siCharID;
    sDBDate4 clDate;
    SI16 siKind;
};
VARDUN_WIRE_RECORD(sDBRequest_EventDone, 20);
static_assert(offsetof(sDBRequest_EventDone, clDate) == 14 && offsetof(sDBRequest_EventDone, siKind) == 18);

struct sDBResponse_EventReward {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI16 usCharID;
    UI8 uiPad14[2];
    SI32 siResult;
    UI8 uiKind;
    UI8 uiPad21[3];
};
VARDUN_WIRE_RECORD(sDBResponse_EventReward, 24);
static_assert(offsetof(sDBResponse_EventReward, siResult) == 16 && offsetof(sDBResponse_EventReward, uiKind) == 20);

constexpr SI32 kForwardTextSize = 128;
struct sDBResponse_ForwardText {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI32 siTargetID;
    char szText[kForwardTextSize];
};
VARDUN_WIRE_RECORD(sDBResponse_ForwardText, 148);
static_assert(offsetof(sDBResponse_ForwardText, siTargetID) == 16 && offsetof(sDBResponse_ForwardText, szText) == 20);

// ---- the teacher set and let go, the pair's result and the person's two bytes ----
constexpr UI16 DBMSG_RESPONSE_SETTEACHER = 67;
constexpr UI16 DBMSG_RESPONSE_SETPERSONBYTES = 80;
constexpr UI16 DBMSG_RESPONSE_DELPUPIL = 114;
constexpr UI16 DBMSG_RESPONSE_PAIRRESULT = 118;

// 67: the pupil's new teacher, with the teacher the pupil had before (0: none).
struct sDBResponse_SetTeacher {
    sDBRequest_Head clHead;
    SI32 siResult;  // 1: set; -1, -2, -4: refused
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siTeacherID;
    UI8 uiValue1;
    UI8 uiPad25;
    char szTeacherName[20];
    UI8 uiPad46[2];
    SI32 siFormerTeacherID;
    UI8 uiValue2;
    UI8 uiPad53[3];
};
VARDUN_WIRE_RECORD(sDBResponse_SetTeacher, 56);
static_assert(offsetof(sDBResponse_SetTeacher, uiValue1) == 24 && offsetof(sDBResponse_SetTeacher, szTeacherName) == 26 &&
              offsetof(sDBResponse_SetTeacher, siFormerTeacherID) == 48 && offsetof(sDBResponse_SetTeacher, uiValue2) == 52);

// Letter 11: a pupil came (1) or left a former teacher (0).
constexpr UI16 kLetterPupil = 11;
struct sLetterPupil {
    UI16 uiKind;
    UI16 uiSize;
    UI8 uiNew;
    char szName[20];
    UI8 uiPad25;
};
VARDUN_WIRE_RECORD(sLetterPupil, 26);
static_assert(offsetof(sLetterPupil, szName) == 5);

// 114: a teacher let a pupil go.
struct sDBResponse_DelPupil {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    SI32 siPersonID;  // the former pupil
};
VARDUN_WIRE_RECORD(sDBResponse_DelPupil, 20);

// Letter 72: the teacher who let the pupil go.
constexpr UI16 kLetterTeacherLeft = 72;
struct sLetterTeacherLeft {
    UI16 uiKind;
    UI16 uiSize;
    char szName[20];
};
VARDUN_WIRE_RECORD(sLetterTeacherLeft, 24);

// 118: a pair made: the first character keeps the pair's text, each hears the other's name.
struct sDBResponse_PairResult {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siFirstCharID;
    char szText[20];
    SI32 siSecondCharID;
    char szFirstName[20];   // told to the second
    char szSecondName[20];  // told to the first
};
VARDUN_WIRE_RECORD(sDBResponse_PairResult, 80);
static_assert(offsetof(sDBResponse_PairResult, szText) == 16 && offsetof(sDBResponse_PairResult, siSecondCharID) == 36 &&
              offsetof(sDBResponse_PairResult, szFirstName) == 40 && offsetof(sDBResponse_PairResult, szSecondName) == 60);

// 213: the pair's result to one of the two (flag 1 the first), with both counters and the text.
struct sMsgPairResult {
    UI8 uiFirst;
    char szName[20];
    UI8 uiPad21[3];
    SI32 siFirstCount;
    SI32 siSecondCount;
    char szText[20];
};
VARDUN_WIRE_RECORD(sMsgPairResult, 52);
static_assert(offsetof(sMsgPairResult, siFirstCount) == 24 && offsetof(sMsgPairResult, szText) == 32);

// 116: the teacher's reward for the pupil's level has been given (the answer to 115); the database's
// further fields are not read.
constexpr UI16 DBMSG_RESPONSE_ANNOUNCEGIFT = 116;
struct sDBResponse_AnnounceGift {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
};
VARDUN_WIRE_RECORD(sDBResponse_AnnounceGift, 16);

// 211: a notice of a rare item to every character: the item, the person's name and a second name.
constexpr UI16 GAMEMSG_RESPONSE_RAREITEM_NOTICE = 211;
struct sMsgRareItemNotice {
    cltItem clItem;
    char szName[20];
    char szText[20];
};
VARDUN_WIRE_RECORD(sMsgRareItemNotice, 124);
static_assert(offsetof(sMsgRareItemNotice, szName) == 84 && offsetof(sMsgRareItemNotice, szText) == 104);

// 80: the person's byte pair stored.
struct sDBResponse_SetPersonBytes {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    UI16 usCharID;
    UI8 uiFirst;
    UI8 uiSecond;
};
VARDUN_WIRE_RECORD(sDBResponse_SetPersonBytes, 20);
static_assert(offsetof(sDBResponse_SetPersonBytes, usCharID) == 16 && offsetof(sDBResponse_SetPersonBytes, uiFirst) == 18);

// 88 (the start-up's answer) and 90 (at other times): one of the 15 war-rank records.
constexpr UI16 DBMSG_RESPONSE_GETWARRANKINFO = 88;
constexpr UI16 DBMSG_RESPONSE_GETWARRANKINFO2 = 90;
constexpr SI32 kWarRankRecordSize = 164;
struct sDBResponse_GetWarRankInfo {
    sDBRequest_Head clHead;
    UI8 uiRecord[kWarRankRecordSize];  // SI32 index first, then five entries of 32 bytes
};
VARDUN_WIRE_RECORD(sDBResponse_GetWarRankInfo, 172);
