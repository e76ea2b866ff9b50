#pragma once
// The handlers of the amber and select boxes, the roulettes, the yes-or-no question, the question
// desk, the item and gift notices, the elixirs, the characters' 20-byte records, the valentine
// dialog and the new market.
#include "NLib/NDataTypes.h"
#include "client/net/ClientHandlers.h"
#include "common/records/DateMoney.h"

// The family's table of rows.
ClientHandlerRows BoxHandlerRows();

// The game date of a count of game minutes: years of 518,400, months of 43,200, days of 1,440.
cltDate DateFromMinutes(SI32 minutes);
