#pragma once
// The answers that change a person's summons: revival, change of kind, scrolls, ability reset,
// settings, the sale to the merchant, the summon dialog's actions, equipment, and placing and
// deleting a summon record.
#include "server/core/ServerHandlers.h"

ServerDBRows SummonDBRows();
