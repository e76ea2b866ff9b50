#pragma once
// Item making: the make request that checks the skill and the materials and starts the timed make,
// the making state shown to others, the making mini game (its score, its points and the number
// roulette's board) and the make dialog's slot list. The character's action step makes the item
// once the time has run out and the score has come in.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltServer;
class cltCharServer;
struct sMakeOrder;

// The make of an order for a character: true when the timed make started. A service make (the
// order's flag, set only by the server) takes a minute with no mini game and no material search.
bool MakeItem(cltServer* server, cltCharServer& maker, const sMakeOrder& order);

// The making state byte told to the character's own client (302) and to those around it (7213).
void SetMakingState(cltCharServer& c, UI8 state);

ServerRequestRows MakingRequestRows();
