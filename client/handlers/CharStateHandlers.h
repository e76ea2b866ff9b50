#pragma once
// The handlers of the characters' state: position, life and mana, status effects, hits,
// experience, the current magic, PVP results, the tired state and the revive question.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows CharStateHandlerRows();
