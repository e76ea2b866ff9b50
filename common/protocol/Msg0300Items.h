#pragma once
// Block 300: items: using, equipping, dropping and picking up, scrolls, the weapon swap and the
// summons' equipment. Bodies follow the 5-byte message header; in a message buffer they are copied
// in and out, never cast.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

class cltPersonInfo;

constexpr UI16 MSG_USEITEM_SPECIAL = 300;
constexpr UI16 MSG_EQUIP = 303;
constexpr UI16 MSG_USEITEM_SPECIAL2 = 304;
constexpr UI16 MSG_USEINPLACE = 305;
constexpr UI16 MSG_USEITEM = 306;
constexpr UI16 MSG_DROP = 307;
constexpr UI16 GAMEMSG_REQUEST_PICKUPITEM = 308;
constexpr UI16 MSG_APPLY = 310;
constexpr UI16 kMsgWeaponSwap = 315;
constexpr UI16 kMsgClothesSwap = 317;
constexpr UI16 MSG_SUMMON_EQUIP = 345;
constexpr UI16 MSG_SUMMON_UNEQUIP = 346;
constexpr UI16 kMsgSummonItemChange = 347;

// 308: the item at a tile of a map. A person takes it from at most this many tiles away on each
// axis; a click from farther walks there first.
constexpr SI32 PICKUP_REACH = 2;
#pragma pack(push, 1)
struct sPickUpItemBody {
    UI16 uiItemUnique;
    UI16 uiItemCount;
    UI16 uiMapIndex;
    UI16 uiX;
    UI16 uiY;
};
#pragma pack(pop)
static_assert(sizeof(sPickUpItemBody) == 10 && std::is_trivially_copyable_v<sPickUpItemBody>);
static_assert(offsetof(sPickUpItemBody, uiMapIndex) == 4 && offsetof(sPickUpItemBody, uiY) == 8);

// 347: an item in a summon's equipment slot.
class sSummonItemChange {
public:
    sSummonItemChange() { ZeroRecord(this); }
    // The summon index is kept as its low 8 bits.
    sSummonItemChange& Set(SI32 summonIndex, SI32 slot, const cltItem* item);
    bool FromBody(const void* body, size_t size);
    // Stores the item in the summon's equipment slot; nothing for a summon index above 2, a summon
    // whose kind is not 1..399 or a slot outside 0..14. True when the slot was written.
    bool Apply(cltPersonInfo* person) const;

    UI8 uiSummonIndex;
    UI8 uiPad;
    SI16 siSlot;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sSummonItemChange, 88);
static_assert(offsetof(sSummonItemChange, siSlot) == 2 && offsetof(sSummonItemChange, clItem) == 4);
static_assert(kPacketHeaderSize + sizeof(sSummonItemChange) == 93);
