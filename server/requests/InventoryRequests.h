#pragma once
// A player's rearranging of its item slots: moves onto an empty slot or a stack of the same item,
// exchanges, splits of a stack and items thrown away. Each request is checked against the server's
// copy of the slots and its locks, then asked of the database manager, whose answer changes them.
#include "server/core/ServerHandlers.h"

ServerRequestRows InventoryRequestRows();
