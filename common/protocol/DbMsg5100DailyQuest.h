#pragma once
// Database-manager records of the three daily quests: the end requests the server character sends
// when a quest is done or ran out of time, and the answers to taking, ending and saving a quest.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300Inventory.h"

constexpr UI16 DBMSG_RESPONSE_DAILYQUEST_ADD = 5115;
constexpr UI16 DBMSG_REQUEST_DAILYQUEST_END = 5116;
constexpr UI16 DBMSG_RESPONSE_DAILYQUEST_END = 5117;
constexpr UI16 DBMSG_RESPONSE_DAILYQUEST_SAVE = 5119;
constexpr UI16 DBMSG_RESPONSE_DAILYQUEST2_ADD = 9006;
constexpr UI16 DBMSG_REQUEST_DAILYQUEST2_END = 9007;
constexpr UI16 DBMSG_RESPONSE_DAILYQUEST2_END = 9008;
constexpr UI16 DBMSG_RESPONSE_DAILYQUEST2_SAVE = 9010;
constexpr UI16 DBMSG_RESPONSE_DAILYQUEST3_ADD = 9012;
constexpr UI16 DBMSG_REQUEST_DAILYQUEST3_END = 9013;
constexpr UI16 DBMSG_RESPONSE_DAILYQUEST3_END = 9014;
constexpr UI16 DBMSG_RESPONSE_DAILYQUEST3_SAVE = 9016;

// 5116 and 9007: the first or second quest ends; the last field is the first quest's extra value or
// the second quest's mode byte.
struct sDBRequest_DailyQuestEnd {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    UI8 uiSuccess;
    UI8 uiPad17;
    SI16 siSlot;  // -1: none
    cltItem clItem;
    UI8 uiOne;
    UI8 uiPad105[7];
    SI64 siMoney;
    SI32 siMoneySwitch;
    SI32 siLast;
};
VARDUN_WIRE_RECORD(sDBRequest_DailyQuestEnd, 128);
static_assert(offsetof(sDBRequest_DailyQuestEnd, siPersonID) == 8 && offsetof(sDBRequest_DailyQuestEnd, uiSuccess) == 16 &&
              offsetof(sDBRequest_DailyQuestEnd, siSlot) == 18 && offsetof(sDBRequest_DailyQuestEnd, clItem) == 20 &&
              offsetof(sDBRequest_DailyQuestEnd, uiOne) == 104 && offsetof(sDBRequest_DailyQuestEnd, siMoney) == 112 &&
              offsetof(sDBRequest_DailyQuestEnd, siMoneySwitch) == 120 && offsetof(sDBRequest_DailyQuestEnd, siLast) == 124);

// 9013: the third quest ends, with its item unique.
struct sDBRequest_DailyQuest3End {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    UI8 uiSuccess;
    UI8 uiPad17;
    SI16 siQuestUnique;
    SI16 siSlot;
    UI8 uiPad22[2];
    cltItem clItem;
    UI8 uiOne;
    UI8 uiPad109[3];
    SI32 siMoneySwitch;
    UI8 uiMode;
    UI8 uiPad117[3];
};
VARDUN_WIRE_RECORD(sDBRequest_DailyQuest3End, 120);
static_assert(offsetof(sDBRequest_DailyQuest3End, siQuestUnique) == 18 && offsetof(sDBRequest_DailyQuest3End, siSlot) == 20 &&
              offsetof(sDBRequest_DailyQuest3End, clItem) == 24 && offsetof(sDBRequest_DailyQuest3End, uiOne) == 108 &&
              offsetof(sDBRequest_DailyQuest3End, siMoneySwitch) == 112 && offsetof(sDBRequest_DailyQuest3End, uiMode) == 116);

