#pragma once
// The answers about one online person: its abilities reset, skill levels raised, set and bought, the
// Kindbloom quest's draw; money set, moved and granted with the teacher's and the recommender's
// rewards; buffs added and removed, riding and renaming horses, the server's horse price and the
// community link. Answers that only confirm a stored value check their person and do nothing.
#include "server/core/ServerHandlers.h"

#include "NLib/NDataTypes.h"

class cltCharServer;

ServerDBRows PersonDBRows();

// 259 to the person's own client: the money now, the change and its reason.
void SendMoney(cltCharServer& c, SI64 money, SI64 change, SI32 reason);
