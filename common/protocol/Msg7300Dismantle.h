#pragma once
// Types 7313 to 7317: the dismantling NPC's requests (its answers are in the handlers' table).
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_DISMANTLEITEM = 7313;
constexpr UI16 GAMEMSG_REQUEST_DISMANTLELIST = 7315;   // the storage of dismantled items
constexpr UI16 GAMEMSG_REQUEST_TAKEDISMANTLED = 7317;
