#pragma once
// A person's summons: release, rename, revival, ability points, calling out and putting back, the
// attack mode, the summon setting, the clone-map choice, stamina, scrolls and supplements, moves
// between the active list and the storage; and the shaman's evolution, ability reset and sale.
// A stored summon is never changed in place: a changed copy goes to the database.
#include "server/core/ServerHandlers.h"

ServerRequestRows SummonRequestRows();

