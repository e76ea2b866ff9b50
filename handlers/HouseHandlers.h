#pragma once
// The handlers of the houses with their storage and stable, the land and mine rentals, and the
// party hall with its reservations, presents, decorations and feast effects.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows HouseHandlerRows();
