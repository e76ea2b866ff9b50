#pragma once
// Items the game server places or names for the client: the eating notice, an item put into the
// inventory, the space box lists and moves, NPC prices and the names of ids, as the client reads them.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"

constexpr UI16 GAMEMSG_RESPONSE_ITEM_EATNOTICE = 254;
constexpr UI16 GAMEMSG_RESPONSE_ITEM_INTOINVENTORY = 296;
constexpr UI16 GAMEMSG_RESPONSE_DRESS_SLOTS = 318;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_LIST = 349;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_MOVE = 353;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_MOVE2 = 355;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_ITEM = 356;
constexpr UI16 GAMEMSG_RESPONSE_SPACEBOX_ITEM2 = 357;
constexpr UI16 GAMEMSG_RESPONSE_ITEM_NPCPRICE = 7219;
constexpr UI16 GAMEMSG_RESPONSE_PERSON_NAMEBYID = 7309;
constexpr UI16 GAMEMSG_RESPONSE_CHAR_NAMEBYID = 7311;

// 296: an item put into an inventory slot, with the weapon-skill values it raised.
struct sMsgItemIntoInventory {
    SI32 siSkillValue;  // nonzero: the weapon skill rose
    SI32 siB;
    SI32 siC;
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
