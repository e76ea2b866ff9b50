#pragma once
// What a server character writes back to the database manager on its timed passes, at log-out and
// at close: level, position, skills, equipment, horses, summons, prison and health, the log-out
// records; and the few messages those passes send to clients and to the front server.
// Zero-filled; each is sent whole.
#include <cstddef>
#include <cstring>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/BasicRecords.h"
#include "common/records/HorseRecord.h"
#include "common/records/PersonParts.h"
#include "common/records/RecordBase.h"
#include "common/records/SummonInfo.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_SETHORSE = 0;
constexpr UI16 DBMSG_REQUEST_SETLEVELINFO = 22;
constexpr UI16 DBMSG_REQUEST_SETPOS = 26;
constexpr UI16 DBMSG_REQUEST_SETPRISON = 76;
constexpr UI16 DBMSG_REQUEST_PERSONLOGOUT = 78;
constexpr UI16 DBMSG_REQUEST_SETSKILLEXP = 204;
constexpr UI16 DBMSG_REQUEST_SETEQUIPITEM = 320;
constexpr UI16 DBMSG_REQUEST_SETSUMMON = 343;
constexpr UI16 DBMSG_REQUEST_SETSUMMONEQUIP = 383;
constexpr UI16 DBMSG_REQUEST_SETRESIDENTPLAYTIME = 436;
constexpr UI16 DBMSG_REQUEST_ACCOUNTLOGOUT = 5872;
constexpr UI16 DBMSG_REQUEST_LOGOUTVALUE = 9037;
constexpr UI16 DBMSG_REQUEST_PVPBETPRIZE = 9082;
constexpr UI16 DBMSG_REQUEST_DAILYQUEST1SAVE = 5118;
constexpr UI16 DBMSG_REQUEST_DAILYQUEST2SAVE = 9009;
constexpr UI16 DBMSG_REQUEST_DAILYQUEST3SAVE = 9015;
constexpr UI16 GAMEMSG_RESPONSE_HORSELOOK = 7218;
constexpr UI16 FRONTMSG_REQUEST_LOGOUT = 5;

// The head every request of a character carries: the character id at 6.
struct sDBCharHead {
    sPacketHeader clHeader;
    UI8 uiReserved5;
    UI16 usCharID;
};
static_assert(sizeof(sDBCharHead) == 8 && offsetof(sDBCharHead, usCharID) == 6);

template <class T>
inline void InitDBCharRequest(T* record, UI16 type, SI32 charId) {
    ZeroRecord(record);
    record->clHead.clHeader.uiSize = sizeof(T);
    record->clHead.clHeader.uiType = type;
    record->clHead.usCharID = static_cast<UI16>(charId);
}

// 0: a horse of the person (reason 2 changed, 4 died of age, 7 and 8 a timed state ended).
struct sDBRequest_SetHorse {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI16 siReason;
    SI16 siHorseIndex;
    cltHorse clHorse;
};
VARDUN_WIRE_RECORD(sDBRequest_SetHorse, 116);
static_assert(offsetof(sDBRequest_SetHorse, siReason) == 12 && offsetof(sDBRequest_SetHorse, siHorseIndex) == 14 &&
              offsetof(sDBRequest_SetHorse, clHorse) == 16);

// 4: the horse list's option byte.
constexpr UI16 DBMSG_REQUEST_SETHORSEOPTION = 4;
struct sDBRequest_SetHorseOption {
    sDBCharHead clHead;
    SI32 siPersonID;
    UI8 uiOption;
    UI8 uiPad13[3];
};
VARDUN_WIRE_RECORD(sDBRequest_SetHorseOption, 16);
static_assert(offsetof(sDBRequest_SetHorseOption, uiOption) == 12);

// 22: level and experience.
struct sDBRequest_SetLevelInfo {
    sDBCharHead clHead;
    SI32 siPersonID;
    UI8 uiPad12[4];
    SI64 siExp;
    SI32 siLevel;
    SI32 siFameExp;
    SI16 siFameLevel;
    SI16 siArgA;
    SI32 siArgB;
    SI32 siValue40;
    UI8 uiPad44[4];
};
VARDUN_WIRE_RECORD(sDBRequest_SetLevelInfo, 48);
static_assert(offsetof(sDBRequest_SetLevelInfo, siExp) == 16 && offsetof(sDBRequest_SetLevelInfo, siLevel) == 24 &&
              offsetof(sDBRequest_SetLevelInfo, siFameExp) == 28 && offsetof(sDBRequest_SetLevelInfo, siFameLevel) == 32 &&
              offsetof(sDBRequest_SetLevelInfo, siArgA) == 34 && offsetof(sDBRequest_SetLevelInfo, siArgB) == 36 &&
              offsetof(sDBRequest_SetLevelInfo, siValue40) == 40);

