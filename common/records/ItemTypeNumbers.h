#pragma once
// Item type numbers: the 38 registered kinds of item (sword, helmet, food, scroll ...) and the bits of
// their attribute and equipment words. The type decides the data file, the equipment slot, stacking,
// durability and the interface lists.
#include "NLib/NDataTypes.h"

constexpr SI32 MAX_ITEMTYPE_NUMBER = 42;  // slots 0..41; 1..38 are registered

enum : SI32 {
    ITEMTYPE_SWORD = 1,
    ITEMTYPE_SPEAR = 2,
    ITEMTYPE_AXE = 3,
    ITEMTYPE_BOW = 4,
    ITEMTYPE_GUN = 5,
    ITEMTYPE_STAFF = 6,
    ITEMTYPE_HELMET = 7,
    ITEMTYPE_ARMOUR = 8,
    ITEMTYPE_BELT = 9,
    ITEMTYPE_SHOES = 10,
    ITEMTYPE_NECK = 11,
    ITEMTYPE_RING = 12,
    ITEMTYPE_BAG = 13,
    ITEMTYPE_HAT = 14,
    ITEMTYPE_DRESS = 15,
    ITEMTYPE_MANTLE = 16,
    ITEMTYPE_FOOD = 17,
    ITEMTYPE_HEAL = 18,
    ITEMTYPE_BOOK = 19,
    ITEMTYPE_BOX = 20,
    ITEMTYPE_MINERAL = 21,
    ITEMTYPE_TREE = 22,
    ITEMTYPE_CLOTH = 23,
    ITEMTYPE_SEAFOOD = 24,
    ITEMTYPE_CRYSTAL = 25,
    ITEMTYPE_COMPOSITIONMATERIAL = 26,
    ITEMTYPE_PAPER = 27,
    ITEMTYPE_IRON = 28,
    ITEMTYPE_DISH = 29,
    ITEMTYPE_FISHINGROD = 30,
    ITEMTYPE_DOLL = 31,
    ITEMTYPE_ANIMAL = 32,
    ITEMTYPE_TICKET = 33,
    ITEMTYPE_PREMIUM = 34,
    ITEMTYPE_EVENTITEM = 35,
    ITEMTYPE_ETC = 36,
    ITEMTYPE_SCROLL = 37,
    ITEMTYPE_QUEST = 38,
};

// Bits of the attribute word that the item code tests by name.
constexpr SI64 ITEMATB_OBJECT = 0x1;           // durability and values, never stacks
constexpr SI64 ITEMATB_QUEST = 0x2;            // left out of the type lists (with ITEMATB_HIDELIST)
constexpr SI64 ITEMATB_WEAPON = 0x10;
constexpr SI64 ITEMATB_SCROLL = 0x8000000;
constexpr SI64 ITEMATB_SEALING = 0x20000000;
constexpr SI64 ITEMATB_DOLL = 0x40000000;
constexpr SI64 ITEMATB_TRADESERVER = 0x100000000LL;
constexpr SI64 ITEMATB_HIDELIST = 0x200000000LL;

// Bits of the equipment word.
constexpr SI64 ITEMEQUIPATB_EQUIP = 0x1;
constexpr SI64 ITEMEQUIPATB_WEAPON = 0x2;
constexpr SI64 ITEMEQUIPATB_ARMOUR = 0x4;
