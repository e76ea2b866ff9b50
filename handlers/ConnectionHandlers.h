#pragma once
// The handlers of the game server's settings, its time, the end of a stay, letters and the game
// master's information windows.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows ConnectionHandlerRows();