// 5115: the first quest taken.
struct sDBResponse_DailyQuestAdd {
    sDBResponse_ItemHead clHead;
    UI8 uiPad12[4];
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siTarget;
    SI16 siNeeded;
    SI16 siRewardUnique;
    SI16 siRewardCount;
    SI64 siRewardMoney;
    SI16 siValue;
    UI8 uiPad42[6];
    SI64 siFee;
    SI32 siFurther;
    SI32 siSeconds;
    SI64 siMoney;
    UI8 uiPad72[20];
    SI32 siMoneySwitch;
};
VARDUN_WIRE_RECORD(sDBResponse_DailyQuestAdd, 96);
static_assert(offsetof(sDBResponse_DailyQuestAdd, siPersonID) == 16 && offsetof(sDBResponse_DailyQuestAdd, siTarget) == 24 &&
              offsetof(sDBResponse_DailyQuestAdd, siRewardMoney) == 32 && offsetof(sDBResponse_DailyQuestAdd, siValue) == 40 &&
              offsetof(sDBResponse_DailyQuestAdd, siFee) == 48 && offsetof(sDBResponse_DailyQuestAdd, siFurther) == 56 &&
              offsetof(sDBResponse_DailyQuestAdd, siSeconds) == 60 && offsetof(sDBResponse_DailyQuestAdd, siMoney) == 64 &&
              offsetof(sDBResponse_DailyQuestAdd, siMoneySwitch) == 92);

// 9006: the second quest taken from an offer of its board.
struct sDBResponse_DailyQuest2Add {
    sDBResponse_ItemHead clHead;
    SI32 siOffer;
    SI32 siPersonID;
    SI32 siCharID;
    UI16 uiTarget;
    UI16 uiNeeded;
    UI16 uiRewardUnique;
    UI16 uiRewardCount;
    SI64 siRewardMoney;
    SI32 siValue;
    UI8 uiPad44[4];
    SI64 siFee;
    SI32 siFurther;
    SI32 siSeconds;
    SI64 siMoney;
    UI8 uiPad72[20];
    UI8 uiMoneySwitch;
    UI8 uiMode;
    UI8 uiPad94[2];
};
VARDUN_WIRE_RECORD(sDBResponse_DailyQuest2Add, 96);
static_assert(offsetof(sDBResponse_DailyQuest2Add, siOffer) == 12 && offsetof(sDBResponse_DailyQuest2Add, uiTarget) == 24 &&
              offsetof(sDBResponse_DailyQuest2Add, siValue) == 40 && offsetof(sDBResponse_DailyQuest2Add, siFee) == 48 &&
              offsetof(sDBResponse_DailyQuest2Add, siSeconds) == 60 && offsetof(sDBResponse_DailyQuest2Add, siMoney) == 64 &&
              offsetof(sDBResponse_DailyQuest2Add, uiMoneySwitch) == 92 && offsetof(sDBResponse_DailyQuest2Add, uiMode) == 93);

// 9012: the third quest taken from an offer of its board.
struct sDBResponse_DailyQuest3Add {
    sDBResponse_ItemHead clHead;
    SI32 siOffer;
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siTarget;
    SI16 siNeeded;
    SI16 siRewardUnique;
    SI16 siRewardCount;
    SI32 siValue;
    UI8 uiPad36[4];
    SI64 siFee;
    SI32 siFurther;
    SI32 siSeconds;
    SI64 siMoney;
    UI8 uiPad64[20];
    UI8 uiMoneySwitch;
    UI8 uiMode;
    UI8 uiPad86[2];
};
VARDUN_WIRE_RECORD(sDBResponse_DailyQuest3Add, 88);
static_assert(offsetof(sDBResponse_DailyQuest3Add, siValue) == 32 && offsetof(sDBResponse_DailyQuest3Add, siFee) == 40 &&
              offsetof(sDBResponse_DailyQuest3Add, siFurther) == 48 && offsetof(sDBResponse_DailyQuest3Add, siSeconds) == 52 &&
              offsetof(sDBResponse_DailyQuest3Add, siMoney) == 56 && offsetof(sDBResponse_DailyQuest3Add, uiMoneySwitch) == 84 &&
              offsetof(sDBResponse_DailyQuest3Add, uiMode) == 85);

