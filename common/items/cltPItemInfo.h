#pragma once
// A person's 80 item slots, kept inside the person record and copied whole.
#include <type_traits>

#include "common/items/cltItem.h"

constexpr SI32 MAX_ITEM_PER_PERSON = 80;

// Equipment positions 0..14; then section 1 (15..34, the person's inventory), section 2 (35..54,
// carried by the person's animal), sections 3 and 4 (55..66 and 67..78, the bags' contents) and the
// last slot 79, outside every section.
enum : SI32 {
    eHelmet = 0,
    eArmor = 1,
    eWeapon1 = 2,
    eNecklace = 3,
    eRing1 = 4,
    eRing2 = 5,
    eBelt = 6,
    eShoes = 7,
    eWeapon2 = 8,
    eCloak = 9,
    eBag1 = 10,
    eHat = 11,
    eDress = 12,
    eBag2 = 13,
    eBag3 = 14,
    MAX_SHAPE_ITEM = 15,
    PERSONITEM_INV0 = 15,
    PERSONITEM_HORSE0 = 35,
    PERSONITEM_BAG0 = 55,
    PERSONITEM_BAG_SUB0 = 67,
    PERSONITEM_LAST = 79,
};
constexpr SI32 MAX_INVITEM_PER_PERSON = 20;
constexpr SI32 MAX_ITEM_PER_BAG = 12;

class cltPItemInfo {
public:
    cltItem clItem[MAX_ITEM_PER_PERSON];
};

static_assert(sizeof(cltPItemInfo) == 6720);
static_assert(std::is_trivially_copyable_v<cltPItemInfo>);
static_assert(std::is_standard_layout_v<cltPItemInfo>);
