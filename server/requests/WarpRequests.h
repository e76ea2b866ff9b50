#pragma once
// The warps the server carries out on request: to a map (a ticket or money), to a position, to a
// friend or guild member and to a named person (a ticket each, none with a free-warp right), and
// the free gates: the event gate by level, the server gate and the black-army war gates.
#include "server/core/ServerHandlers.h"

class cltServer;
class cltCharServer;

ServerRequestRows WarpRequestRows();

// The sender of a gate that warps for nothing: alive, able to act (never from prison) and not held
// by a fight; with a gate kind, a character of that kind (or of the other kind) stands on the
// sender's map.
cltCharServer* GateSender(cltServer* server, SI32 senderId, const char* gateKind, const char* otherKind = nullptr);
