#pragma once
// Private trade between two players: asking, opening, the offers of each side (items, money,
// stock, a house, the current horse), the acceptances and the one exchange the database makes,
// or a private repair for a fee; and the renewal of a house rent on the structure's terms. Every
// change of a side clears both acceptances first, so a player always accepts what is shown.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

// Horse kinds that never change hands.
bool IsUntradableHorseKind(SI32 kind);

ServerRequestRows PrivateTradeRequestRows();
