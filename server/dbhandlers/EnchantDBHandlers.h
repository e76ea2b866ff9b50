#pragma once
// The answers to an enchant (333) and to a performance upgrade with a scroll (325): the owner's
// slot, the enchanter's notices, money and guild points, the quest steps and the announcement of a
// high grade.
#include "server/core/ServerHandlers.h"

ServerDBRows EnchantDBRows();
