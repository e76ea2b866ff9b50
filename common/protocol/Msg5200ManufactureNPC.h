#pragma once
// Block 5200: the beginners' NPCs: a weapon made by the manufacture NPC (5218) and a beginner
// weapon received (5219); each body is the item unique, 32 bits.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_MANUFACTURENPC = 5218;
constexpr UI16 GAMEMSG_REQUEST_BEGINNERWEAPON = 5219;

// The six weapons the beginner-weapon NPC hands out.
constexpr SI32 kBeginnerWeapons = 6;
constexpr SI32 kBeginnerWeaponUnique[kBeginnerWeapons] = {1, 100, 300, 400, 200, 500};
