#pragma once
// Item dismantling in both forms with the village's fee and the quests it advances, the stored
// dismantled items, and the item exchanges of one, five and ten items.
#include "server/core/ServerHandlers.h"

ServerDBRows DismantleDBRows();
