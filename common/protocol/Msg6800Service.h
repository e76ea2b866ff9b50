#pragma once
// Block 6800: the service items the player confirms from the inventory.
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"

constexpr UI16 MSG_SPECIAL_SERVICE = 6819;  // sSpecialServiceBody

// 6819: the service item the player confirmed.
struct sSpecialServiceBody {
    SI32 siUnique;
};
static_assert(sizeof(sSpecialServiceBody) == 4 && kPacketHeaderSize + sizeof(sSpecialServiceBody) == 9);
