#pragma once
// The party hall's answers: a village's feast opened and closed with its notice, its price, storage,
// presents handed out among the persons on the village's map, effects and decorations; the five
// halls' reservations paid, given presents and loaded, and their presents shared among the guests.
#include "server/core/ServerHandlers.h"

ServerDBRows PartyHallDBRows();
