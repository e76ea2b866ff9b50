#pragma once
// The handlers of the village states and the wars: the village states and war opponents, the event
// monsters and the war results, the sieges and the residents' information, the black army and the
// black war, the treasure areas and the server's event notices, the auto-hunting answers.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows WarHandlerRows();
