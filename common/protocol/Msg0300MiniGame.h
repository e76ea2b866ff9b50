#pragma once
// Types 326 to 330: what the block game and the number roulette send.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_MINIGAME_RESULT = 326;  // SI32 the final score; 0 refuses the offered game
constexpr UI16 GAMEMSG_REQUEST_MINIGAME_SCORE = 327;   // SI32 points, SI32 multiplier
constexpr UI16 GAMEMSG_REQUEST_ROULETTE_BET = 328;     // the 25 board cells
constexpr UI16 GAMEMSG_REQUEST_ROULETTE_LEAVE = 330;   // header only
