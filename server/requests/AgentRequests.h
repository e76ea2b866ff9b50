#pragma once
// The local agent's messages for one online player, relayed to the player's client: a web address
// (agent 2 as 6834), a web-login token with its page (agent 5 as 6841) and a game-slot token (agent
// 7 as 6839). A message reaches the client only when the person it names is online as the
// character id it names.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltServer;

void SendAgentWebUrl(cltServer* server, const UI8* msg);
void SendAgentWebLogin(cltServer* server, const UI8* msg);
void SendAgentWebSlot(cltServer* server, const UI8* msg);

// The family's rows of the local agent's table.
ServerDBRows AgentMessageRows();
