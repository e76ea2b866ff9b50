#pragma once
// The city hall's event structures and seasonal characters: a slot bought or emptied, and a base
// character turned into its seasonal form with an item.
#include "server/core/ServerHandlers.h"

ServerDBRows EventStructureDBRows();