// 26: the position with life and mana.
struct sDBRequest_SetPos {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI16 siPos[4];  // map index, x, y and the position's fourth value
    SI32 siLife;
    SI32 siMana;
    SI32 siValue[2];
    SI32 siRecord[2];
};
VARDUN_WIRE_RECORD(sDBRequest_SetPos, 44);
static_assert(offsetof(sDBRequest_SetPos, siPos) == 12 && offsetof(sDBRequest_SetPos, siLife) == 20 &&
              offsetof(sDBRequest_SetPos, siMana) == 24 && offsetof(sDBRequest_SetPos, siValue) == 28 &&
              offsetof(sDBRequest_SetPos, siRecord) == 36);

// 76: the prison record.
struct sDBRequest_SetPrison {
    sDBCharHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
    sNameValue50 clPrison;
};
VARDUN_WIRE_RECORD(sDBRequest_SetPrison, 80);
static_assert(offsetof(sDBRequest_SetPrison, siPersonID) == 12 && offsetof(sDBRequest_SetPrison, clPrison) == 16);

// 78: the log-out record with the connection's peer address text.
struct sDBRequest_PersonLogout {
    sDBCharHead clHead;
    SI32 siPersonID;
    char szAddress[64];
    UI8 uiFlag;
    UI8 uiPad77[3];
};
VARDUN_WIRE_RECORD(sDBRequest_PersonLogout, 80);
static_assert(offsetof(sDBRequest_PersonLogout, szAddress) == 12 && offsetof(sDBRequest_PersonLogout, uiFlag) == 76);

// 204: one skill's experience.
struct sDBRequest_SetSkillExp {
    sDBCharHead clHead;
    SI32 siPersonID;
    UI8 uiSkill;
    UI8 uiPad13[3];
    SI32 siExp;
};
VARDUN_WIRE_RECORD(sDBRequest_SetSkillExp, 20);
static_assert(offsetof(sDBRequest_SetSkillExp, uiSkill) == 12 && offsetof(sDBRequest_SetSkillExp, siExp) == 16);

