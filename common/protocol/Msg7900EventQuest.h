#pragma once
// Block 7900: event quests, auction, the seasonal events, the mission quest, the empire.
#include "NLib/NDataTypes.h"


#include <cstddef>

#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/PersonParts.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_KINDBLOOM_QUESTREWARD = 7903;
constexpr UI16 GAMEMSG_RESPONSE_RACCOONEVENT = 7907;
constexpr UI16 GAMEMSG_RESPONSE_NEWYEAR_OPEN = 7909;
constexpr UI16 GAMEMSG_RESPONSE_MISSIONQUEST_START = 7911;

// 7902: the donation quest's clear condition as the quest tables hold it, then its reward.
struct sMsgKindbloomQuestStart {
    SI32 siReserved;
    cltQuestClearCondition clCond;
    cltQuestReward clReward;
};
static_assert(offsetof(sMsgKindbloomQuestStart, clCond) == 4 && offsetof(sMsgKindbloomQuestStart, clReward) == 16 &&
              sizeof(sMsgKindbloomQuestStart) == 112);

// 7904: an auction event's kind and value.
struct sMsgAuctionEvent {
    SI32 siKind;
    SI32 siValue;
};
static_assert(sizeof(sMsgAuctionEvent) == 8);

// 7907: a raccoon event notice: two places with their coordinate indexes, a name and a text.
constexpr SI32 MAX_RACCOON_POINT = 11;
struct sMsgRaccoonEvent {
    SI32 siNoticeKind;
    SI32 siReserved;
    char szPlace[2][32];
    char szName[20];
    SI32 siPoint[MAX_RACCOON_POINT][2];
    SI32 siPointIndex[MAX_RACCOON_POINT];
    char szText[256];
};
static_assert(offsetof(sMsgRaccoonEvent, szPlace) == 8 && offsetof(sMsgRaccoonEvent, szName) == 72 &&
              offsetof(sMsgRaccoonEvent, siPoint) == 92 && offsetof(sMsgRaccoonEvent, siPointIndex) == 180 &&
              offsetof(sMsgRaccoonEvent, szText) == 224 && sizeof(sMsgRaccoonEvent) == 480);

// 7911: the mission quest a character takes, as its person record keeps it, and the further value.
struct sMsgMissionQuestStart {
    UI8 uiReserved[8];
    cltQuestCommonInfo clQuest;
    SI32 siMissionValue;
    UI8 uiTail[4];
};
static_assert(offsetof(sMsgMissionQuestStart, clQuest) == 8 && offsetof(sMsgMissionQuestStart, siMissionValue) == 120 &&
              sizeof(sMsgMissionQuestStart) == 128);

// 7801 and 7803: a naming level reached, and a character's selected naming.
struct sMsgNamingSuccess {
    SI32 siType;
    SI32 siLevel;
};
static_assert(sizeof(sMsgNamingSuccess) == 8);
struct sMsgSetNaming {
    SI32 siCharUnique;
    SI32 siType;
    SI32 siLevel;
};
static_assert(sizeof(sMsgSetNaming) == 12);

// The attendance board's asks: 7821 with 1 (today's stamp), 7823 with 3 (the reward).
constexpr UI16 GAMEMSG_REQUEST_ATTENDANCE_STAMP = 7821;
constexpr UI16 GAMEMSG_REQUEST_ATTENDANCE_REWARD = 7823;
struct sRequest_Attendance {
    UI8 uiKind;
};
static_assert(sizeof(sRequest_Attendance) == 1);

// The naming quests: 7800 starts the quest of a type's level, 7802 wears a title (0, 0 takes it off).
constexpr UI16 GAMEMSG_REQUEST_NAMINGQUEST_START = 7800;
constexpr UI16 GAMEMSG_REQUEST_NAMINGQUEST_SETNAMING = 7802;
struct sRequest_Naming {
    SI32 siType;
    SI32 siLevel;
};
static_assert(sizeof(sRequest_Naming) == 8);

// 44: the naming title a person wears (type and level).
constexpr UI16 DBMSG_REQUEST_SELECTNAMING = 44;
struct sDBRequest_SelectNaming {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siType;
    SI32 siLevel;

    sDBRequest_SelectNaming(SI32 personId, SI32 type, SI32 level)
        : clHead(DBMSG_REQUEST_SELECTNAMING, sizeof(sDBRequest_SelectNaming)), siPersonID(personId), siType(type), siLevel(level) {}
};
static_assert(sizeof(sDBRequest_SelectNaming) == 20 && offsetof(sDBRequest_SelectNaming, siType) == 12);

// 7900: the Kindbloom donation quest asked for (its quest type 21 and 10).
constexpr UI16 GAMEMSG_REQUEST_KINDBLOOM_DONATE = 7900;
struct sRequest_KindbloomDonate {
    SI32 siQuestType;
    SI32 siValue;
};
static_assert(sizeof(sRequest_KindbloomDonate) == 8);

// 7908: the new-year gift button clicked; the body is SI32 0.
