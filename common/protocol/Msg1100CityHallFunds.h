#pragma once
// Game requests of the city hall's chief pages: tax and event NPCs, structure building, the capital
// fund, stock, base money, donations, the guardian and castle, village events and the village mark.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_SETSTRTAX = 5104;         // sStrPayTax layout: the structure's tax
constexpr UI16 GAMEMSG_REQUEST_MAKEEVENTNPC = 5135;      // sVillageKind
constexpr UI16 GAMEMSG_REQUEST_VILLAGESTRSLOTS = 1140;   // SI32 village
constexpr UI16 GAMEMSG_REQUEST_BUILDSTRUCTURE = 1144;    // sSlotUnique
constexpr UI16 GAMEMSG_REQUEST_DESTROYSTRUCTURE = 1146;  // SI32 slot
constexpr UI16 GAMEMSG_REQUEST_CAPITALFUND = 1152;       // SI64 amount
constexpr UI16 GAMEMSG_REQUEST_SETBASEMONEY = 1182;      // sVillageAmount {rank type, 0, amount}
constexpr UI16 GAMEMSG_REQUEST_DONATIONLIST = 1188;      // sVillageKind {village, page}
constexpr UI16 GAMEMSG_REQUEST_DONATE = 1186;            // sVillageAmount
constexpr UI16 GAMEMSG_REQUEST_SETGOD = 1115;            // sGuardianOrder
constexpr UI16 GAMEMSG_REQUEST_SETCASTLE = 1117;         // sGuardianOrder
constexpr UI16 GAMEMSG_REQUEST_STARTVILLAGEEVENT = 1154; // SI32 event id
constexpr UI16 GAMEMSG_REQUEST_SETVILLAGEMARK = 1156;    // SI32 mark

struct sVillageKind {
    SI32 siVillage;
    SI32 siValue;
};
static_assert(sizeof(sVillageKind) == 8 && std::is_trivially_copyable_v<sVillageKind>);

struct sSlotUnique {
    SI32 siSlot;
    SI32 siUnique;
};
static_assert(sizeof(sSlotUnique) == 8 && std::is_trivially_copyable_v<sSlotUnique>);

struct sVillageAmount {
    SI32 siVillage;
    SI32 siReserved;  // sent as 0
    SI64 siAmount;
};
static_assert(sizeof(sVillageAmount) == 16 && offsetof(sVillageAmount, siAmount) == 8);
static_assert(std::is_trivially_copyable_v<sVillageAmount>);

// 1115 and 1117: 1 change kind, 2 restore life, 4 raise level.
struct sGuardianOrder {
    SI16 siMode;
    UI8 uiPad[2];
    SI32 siKind;
};
static_assert(sizeof(sGuardianOrder) == 8 && offsetof(sGuardianOrder, siKind) == 4);
static_assert(std::is_trivially_copyable_v<sGuardianOrder>);
