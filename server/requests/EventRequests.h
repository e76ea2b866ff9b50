#pragma once
// The small event families: the community site's keys (Japan), the pirate-ship and level-map event
// warps, the black-army application and best fighters and the MofuMofu event's reservation, list
// and warps.
#include "server/core/ServerHandlers.h"

ServerRequestRows EventRequestRows();
