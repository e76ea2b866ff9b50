#pragma once
// The inventory answers: the database manager's new content of one or two slots of a person, put
// into the online person's record and told to its client, with the side effects of each change.
#include "server/core/ServerHandlers.h"

ServerDBRows InventoryDBRows();
