#pragma once
// Block 2900: guilds, guild wars and the guild dungeon. The answers carry the 2,440-byte guild
// record (cltGuild), read here by the offsets the client uses.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_GUILD_CREATE = 2901;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_NOTICE = 2903;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_JOINAPPLY = 2905;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_LEAVE = 2909;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_CLOSE = 2911;
constexpr UI16 GAMEMSG_REQUEST_GUILD_LIST = 2912;
constexpr UI16 GAMEMSG_REQUEST_GUILD_MYGUILD = 2914;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_MYGUILD = 2915;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_SETTING = 2923;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_CHANGEDONE = 2925;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_GIVEMONEY = 2928;
constexpr UI16 GAMEMSG_REQUEST_GUILDWAR_RESERVELIST = 2933;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_CHARINFO = 2926;
constexpr UI16 GAMEMSG_RESPONSE_GUILDWAR_APPLY = 2936;
constexpr UI16 GAMEMSG_RESPONSE_GUILDWAR_START = 2937;
constexpr UI16 GAMEMSG_RESPONSE_GUILDWAR_END = 2938;
constexpr UI16 GAMEMSG_RESPONSE_GUILDWAR_SCORE = 2939;
constexpr UI16 GAMEMSG_RESPONSE_GUILDDUNGEON_APPLYLIST = 2941;

constexpr UI32 kGuildRecordSize = 2440;
constexpr UI32 kGuildUnique = 0;
constexpr UI32 kGuildName = 4;
constexpr UI32 kGuildNameSize = 13;
constexpr UI32 kGuildVillage = 20;
constexpr UI32 kGuildMark = 56;
constexpr UI32 kGuildConfirm = 2400;

// 2901 and 2915: the result, 4 bytes, the guild record.
constexpr UI32 kGuildAnswerRecord = 8;

struct sGuildListRequest {
    SI32 siVillageUnique;
    SI32 siZero;
};
static_assert(sizeof(sGuildListRequest) == 8);

// 2937: the two guild names and two values.
constexpr UI32 kGuildWarStartBody = 30;
constexpr UI32 kGuildWarMs = 840000;  // fourteen minutes

// 2941: fifty guild names, then their points at 652.
constexpr SI32 kDungeonApplicants = 50;
constexpr UI32 kDungeonApplicantPoints = 652;
constexpr UI32 kDungeonApplyListBody = kDungeonApplicantPoints + 4 * kDungeonApplicants;

// 2926: seven values of the guild mark, the membership (40 bytes) at 32, the character unique at 72.
constexpr UI32 kGuildCharMembership = 32;
constexpr UI32 kGuildCharUnique = 72;
constexpr UI32 kGuildCharInfoBody = 76;
