#pragma once
// The handlers of the characters' state: position, life and mana, status effects, orders, hits,
// experience, level-ups, the current magic, small updates, PVP results, the tired state and the
// revive question.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows CharStateHandlerRows();
