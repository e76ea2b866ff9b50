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

constexpr UI16 GAMEMSG_RESPONSE_GUILD_MYGUILDCHANGE = 2907;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_LIST = 2913;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_APPLYRESULT = 2917;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_CONFIRMMEMBER = 2919;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_PAY = 2921;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_CHANGENAME = 2930;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_CHANGEMASTER = 2932;
constexpr UI16 GAMEMSG_RESPONSE_GUILDWAR_RESERVELIST = 2934;
constexpr UI16 GAMEMSG_RESPONSE_GUILDDUNGEON_APPLY = 2943;
constexpr UI16 GAMEMSG_RESPONSE_GUILDDUNGEON_LIST = 2945;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_MEMBERLIST = 2947;
constexpr UI16 GAMEMSG_RESPONSE_GUILD_VILLAGELIST = 2949;
constexpr UI16 GAMEMSG_RESPONSE_GUILDWAR_APPLYINFO = 2951;
constexpr UI16 GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST = 2955;

// 2907, 2917, 2919, 2921, 2932: 8 bytes, the guild record, then the answer's own fields at 2448.
constexpr UI32 kGuildAnswerExtra = kGuildAnswerRecord + kGuildRecordSize;
constexpr UI32 kGuildPayBody = 2464;  // two SI32 of the text at 2448 and 2452, the money at 2456

// 2913: fifty guilds in columns, and the window that asked.
constexpr SI32 kGuildListCount = 50;
constexpr UI32 kGuildListUnique = 0;
constexpr UI32 kGuildListFirst = 200;
constexpr UI32 kGuildListSecond = 300;
constexpr UI32 kGuildListName = 400;
constexpr UI32 kGuildListMaster = 1050;
constexpr UI32 kGuildListMasterSize = 20;
constexpr UI32 kGuildListByte = 2050;
constexpr UI32 kGuildListVillage = 2100;
constexpr UI32 kGuildListFourth = 2300;
constexpr UI32 kGuildListMap = 2500;
constexpr UI32 kGuildListTarget = 2700;
constexpr UI32 kGuildListBody = 2704;
// Where the list's columns go in a guild record.
constexpr UI32 kGuildFirstValue = 32;
constexpr UI32 kGuildFourthValue = 24;
constexpr UI32 kGuildMaster = 84;

// 2934: 48 reservations of 44 bytes.
constexpr SI32 kGuildWarReserves = 48;
constexpr UI32 kGuildWarReserveSize = 44;
constexpr UI32 kGuildWarReserveBody = kGuildWarReserves * kGuildWarReserveSize;
static_assert(kGuildWarReserveBody == 2112);

// 2943: the success byte and the map.
constexpr UI32 kGuildDungeonApplyBody = 8;

// 2945: thirty maps with their guilds and two numbers.
constexpr SI32 kGuildDungeons = 30;
constexpr UI32 kGuildDungeonName = 120;
constexpr UI32 kGuildDungeonValue = 512;
constexpr UI32 kGuildDungeonMoney = 632;
constexpr UI32 kGuildDungeonListBody = 872;
static_assert(kGuildDungeonMoney + 8 * kGuildDungeons == kGuildDungeonListBody);

// 2947: 32 members: person ids, names, maps and the connected bytes.
constexpr SI32 kGuildMembers = 32;
constexpr UI32 kGuildMemberName = 128;
constexpr UI32 kGuildMemberNameSize = 20;
constexpr UI32 kGuildMemberMap = 768;
constexpr UI32 kGuildMemberConnected = 896;
constexpr UI32 kGuildMemberListBody = 928;

// 2949: one byte per village slot.
constexpr SI32 kGuildVillageSlots = 100;
// 2951: the reservation record.
constexpr UI32 kGuildWarApplyInfoBody = 48;

// 2955: thirty recommended guilds.
constexpr SI32 kGuildRecommends = 30;
constexpr UI32 kGuildRecommendSecond = 390;
constexpr UI32 kGuildRecommendSecondSize = 20;
constexpr UI32 kGuildRecommendFirstValue = 992;
constexpr UI32 kGuildRecommendSecondValue = 1112;
constexpr UI32 kGuildRecommendListBody = 1232;
