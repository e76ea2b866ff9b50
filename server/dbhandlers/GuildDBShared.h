#pragma once
// What the guild and guild-point answers share: the guild record of an answer, its storing into the
// guild table, the online members, the guild notice (2926) around a member and the level check.
#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg2700Guild.h"

class cltServer;
class cltCharServer;
struct cltGuild;

cltGuild GuildOfBytes(const sGuildRecordBytes& bytes);
// The table's record of the same unique overwritten; null (nothing stored) when the table has none.
cltGuild* StoreGuild(cltServer* server, const cltGuild& record);
// 2926 to the characters around the member: the guild's six status values, the member's guild
// information and character unique.
void TellGuildAround(cltCharServer& member, const cltGuild* guild);
// The level of the guild's points asked for (2728) when it lies above (up) or below (down) its level.
void CheckGuildLevel(cltServer* server, const cltGuild& guild, bool up, bool down);
