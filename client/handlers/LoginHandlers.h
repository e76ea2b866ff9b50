#pragma once
// The handlers of the game server's first answers: the game login (1) and the character list (3, 8,
// 10).
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows LoginHandlerRows();
