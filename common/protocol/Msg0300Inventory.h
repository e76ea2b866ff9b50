#pragma once
// Block 300: what the inventory windows send themselves: an inventory slot placed in the making
// selection, a stack split and a drop of a chosen count.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/cltItem.h"

constexpr UI16 MSG_MAKING_SLOT = 332;  // sMakingSlotBody
constexpr UI16 MSG_SPLIT_ITEM = 341;   // sSplitItemBody

// 332: list index 0 to 24 a material, 25 to 28 a tool; the inventory slot (0 takes it out).
struct sMakingSlotBody {
    SI32 siIndex;
    SI32 siSlot;
};
static_assert(sizeof(sMakingSlotBody) == 8 && offsetof(sMakingSlotBody, siSlot) == 4);
static_assert(std::is_trivially_copyable_v<sMakingSlotBody>);
static_assert(kPacketHeaderSize + sizeof(sMakingSlotBody) == 13);

// 341: count items of the source slot onto the empty target slot.
struct sSplitItemBody {
    SI16 siSource;
    SI16 siTarget;
    SI32 siCount;
};
static_assert(sizeof(sSplitItemBody) == 8 && offsetof(sSplitItemBody, siCount) == 4);
static_assert(std::is_trivially_copyable_v<sSplitItemBody>);
static_assert(kPacketHeaderSize + sizeof(sSplitItemBody) == 13);

// 307 and 7312: the slot and the item with the count to drop.
struct sDropItemBody {
    SI32 siSlot;
    cltItem clItem;
};
static_assert(sizeof(sDropItemBody) == 88 && offsetof(sDropItemBody, clItem) == 4);
static_assert(std::is_trivially_copyable_v<sDropItemBody>);
static_assert(kPacketHeaderSize + sizeof(sDropItemBody) == 93);
