#pragma once
// The server event's daily ranking and buff, the village marks, a person's mute and elixir, and the
// per-character values and flags the database sets.
#include "server/core/ServerHandlers.h"

ServerDBRows ServerEventDBRows();
