#pragma once
// The client's table of game-message handlers: one slot per message type below 8,209, every slot
// holding the default handler until its own handler is built. Those built so far: the game server's
// first answer (1), the character list (3, 8, 10) and the play-time answer (266).
#include "NLib/NDataTypes.h"

class cltClient;

constexpr UI16 GAMEMSG_RESPONSE_GAMELOGIN = 1;
constexpr UI16 GAMEMSG_RESPONSE_CHARLISTENTRY = 3;
constexpr UI16 GAMEMSG_RESPONSE_CHARLISTUPDATE = 8;
constexpr UI16 GAMEMSG_RESPONSE_CHARLISTDELETE = 10;
constexpr UI16 GAMEMSG_REQUEST_PLAYTIME = 265;
constexpr UI16 GAMEMSG_RESPONSE_PLAYTIME = 266;

// Every slot of the client's table: the default handler, then the handlers built.
void FillClientHandlerTable(cltClient* client);
// Takes the message and does nothing.
void DefaultClientHandler(cltClient* client, const UI8* msg);