// 5117 and 9008: the first or second quest ended (the mode byte the second's only).
struct sDBResponse_DailyQuestEnd {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    UI8 uiSuccess;
    UI8 uiPad21;
    SI16 siSlot;
    cltItem clItem;
    SI16 siValue;
    UI8 uiPad110[2];
    SI64 siMoney;
    SI64 siExp;
    UI8 uiMode;
    UI8 uiPad129[7];
};
VARDUN_WIRE_RECORD(sDBResponse_DailyQuestEnd, 136);
static_assert(offsetof(sDBResponse_DailyQuestEnd, siPersonID) == 12 && offsetof(sDBResponse_DailyQuestEnd, uiSuccess) == 20 &&
              offsetof(sDBResponse_DailyQuestEnd, siSlot) == 22 && offsetof(sDBResponse_DailyQuestEnd, clItem) == 24 &&
              offsetof(sDBResponse_DailyQuestEnd, siValue) == 108 && offsetof(sDBResponse_DailyQuestEnd, siMoney) == 112 &&
              offsetof(sDBResponse_DailyQuestEnd, siExp) == 120 && offsetof(sDBResponse_DailyQuestEnd, uiMode) == 128);
// The first quest's answer ends before the mode byte.
constexpr size_t kDailyQuestEndAnswerSize = 128;

// 9014: the third quest ended, with its item unique and the skill experience.
struct sDBResponse_DailyQuest3End {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    UI8 uiSuccess;
    UI8 uiPad21;
    SI16 siQuestUnique;
    SI16 siSlot;
    UI8 uiPad26[2];
    cltItem clItem;
    SI16 siValue;
    UI8 uiPad114[6];
    SI64 siMoney;
    SI64 siSkillExp;
    UI8 uiMode;
    UI8 uiPad137[7];
};
VARDUN_WIRE_RECORD(sDBResponse_DailyQuest3End, 144);
static_assert(offsetof(sDBResponse_DailyQuest3End, siQuestUnique) == 22 && offsetof(sDBResponse_DailyQuest3End, siSlot) == 24 &&
              offsetof(sDBResponse_DailyQuest3End, clItem) == 28 && offsetof(sDBResponse_DailyQuest3End, siValue) == 112 &&
              offsetof(sDBResponse_DailyQuest3End, siMoney) == 120 && offsetof(sDBResponse_DailyQuest3End, siSkillExp) == 128 &&
              offsetof(sDBResponse_DailyQuest3End, uiMode) == 136);

// 5119, 9010 and 9016: a quest's progress as saved (the mode byte the second's and third's only).
struct sDBResponse_DailyQuestSave {
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siCount;
    UI8 uiPad22[2];
    SI32 siSeconds;
    UI8 uiMode;
    UI8 uiPad29[3];
};
VARDUN_WIRE_RECORD(sDBResponse_DailyQuestSave, 32);
static_assert(offsetof(sDBResponse_DailyQuestSave, siCount) == 20 && offsetof(sDBResponse_DailyQuestSave, siSeconds) == 24 &&
              offsetof(sDBResponse_DailyQuestSave, uiMode) == 28);
constexpr size_t kDailyQuestSaveAnswerSize = 28;

// ---- taking a quest of a board ----
constexpr UI16 DBMSG_REQUEST_DAILYQUEST_ADD = 5114;
constexpr UI16 DBMSG_REQUEST_DAILYQUEST2_ADD = 9005;
constexpr UI16 DBMSG_REQUEST_DAILYQUEST3_ADD = 9011;

