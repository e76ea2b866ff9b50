#pragma once
// The answers to the game masters' and the master server's queries: a person's data and account,
// blocks, items posted to many persons and a person's inventory.
#include "server/core/ServerHandlers.h"

ServerDBRows GMDBRows();
