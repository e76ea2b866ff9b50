#pragma once
// Web pages of the publisher channels: the notice or terms page of the sender's channel (the
// account id's suffix after its first '@'), answered as 6834, and the two web-login requests handed
// to the local agent, whose answers come back through the agent's rows.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltServer;

// The channel page of an account id on the billing host into the buffer; false (and an empty
// buffer) for an account id without a channel of its own.
bool GetChannelingPageURL(const char* accountId, const char* host, char* out, size_t size);

void DoMsg_GAMEMSG_REQUEST_CHANNELINGPAGE(cltServer* server, const UI8* msg, SI32 senderId);
void DoMsg_GAMEMSG_REQUEST_WEBLOGINKEY(cltServer* server, const UI8* msg, SI32 senderId);
void DoMsg_GAMEMSG_REQUEST_WEBLOGINPAGE(cltServer* server, const UI8* msg, SI32 senderId);
