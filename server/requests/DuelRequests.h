#pragma once
// Duels: one request with an action code: ask, agree or refuse (both need the ask still waiting),
// start the agreed pair, declare a defeat or agree on a draw between two who duel each other. Each
// step goes to the day's duel log. Only with the duel country switch on.
#include "server/core/ServerHandlers.h"

ServerRequestRows DuelRequestRows();
