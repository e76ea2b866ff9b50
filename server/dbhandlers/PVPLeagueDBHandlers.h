#pragma once
// The PVP league's answers: a match's result, the record at log-in with an idle player's grade loss,
// the league page and a new grade.
#include "server/core/ServerHandlers.h"

ServerDBRows PVPLeagueDBRows();
