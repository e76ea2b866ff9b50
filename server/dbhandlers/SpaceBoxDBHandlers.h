#pragma once
// The answers about a person's two space boxes: the list that loads them (purged of what may not
// stay), the removals that purge asked for, and the moves between the inventory and a box.
#include "server/core/ServerHandlers.h"

ServerDBRows SpaceBoxDBRows();
