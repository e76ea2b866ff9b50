#pragma once
// The PVP league: a player's league record, a reservation in the reservation period (a first one
// makes the record), its cancel and the confirmation of a place. Only where the league runs.
#include "server/core/ServerHandlers.h"

ServerRequestRows LeagueRequestRows();
