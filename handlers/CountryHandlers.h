#pragma once
// The player's country and the user list by country, the sound option, the forced logouts, the
// low-level list, buffs, character values and emoticons; the system rewards and attendance; the
// empire's invitations and values.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows CountryHandlerRows();
