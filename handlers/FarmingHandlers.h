#pragma once
// The handlers of fishing, farming, mining and the making notices: the items gained, the balloons
// over the working characters and the work windows' results and timers.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows FarmingHandlerRows();
