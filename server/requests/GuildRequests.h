#pragma once
// The guilds' founding, membership and administration: founding at a village's guild hall, joining
// and leaving, the master's and second master's decisions, the hall chief's approval and fee, and the
// guild lists. Every change goes to the database; its answers change the guilds and the members.
#include "server/core/ServerHandlers.h"

class cltCharServer;
struct cltGuild;

ServerRequestRows GuildRequestRows();

// The sender's guild record (his membership's guild unique); null when none.
cltGuild* SenderGuild(cltServer* server, const cltCharServer& sender);
// The sender's grade in his guild (1 master, 2 member, 3 applicant, 4 second master).
UI8 SenderGuildGrade(const cltCharServer& sender);
