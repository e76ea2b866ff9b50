#pragma once
// The handlers of the server event (rankings, bonus, quest, event dungeon), the timed events' switch,
// duels, the PVP league and the mute messages.
#include "NLib/NDataTypes.h"
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows EventHandlerRows();

// The win rate of a record: wins x 100 / (wins + losses + draws) in whole numbers, at most 100; 0
// when the wins or the sum are 0 or less.
SI32 PVPLeagueWinRate(SI32 wins, SI32 losses, SI32 draws);
// The grade a PVP-league grade value is shown as: 45 is grade 1, 40 grade 2 ... 5 grade 9; 0 for
// any other value.
SI32 PVPLeagueGradeShown(SI32 value);
