#pragma once
// The hunting ground window's requests (block 1900) and the move to another hunting map (1158).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_HUNT_ENTER = 1900;
constexpr UI16 GAMEMSG_REQUEST_HUNT_SETMONSTER = 1901;
constexpr UI16 GAMEMSG_REQUEST_HUNT_DELMONSTER = 1903;
constexpr UI16 GAMEMSG_REQUEST_HUNT_ITEMIN = 1905;
constexpr UI16 GAMEMSG_REQUEST_HUNT_ITEMOUT = 1907;
constexpr UI16 GAMEMSG_REQUEST_CHANGEHUNTMAP = 1158;

// 1901: a monster entry of the village's hunting ground.
struct sHuntSetMonster {
    SI32 siVillageUnique;
    SI32 siKind;
    SI16 siLevel;
    SI16 siNumber;
};
static_assert(sizeof(sHuntSetMonster) == 12);

// 1903: an entry cleared.
struct sHuntDelMonster {
    SI32 siVillageUnique;
    SI16 siEntry;  // 0..9
    UI8 uiPad[2];
};
static_assert(sizeof(sHuntDelMonster) == 8);

// 1905 (from an inventory slot) and 1907 (from a storage slot).
struct sHuntMoveItem {
    SI32 siVillageUnique;
    SI32 siItemUnique;
    SI16 siAmount;
    SI16 siSlot;
};
static_assert(sizeof(sHuntMoveItem) == 12);

// 1158: the structure moved to another map.
struct sChangeHuntMap {
    SI32 siMapNumber;
    UI8 uiStructureKind;  // 6
    UI8 uiPad[3];
};
static_assert(sizeof(sChangeHuntMap) == 8 && std::is_trivially_copyable_v<sChangeHuntMap>);
