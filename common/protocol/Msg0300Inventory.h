#pragma once
// Block 300: what the inventory windows send themselves: an inventory slot placed in the making
// selection, a stack split and a drop of a chosen count.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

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

// The inventory requests the server reads, beside the client's names of the same numbers (303 the
// equip move, 307 the drop, 341 the split above).
constexpr UI16 GAMEMSG_REQUEST_MOVEITEM = 303;
constexpr UI16 GAMEMSG_REQUEST_EXCHANGEITEM = 305;
constexpr UI16 GAMEMSG_REQUEST_DROPITEM = 307;
constexpr UI16 GAMEMSG_REQUEST_DESTROYITEM = 7312;
constexpr UI16 GAMEMSG_REQUEST_REPAIRITEM = 7214;
constexpr UI16 GAMEMSG_REQUEST_STORAGEBOXQUERY1 = 348;
constexpr UI16 GAMEMSG_REQUEST_STORAGEBOXQUERY2 = 350;
// The item changes the server reads; the client's enchant window names other messages 342 and 344
// (Msg0300Making), and 7223 is the client's MSG_UNSEAL.
constexpr UI16 GAMEMSG_REQUEST_EXTENDITEMDAYS = 342;
constexpr UI16 GAMEMSG_REQUEST_CHANGEWEAPONVALUE = 344;
constexpr UI16 GAMEMSG_REQUEST_SETAVATAROPTION = 8093;
// Two types of the block taken and ignored.
constexpr UI16 GAMEMSG_REQUEST_IGNORED319 = 319;
constexpr UI16 GAMEMSG_REQUEST_IGNORED321 = 321;

// 303 and 305: the source and the destination slot.
struct sMoveItemBody {
    UI16 uiSource;
    UI16 uiDestination;
};
static_assert(sizeof(sMoveItemBody) == 4 && std::is_trivially_copyable_v<sMoveItemBody>);

// 8093: the open bonus of a rare item in a slot turned into an ability bonus of the value.
struct sAvatarOptionMsg {
    SI32 siSlot;
    UI16 uiValue;
    UI8 uiKind;  // the ability bonus it becomes, 1..6
    UI8 uiPad;
};
static_assert(sizeof(sAvatarOptionMsg) == 8 && offsetof(sAvatarOptionMsg, uiKind) == 6 &&
              std::is_trivially_copyable_v<sAvatarOptionMsg>);

// 308 as the server reads it: the unique, the ground item's id (signed), the map and the tile.
struct sPickUpRequestBody {
    SI16 siItemUnique;
    SI16 siGroundId;
    SI16 siMapIndex;
    SI16 siX;
    SI16 siY;
};
static_assert(sizeof(sPickUpRequestBody) == 10 && offsetof(sPickUpRequestBody, siY) == 8);
static_assert(std::is_trivially_copyable_v<sPickUpRequestBody>);

// 309: an item lying on a tile (unique and id 0 once it is gone).
struct sItemOnTileBody {
    SI16 siMapIndex;
    SI16 siX;
    SI16 siY;
    UI8 uiReserved[2];
    SI16 siItemUnique;
    SI16 siGroundId;
};
static_assert(sizeof(sItemOnTileBody) == 12 && offsetof(sItemOnTileBody, siItemUnique) == 8 &&
              offsetof(sItemOnTileBody, siGroundId) == 10);
static_assert(std::is_trivially_copyable_v<sItemOnTileBody>);
static_assert(kPacketHeaderSize + sizeof(sItemOnTileBody) == 17);

// 352 and 354: the box (0 the first, any other the second), the slot, the client's copy of the item.
struct sStorageBoxBody {
    UI8 uiBox;
    UI8 uiPad[3];
    SI32 siSlot;
    cltItem clItem;
};
static_assert(sizeof(sStorageBoxBody) == 92 && offsetof(sStorageBoxBody, clItem) == 8);
static_assert(std::is_trivially_copyable_v<sStorageBoxBody>);
static_assert(kPacketHeaderSize + sizeof(sStorageBoxBody) == 97);

// 7228: an item whose days ran out, and its (negative) days.
struct sItemExpiredBody {
    SI32 siItemUnique;
    SI32 siDays;
};
static_assert(sizeof(sItemExpiredBody) == 8 && std::is_trivially_copyable_v<sItemExpiredBody>);
static_assert(kPacketHeaderSize + sizeof(sItemExpiredBody) == 13);
