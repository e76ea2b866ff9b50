#pragma once
// The ruler election: the candidates at the ballot box, one vote per person while the election
// runs, and the campaign speeches over a character for the players around.
#include "server/core/ServerHandlers.h"

ServerRequestRows ElectionRequestRows();

constexpr SI16 kStumpItemUnique = 24080;
