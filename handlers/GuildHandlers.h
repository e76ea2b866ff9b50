#pragma once
// The handlers of the guilds: creation, membership and lists, the guild's money and names, the
// guild wars and the guild dungeons.
#include <vector>

#include "client/net/ClientHandlers.h"
#include "dialogs/social/guild/CNBeGuildMemberDlg.h"

// The family's table of rows.
ClientHandlerRows GuildHandlerRows();
// The rows the guild war recommendation window lists for its answer (2955); none for another type.
std::vector<sGuildRow> MakeGuildRows(cltClient* client, UI16 type, const UI8* body, UI32 size);
