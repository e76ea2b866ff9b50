#pragma once
// Items the game server places or names for the client: the eating notice, an item put into the
// inventory, the space box lists and moves, NPC prices and the names of ids, as the client reads them.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_WEAPON_SLOT = 316;
constexpr UI16 GAMEMSG_RESPONSE_DRESS_SLOTS = 318;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_LIST = 349;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_MOVE = 353;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_MOVE2 = 355;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_ITEM = 356;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_ITEM2 = 357;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_EQUIPLOOK = 7212;
constexpr UI16 GAMEMSG_RESPONSE_ITEM_NPCPRICE = 7219;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_NAMEBYID = 7309;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_NAMEBYID = 7311;

// 296: an item put into an inventory slot, with the weapon skill it raised: the answer to a skill
// bought with an item (the slot's content now).
struct sMsgItemIntoInventory {
    SI32 siResult;  // nonzero: the weapon skill rose
    SI32 siSkill;
    SI32 siLevel;
    cltItem clItem;
    SI16 siSlot;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sMsgItemIntoInventory, 100);
static_assert(offsetof(sMsgItemIntoInventory, clItem) == 12 && offsetof(sMsgItemIntoInventory, siSlot) == 96);
constexpr UI32 kItemIntoInventoryBody = 98;

// 349: both space box lists.
struct sMsgSpaceBoxList {
    cltItem clListA[MAX_ITEM_SPACE_BOX];
    cltItem clListB[MAX_ITEM_SPACE_BOX];
};
VARDUN_WIRE_RECORD(sMsgSpaceBoxList, 5376);
static_assert(offsetof(sMsgSpaceBoxList, clListB) == 2688);

// 353 and 355: an item moved between an item slot and a space box list.
struct sMsgSpaceBoxMove {
    UI8 uiList;  // 0 list A, else list B
    UI8 uiPad1;
    SI16 siItemSlot;
    cltItem clSlotItem;
    SI16 siBoxIndex;
    UI8 uiPad90[2];
    cltItem clBoxItem;
};
VARDUN_WIRE_RECORD(sMsgSpaceBoxMove, 176);
static_assert(offsetof(sMsgSpaceBoxMove, siItemSlot) == 2 && offsetof(sMsgSpaceBoxMove, clSlotItem) == 4 &&
              offsetof(sMsgSpaceBoxMove, siBoxIndex) == 88 && offsetof(sMsgSpaceBoxMove, clBoxItem) == 92);

// 356 and 357: one entry of a space box list.
struct sMsgSpaceBoxItem {
    SI16 siBoxIndex;
    UI8 uiPad[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sMsgSpaceBoxItem, 88);
static_assert(offsetof(sMsgSpaceBoxItem, clItem) == 4);

// 7219: one of two NPC price entries.
struct sMsgNPCPriceEntry {
    SI32 siItemUnique;
    SI32 siPad4;
    SI32 siPrice;
    SI32 siSecondPrice;
    SI32 siUnused;
    SI32 siPad20;
};
VARDUN_WIRE_RECORD(sMsgNPCPriceEntry, 24);
constexpr SI32 kNPCPriceEntries = 2;

// 7309: a person's name and value for an id.
struct sMsgPersonNameById {
    SI32 siPersonId;
    char szName[20];
    SI16 siValue;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sMsgPersonNameById, 28);
static_assert(offsetof(sMsgPersonNameById, siValue) == 24);
constexpr UI32 kPersonNameByIdBody = 26;

// 331: a service item was used: the slot's new item and the service's state and value by kind.
struct sMsgServiceItem {
    SI32 siSlot;  // -1: no slot
    cltItem clItem;
    UI8 uiState;
    UI8 uiPad89[3];
    SI32 siValue12;  // kinds 1 and 2
    SI32 siUnused96;
    SI32 siValue4;
    SI32 siValue5;
    SI32 siValue6;
    UI8 uiKind;  // 1, 2, 4, 5 or 6
    UI8 uiPad113[3];
};
VARDUN_WIRE_RECORD(sMsgServiceItem, 116);
static_assert(offsetof(sMsgServiceItem, clItem) == 4 && offsetof(sMsgServiceItem, uiState) == 88 &&
              offsetof(sMsgServiceItem, siValue12) == 92 && offsetof(sMsgServiceItem, siValue4) == 100 &&
              offsetof(sMsgServiceItem, siValue5) == 104 && offsetof(sMsgServiceItem, siValue6) == 108 &&
              offsetof(sMsgServiceItem, uiKind) == 112);
constexpr UI32 kServiceItemBody = 113;

// 7212: another character's look: its packed equipment words and its horse.
struct sMsgCharEquipLook {
    SI32 siCharUnique;
    sPackedCharInfo clPacked;
    SI16 siHorseKind;
    UI8 uiPad42[2];
    SI32 siHorseRecord;
    SI32 siHorseValue;
};
VARDUN_WIRE_RECORD(sMsgCharEquipLook, 52);
static_assert(offsetof(sMsgCharEquipLook, clPacked) == 4 && offsetof(sMsgCharEquipLook, siHorseKind) == 40 &&
              offsetof(sMsgCharEquipLook, siHorseRecord) == 44 && offsetof(sMsgCharEquipLook, siHorseValue) == 48);
