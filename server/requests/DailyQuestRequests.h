#pragma once
// The three daily quest boards: the fee board (take a hunting quest for a fee), the hunting board
// whose rewards follow the taker's level, and the making board; each lists its quests, takes one,
// shows the taker's running quest and lets him give it up.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

ServerRequestRows DailyQuestRequestRows();

// The quest tickets of the hunting and the making board; the fee share of both is a tenth of the
// hunting ticket's price.
constexpr SI16 kDailyQuest2Ticket = 24082;
constexpr SI16 kDailyQuest3Ticket = 24084;
