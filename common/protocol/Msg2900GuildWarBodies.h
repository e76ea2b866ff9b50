#pragma once
// The bodies the game server sends of a running guild war: a character's guild information (2926),
// the start notice (2937), the result (2938) and the scores (2939). The types are those of the
// guild block.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/RecordBase.h"

// 2926: the six status values of the character's own guild, two zeros, its guild information and
// its char unique.
struct sGuildWarGuildInfo {
    SI32 siStatus[6];
    SI32 siZero[2];
    sPersonGuildInfo clGuild;
    SI32 siCharUnique;
};
VARDUN_WIRE_RECORD(sGuildWarGuildInfo, kGuildCharInfoBody);
static_assert(offsetof(sGuildWarGuildInfo, clGuild) == kGuildCharMembership &&
              offsetof(sGuildWarGuildInfo, siCharUnique) == kGuildCharUnique);

// 2937: both guild names and both guild marks.
struct sGuildWarStartNotice {
    char szHomeName[MAX_GUILD_NAME];
    char szAwayName[MAX_GUILD_NAME];
    SI16 siHomeMark;
    SI16 siAwayMark;
};
VARDUN_WIRE_RECORD(sGuildWarStartNotice, kGuildWarStartBody);
static_assert(offsetof(sGuildWarStartNotice, szAwayName) == 13 && offsetof(sGuildWarStartNotice, siHomeMark) == 26 &&
              offsetof(sGuildWarStartNotice, siAwayMark) == 28);

// 2938: the points change of the receiver's side.
struct sGuildWarResult {
    SI32 siPoints;
    SI32 siZero;
};
VARDUN_WIRE_RECORD(sGuildWarResult, 8);

// 2939: both scores.
struct sGuildWarScore {
    SI32 siHomeScore;
    SI32 siAwayScore;
};
VARDUN_WIRE_RECORD(sGuildWarScore, 8);
