#pragma once
// The village posts: candidates applying and withdrawing, the start-up candidate lists and holders,
// a person's own post, appointments with their letters, the emptied candidate lists and
// resignations.
#include "server/core/ServerHandlers.h"

ServerDBRows VillagePostDBRows();