// 5114: the fee board's quest taken (its board index in the head), with the sender's village and
// five per cent of the fee; the database manager takes the fee.
struct sDBRequest_DailyQuestAdd {
    sDBCharHead clHead;  // usCharID: the board index
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siMonsterKind;
    SI16 siMonsterNum;
    SI16 siRewardItemUnique;
    SI16 siRewardItemNum;
    SI32 siRewardValue1;
    SI32 siRewardValue2;
    SI32 siQuestValue;
    UI8 uiZero36[4];
    SI32 siFeeLow;
    SI32 siFeeHigh;
    SI32 siSeconds;
    SI32 siSeconds2;
    SI32 siVillage;
    SI32 siOne;
    SI64 siFeeShare;
    SI32 siZero72;
    SI32 siValue;  // the request's own value, passed on
};
VARDUN_WIRE_RECORD(sDBRequest_DailyQuestAdd, 80);
static_assert(offsetof(sDBRequest_DailyQuestAdd, siPersonID) == 8 && offsetof(sDBRequest_DailyQuestAdd, siMonsterKind) == 16 &&
              offsetof(sDBRequest_DailyQuestAdd, siRewardValue1) == 24 && offsetof(sDBRequest_DailyQuestAdd, siQuestValue) == 32 &&
              offsetof(sDBRequest_DailyQuestAdd, siFeeLow) == 40 && offsetof(sDBRequest_DailyQuestAdd, siSeconds) == 48 &&
              offsetof(sDBRequest_DailyQuestAdd, siVillage) == 56 && offsetof(sDBRequest_DailyQuestAdd, siFeeShare) == 64 &&
              offsetof(sDBRequest_DailyQuestAdd, siValue) == 76);

// The tail 9005 and 9011 share: the time limit twice, the sender's village, the fee share, the reward
// kind the request names and the double flag.
struct sDailyQuestTakeTail {
    SI32 siSeconds;
    SI32 siSeconds2;
    SI32 siVillage;
    SI32 siOne;
    SI64 siFeeShare;
    SI32 siZero;
    SI32 siRewardMode;
    SI32 siDouble;
    UI8 uiZero[4];
};
VARDUN_WIRE_RECORD(sDailyQuestTakeTail, 40);
static_assert(offsetof(sDailyQuestTakeTail, siFeeShare) == 16 && offsetof(sDailyQuestTakeTail, siDouble) == 32);

// 9005: the hunting board's quest taken, in its double form when asked.
struct sDBRequest_DailyQuest2Add {
    sDBCharHead clHead;  // usCharID: the list index
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siMonsterKind;
    SI16 siMonsterNum;
    SI16 siRewardItemUnique;
    SI16 siRewardItemNum;
    SI32 siValue16;
    SI32 siValue20;
    SI32 siRewardMoney;
    UI8 uiZero36[4];
    SI32 siValue32;
    SI32 siValue36;
    sDailyQuestTakeTail clTail;
};
VARDUN_WIRE_RECORD(sDBRequest_DailyQuest2Add, 88);
static_assert(offsetof(sDBRequest_DailyQuest2Add, siMonsterKind) == 16 && offsetof(sDBRequest_DailyQuest2Add, siValue16) == 24 &&
              offsetof(sDBRequest_DailyQuest2Add, siRewardMoney) == 32 && offsetof(sDBRequest_DailyQuest2Add, siValue32) == 40 &&
              offsetof(sDBRequest_DailyQuest2Add, clTail) == 48);

// 9011: the making board's quest taken, in its double form when asked.
struct sDBRequest_DailyQuest3Add {
    sDBCharHead clHead;  // usCharID: the list index
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siItemUnique;
    SI16 siItemNum;
    SI16 siRewardItemUnique;
    SI16 siRewardItemNum;
    SI32 siRewardExp;
    UI8 uiZero28[4];
    SI32 siValue24;
    SI32 siValue28;
    sDailyQuestTakeTail clTail;
};
VARDUN_WIRE_RECORD(sDBRequest_DailyQuest3Add, 80);
static_assert(offsetof(sDBRequest_DailyQuest3Add, siItemUnique) == 16 && offsetof(sDBRequest_DailyQuest3Add, siRewardExp) == 24 &&
              offsetof(sDBRequest_DailyQuest3Add, siValue24) == 32 && offsetof(sDBRequest_DailyQuest3Add, clTail) == 40);
