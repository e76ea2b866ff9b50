#pragma once
// Block 2900: the guild war page's application (2950), the war application the server forwards to
// the challenged guild's master (2951) and that master's answer (2952).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_GUILDWAR_APPLY = 2950;
constexpr UI16 GAMEMSG_REQUEST_GUILDWAR_ANSWER = 2952;
constexpr UI16 GAMEMSG_REQUEST_GUILDWAR_RESERVE = 2935;  // the room; a direct reservation
constexpr size_t kGuildWarNameSize = 13;  // twelve characters and the terminator

// 2950: the room, the free slot chosen and the guild to fight.
struct sGuildWarApplyRequest {
    SI32 siRoom;
    SI32 siSlot;
    char szEnemyName[kGuildWarNameSize];
    UI8 uiPad[3];
};
static_assert(sizeof(sGuildWarApplyRequest) == 24 && offsetof(sGuildWarApplyRequest, szEnemyName) == 8);
static_assert(std::is_trivially_copyable_v<sGuildWarApplyRequest>);

// 2951: the room and the reservation record of the slot asked for; names need not be terminated.
struct sGuildWarApplication {
    SI32 siRoom;
    SI32 siSlot;
    SI32 siHomeGuild;
    char szHomeName[kGuildWarNameSize];
    UI8 uiPad25[3];
    SI32 siAwayGuild;
    char szAwayName[kGuildWarNameSize];
    UI8 uiStarted;
    UI8 uiPad46[2];
};
static_assert(sizeof(sGuildWarApplication) == 48 && offsetof(sGuildWarApplication, szHomeName) == 12 &&
              offsetof(sGuildWarApplication, siAwayGuild) == 28 && offsetof(sGuildWarApplication, szAwayName) == 32 &&
              offsetof(sGuildWarApplication, uiStarted) == 45);
static_assert(std::is_trivially_copyable_v<sGuildWarApplication>);

// 2952: accept (1) or deny (0) with the application's fields, names terminated.
struct sGuildWarAnswerRequest {
    UI8 uiAccept;
    UI8 uiPad1[3];
    SI32 siRoom;
    SI32 siSlot;
    SI32 siHomeGuild;
    char szHomeName[kGuildWarNameSize];
    UI8 uiPad29[3];
    SI32 siAwayGuild;
    char szAwayName[kGuildWarNameSize];
    UI8 uiPad49[3];
};
static_assert(sizeof(sGuildWarAnswerRequest) == 52 && offsetof(sGuildWarAnswerRequest, siRoom) == 4 &&
              offsetof(sGuildWarAnswerRequest, szHomeName) == 16 && offsetof(sGuildWarAnswerRequest, siAwayGuild) == 32 &&
              offsetof(sGuildWarAnswerRequest, szAwayName) == 36);
static_assert(std::is_trivially_copyable_v<sGuildWarAnswerRequest>);
