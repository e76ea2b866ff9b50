#pragma once
// The server-wide answers of the start-up road: the database's round trip, the game date, the map
// types, the new-user counts, the start-up information, the four-leaf item, the init-complete
// confirmations and the statistics block. The village and structure answers on the road live with
// their features.
#include "server/core/ServerHandlers.h"

ServerDBRows StartupDBRows();
