#pragma once
// Block 200, the server's side of a character's progress: experience and fame gained, a level or
// fame level reached, the notices of a member's achievement, the death penalty, the revive question
// and a skill's experience; and the database requests a level-up and a skill level send.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/records/RecordBase.h"
#include "common/records/cltPSkillInfo.h"

constexpr SI32 kNoticeNameSize = 20;

// 270: an experience or fame gain (the reason is the two bytes the client reads as notice flags).
struct sMsgExpGain {
    SI16 siCharUnique;
    SI16 siReason;
    SI32 siExp;
    SI32 siFame;
};
VARDUN_WIRE_RECORD(sMsgExpGain, 12);
static_assert(offsetof(sMsgExpGain, siExp) == msg270::kExp && offsetof(sMsgExpGain, siFame) == msg270::kFame);

// 7221: a level (fame level 0) or a fame level (level 0) reached, to everyone around.
struct sMsgLevelUp {
    SI16 siCharUnique;
    UI8 uiLevel;
    UI8 uiFameLevel;
};
VARDUN_WIRE_RECORD(sMsgLevelUp, 4);

// 7222: a member's level (skill fields 0) or skill level (level 0), kind 1 to the guild, 2 to the
// village.
struct sMsgMemberAchievement {
    char szName[kNoticeNameSize];
    SI32 siLevel;
    SI32 siSkillLevel;
    SI32 siSkillPos;
    SI32 siKind;
};
VARDUN_WIRE_RECORD(sMsgMemberAchievement, 36);
static_assert(offsetof(sMsgMemberAchievement, siLevel) == 20 && offsetof(sMsgMemberAchievement, siKind) == 32);
constexpr SI32 kAchievementGuild = 1, kAchievementVillage = 2;

// 242: what a death cost: the money, the experience, the cause and the killer's name.
struct sMsgDeathPenalty {
    SI64 siMoney;
    SI32 siExp;
    SI16 siCause;
    char szKiller[kNoticeNameSize];
    UI8 uiPad[6];
};
VARDUN_WIRE_RECORD(sMsgDeathPenalty, 40);
static_assert(offsetof(sMsgDeathPenalty, siExp) == 8 && offsetof(sMsgDeathPenalty, siCause) == 12 &&
              offsetof(sMsgDeathPenalty, szKiller) == 14);

// 7226: the revive question of a dead character.
struct sMsgReviveAsk {
    SI16 siCharId;
    SI16 siKind;  // 1, or 1,000 for a death of cause 9
    SI16 siValue;
};
VARDUN_WIRE_RECORD(sMsgReviveAsk, 6);
static_assert(offsetof(sMsgReviveAsk, siValue) == msg7226::kKind);

// 218: a skill's entry after its experience changed.
struct sMsgSkillExp {
    SI16 siSkillPos;
    UI8 uiPad[2];
    cltSkillEntry clSkill;
};
VARDUN_WIRE_RECORD(sMsgSkillExp, 12);
static_assert(offsetof(sMsgSkillExp, clSkill) == msg218::kLevel);

// ---- database requests of the level-ups ----
constexpr UI16 DBMSG_REQUEST_TEACHERNOTICE = 68;
constexpr UI16 DBMSG_REQUEST_RECOMMENDREWARD = 93;
constexpr UI16 DBMSG_REQUEST_TEACHERREWARD = 115;
constexpr UI16 DBMSG_REQUEST_VILLAGELEVELUP = 438;

// 93: a recommended person's level to its recommender.
struct sDBRequest_RecommendReward {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    char szName[kNoticeNameSize];
    SI32 siRecommenderID;
    SI32 siLevel;
    SI32 siRecommendValue;
    SI32 siFlag;
};
VARDUN_WIRE_RECORD(sDBRequest_RecommendReward, 52);
static_assert(offsetof(sDBRequest_RecommendReward, szName) == 16 && offsetof(sDBRequest_RecommendReward, siFlag) == 48);

// 68: the teacher told of its pupil (the pupil's id in the header).
struct sDBRequest_TeacherNotice {
    sDBRequest_Head clHead;
    SI32 siTeacherID;
    SI16 siValue;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sDBRequest_TeacherNotice, 16);

// 115: the teacher's reward for a pupil's level.
struct sDBRequest_TeacherReward {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siTeacherID;
    SI32 siLevel;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBRequest_TeacherReward, 24);

// 438: a village resident's new level.
struct sDBRequest_VillageLevelUp {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siPersonByte;
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sDBRequest_VillageLevelUp, 20);
