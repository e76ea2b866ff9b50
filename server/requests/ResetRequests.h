#pragma once
// The ability reset (free by an event or at levels 10 and 30, else paid with a reset item), the chat
// options, and the small information requests: a village's structures, the maps where an NPC kind
// stands and the paid investment table.
#include "server/core/ServerHandlers.h"

ServerRequestRows ResetRequestRows();
