#pragma once
// The handlers of the villages and their city halls: the structure lists and chiefs, the guardians,
// the residents, the city hall's lists and values, the general meeting and the village notices.
// The structures, the wars, the guilds and the ministries are their own families.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows VillageHandlerRows();
