#pragma once
// Types 325 to 330: the making mini game offered, what the block game and the number roulette send.
// The roulette board is 25 cells of 10 bytes, row by row.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_MINIGAME_RESULT = 326;  // SI32 the final score; 0 refuses the offered game
constexpr UI16 GAMEMSG_REQUEST_MINIGAME_SCORE = 327;   // SI32 points, SI32 multiplier
constexpr UI16 GAMEMSG_REQUEST_ROULETTE_BET = 328;     // the 25 board cells
constexpr UI16 GAMEMSG_REQUEST_ROULETTE_LEAVE = 330;   // header only
constexpr UI16 GAMEMSG_RESPONSE_MINIGAMESTART = 325;   // byte 1: the make offers the mini game
constexpr UI32 kMiniGameBoardBody = 250;
