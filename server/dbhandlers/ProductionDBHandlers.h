#pragma once
// The production answers: farmed, mined and caught items with their statistics, land and mine rent
// paid with the work's pace, the person's rent times, and several items at once.
#include "server/core/ServerHandlers.h"

ServerDBRows ProductionDBRows();
