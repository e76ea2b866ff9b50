#pragma once
// Game messages of the city hall: the details request the client sends when its window opens.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_CITYHALLDETAILS = 1150;  // SI32 village