// 320: one equipment position's item.
struct sDBRequest_SetEquipItem {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI16 siPos;
    UI8 uiPad14[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBRequest_SetEquipItem, 100);
static_assert(offsetof(sDBRequest_SetEquipItem, siPos) == 12 && offsetof(sDBRequest_SetEquipItem, clItem) == 16);

// 343: one summon record of the person.
struct sDBRequest_SetSummon {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI16 siAction;
    UI8 uiIndex;
    UI8 uiPad15;
    sSummon clSummon;
};
VARDUN_WIRE_RECORD(sDBRequest_SetSummon, 104);
static_assert(offsetof(sDBRequest_SetSummon, siAction) == 12 && offsetof(sDBRequest_SetSummon, uiIndex) == 14 &&
              offsetof(sDBRequest_SetSummon, clSummon) == 16);

// 383: one equipment position of a summon, sent by the owner.
struct sDBRequest_SetSummonEquip {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI32 siSummonType;
    SI16 siPos;
    UI8 uiPad18[2];
    cltItem clItem;
    SI16 siOne;
    UI8 uiPad106[2];
};
VARDUN_WIRE_RECORD(sDBRequest_SetSummonEquip, 108);
static_assert(offsetof(sDBRequest_SetSummonEquip, siSummonType) == 12 && offsetof(sDBRequest_SetSummonEquip, siPos) == 16 &&
              offsetof(sDBRequest_SetSummonEquip, clItem) == 20 && offsetof(sDBRequest_SetSummonEquip, siOne) == 104);

// 436: a resident's play seconds in its home village.
struct sDBRequest_SetResidentPlayTime {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI32 siSeconds;
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sDBRequest_SetResidentPlayTime, 20);

// 2712: points to a guild from a member's hour of play.
struct sDBRequest_GuildAddPoint {
    sDBCharHead clHead;
    SI32 siGuildUnique;
    SI32 siPersonID;
    SI32 siValue[3];  // 1, 1, 150
};
VARDUN_WIRE_RECORD(sDBRequest_GuildAddPoint, 28);
static_assert(offsetof(sDBRequest_GuildAddPoint, siPersonID) == 12 && offsetof(sDBRequest_GuildAddPoint, siValue) == 16);

// 5872: the account's log-out record of service area 1.
struct sDBRequest_AccountLogout {
    sDBCharHead clHead;
    SI32 siServerUnique;
    char szGameCode[20];
    char szAccountID[20];
    char szName[20];
    SI32 siLoginDate[4];
    SI32 siLogoutDate[4];
    char szAddress[64];
    char szText[16];
    SI32 siLoginValue;
    SI32 siLevel;
    SI32 siPlayMinutes;
    UI8 uiPad196[4];
    SI64 siMoney;
    UI8 uiByte;
    UI8 uiPad209[7];
};
VARDUN_WIRE_RECORD(sDBRequest_AccountLogout, 216);
static_assert(offsetof(sDBRequest_AccountLogout, szGameCode) == 12 && offsetof(sDBRequest_AccountLogout, szAccountID) == 32 &&
              offsetof(sDBRequest_AccountLogout, szName) == 52 && offsetof(sDBRequest_AccountLogout, siLoginDate) == 72 &&
              offsetof(sDBRequest_AccountLogout, siLogoutDate) == 88 && offsetof(sDBRequest_AccountLogout, szAddress) == 104 &&
              offsetof(sDBRequest_AccountLogout, szText) == 168 && offsetof(sDBRequest_AccountLogout, siLoginValue) == 184 &&
              offsetof(sDBRequest_AccountLogout, siLevel) == 188 && offsetof(sDBRequest_AccountLogout, siPlayMinutes) == 192 &&
              offsetof(sDBRequest_AccountLogout, siMoney) == 200 && offsetof(sDBRequest_AccountLogout, uiByte) == 208);

// 9037: the 64-bit log-out value (usCharID 0).
struct sDBRequest_LogoutValue {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI32 siZero;
    SI64 siValue;
};
VARDUN_WIRE_RECORD(sDBRequest_LogoutValue, 24);
static_assert(offsetof(sDBRequest_LogoutValue, siValue) == 16);

// 9082: the bet prize of a PVP winner was given.
struct sDBRequest_PVPBetPrize {
    sDBCharHead clHead;
    SI32 siPersonID;
    UI8 uiDone;
    UI8 uiPad13[3];
};
VARDUN_WIRE_RECORD(sDBRequest_PVPBetPrize, 16);

// 5118, 9009 and 9015: a running daily quest kept at log-out. At 24 the first quest has its monster
// kind (SI16); the second its mode byte and at 26 its monster kind; the third its mode byte.
struct sDBRequest_DailyQuestSave {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI32 siCharID;
    SI16 siCount;
    UI8 uiPad18[2];
    SI32 siSecondsLeft;
    UI8 uiTail[4];
};
VARDUN_WIRE_RECORD(sDBRequest_DailyQuestSave, 28);
static_assert(offsetof(sDBRequest_DailyQuestSave, siCount) == 16 && offsetof(sDBRequest_DailyQuestSave, siSecondsLeft) == 20 &&
              offsetof(sDBRequest_DailyQuestSave, uiTail) == 24);

// 7218 (9 bytes): a person's horse looks changed.
struct sMsgHorseLook {
    SI16 siCharUnique;
    SI16 siHorseType;
};
static_assert(sizeof(sMsgHorseLook) + kPacketHeaderSize == 9);

// Front server 5 (77 bytes): an account left; the play minutes -1 outside the tired system.
struct sFrontMsg_Logout {
    sPacketHeader clHeader;
    UI8 uiAccount[4];  // SI32 at 5, unaligned
    char szAccountID[20];
    UI8 uiZero[44];
    UI8 uiMinutes[4];  // SI32 at 73, unaligned
};
VARDUN_WIRE_RECORD(sFrontMsg_Logout, 77);
static_assert(offsetof(sFrontMsg_Logout, szAccountID) == 9 && offsetof(sFrontMsg_Logout, uiMinutes) == 73);
