#pragma once
// The handlers of the player's items: a changed item slot with its reason and an opened box.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows ItemHandlerRows();
