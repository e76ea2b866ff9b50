#pragma once
// Block 5700: quests: their state and the progress of their clear conditions.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_QUEST_CLEAR = 5700;     // sMsgQuestClear
constexpr UI16 GAMEMSG_REQUEST_QUEST_PROGRESS = 5702;  // sMsgQuestProgress
constexpr UI16 GAMEMSG_REQUEST_QUESTCANCEL = 5701;      // SI16 quest type, SI16 quest unique
// The mission quest: a new or the present mission (SI32 kind, 1 makes a new one), and giving it up
// (SI32 mission unique). Its acceptance is 7912.
// The special quest done: the 96-byte reward, SI32 the index marked done, the all-done byte.
constexpr UI16 GAMEMSG_RESPONSE_REWARD_SUMMARY = 284;
constexpr UI32 kSpecialQuestDoneBody = 112;
// 7911: the mission kind, the mission's head from 8, its reward from 24, its time value at 120.
constexpr UI32 kMissionQuestBody = 128;

struct sMsgQuestClear {
    SI16 siQuestType;
    SI16 siQuestUnique;
    SI16 siValue;  // 40
    SI16 siZero;
};
static_assert(sizeof(sMsgQuestClear) == 8 && std::is_trivially_copyable_v<sMsgQuestClear>);

struct sMsgQuestProgress {
    SI16 siQuestType;
    SI16 siQuestUnique;
    SI16 siKind;
    SI16 siParam1;
    SI16 siParam2;
};
static_assert(sizeof(sMsgQuestProgress) == 10 && offsetof(sMsgQuestProgress, siParam2) == 8 &&
              std::is_trivially_copyable_v<sMsgQuestProgress>);

// The same ten bytes as the world clicks fill them.
#pragma pack(push, 1)
struct sQuestProgressBody {
    UI16 uiQuestType;
    UI16 uiQuestUnique;
    UI16 uiClearKind;
    UI16 uiPara1;
    UI16 uiPara2;
};
#pragma pack(pop)
static_assert(sizeof(sQuestProgressBody) == 10 && std::is_trivially_copyable_v<sQuestProgressBody>);
static_assert(offsetof(sQuestProgressBody, uiPara2) == offsetof(sMsgQuestProgress, siParam2));
