#pragma once
// Items put on the ground and taken from it: the drop asks the database manager to take the item
// out of its slot (its answer lays it on the tile), the pick-up takes a ground item off its tile at
// once and asks the database manager to put it into a slot.
#include "server/core/ServerHandlers.h"

ServerRequestRows GroundItemRequestRows();
