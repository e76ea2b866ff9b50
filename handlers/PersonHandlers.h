#pragma once
// The handlers of the player's person record, whole and by its parts, and of the play time.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows PersonHandlerRows();
