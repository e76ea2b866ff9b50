#pragma once
// The handlers of the game server's first answers: the game login (1), the character list (3, 8,
// 10), the own character entering a map (5), and the characters in sight and leaving (6, 11).
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows LoginHandlerRows();
