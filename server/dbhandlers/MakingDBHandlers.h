#pragma once
// The answer to a make (331): the receiver's slot, the maker's experience and skill experience with
// every bonus that applies, the village's share, the quest steps, the item statistics, the making
// events' gifts and the making order at another person's shop.
#include "server/core/ServerHandlers.h"

ServerDBRows MakingDBRows();
