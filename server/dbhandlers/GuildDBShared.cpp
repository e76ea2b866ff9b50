/*
 * Turns the guild bytes of a database answer into a record, overwrites the guild table's entry
 * with it, and spreads the result. TellGuildAround sends the member's current guild information,
 * so the member must be updated before it is called. CheckGuildLevel changes nothing in memory; it
 * only asks the database for a new level.
 */
#include "server/dbhandlers/GuildDBShared.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/LevelTables.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "server/core/ServerApi.h"

namespace {

struct sMsgGuildCharInfo {
    SI32 siStatus[GUILD_STATUS_VALUES];
    UI8 uiReserved[8];
    sPersonGuildInfo clGuild;
    SI32 siCharUnique;
};
// The body is sent as raw bytes, so a moved field must stop the build.
static_assert(sizeof(sMsgGuildCharInfo) == kGuildCharInfoBody &&
              offsetof(sMsgGuildCharInfo, clGuild) == kGuildCharMembership &&
              offsetof(sMsgGuildCharInfo, siCharUnique) == kGuildCharUnique);

constexpr SI32 kMaxGuildLevel = 100;

}  // namespace

cltGuild GuildOfBytes(const sGuildRecordBytes& bytes) {
    static_assert(sizeof(cltGuild) == kGuildRecordBytes);
    cltGuild guild;
    std::memcpy(static_cast<void*>(&guild), bytes, sizeof guild);
    return guild;
}

cltGuild* StoreGuild(cltServer* server, const cltGuild& record) {
    cltGuildManager* guilds = MainManager<cltGuildManager>(server);
    cltGuild* stored = guilds ? guilds->GetGuild(record.siUnique) : nullptr;
    if (stored) *stored = record;
    return stored;
}

void TellGuildAround(cltCharServer& member, const cltGuild* guild) {
    sMsgGuildCharInfo body{};
    // Without a guild the six status values stay zero.
    if (guild) std::memcpy(body.siStatus, guild->clStatus.siAbility, sizeof body.siStatus);
    body.clGuild = member.GetPersonInfo()->clBI.clGuild;
    body.siCharUnique = member.GetCharUnique();
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_GUILD_CHARINFO>(body);
    member.SendClientMsg(msg, 1);
}

void CheckGuildLevel(cltServer* server, const cltGuild& guild, bool up, bool down) {
    const SI32 now = guild.siLevel;
    const SI32 level = GetLevelFromExp(guild.siPoint);
    // One step is enough to trigger a request, which names the final level: at level 3 with points
    // worth 5 and up set, 5 is requested. Level 100 never asks upwards, level 1 never downwards.
    if (!((up && now < level && now < kMaxGuildLevel) || (down && level < now && now > 1))) return;
    sDBRequest_Guild_SetLevel request;
    SetPacketSize(&request, sizeof request);
    SetPacketType(&request, DBMSG_REQUEST_GUILD_SETLEVEL);
    request.siGuildUnique = guild.siUnique;
    request.siLevel = level;
    server->SendDBMsg(0, &request, sizeof request);
}
