#pragma once
// The village answers: the structure sites and village values at start-up, war declarations, the
// guardians' settings, stock payments, the village mark, city-hall payments, the pot of prize money,
// donations and the village's items.
#include "server/core/ServerHandlers.h"

ServerDBRows VillageDBRows();
