#pragma once
// Database-manager block 300, the answers that take items out of a slot or pay for them: an item a
// killed person loses, an item use confirmed, selling to and buying from an NPC, and a repair; with
// the game messages that answer the person.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_RESPONSE_PKDESTROYITEM = 307;
constexpr UI16 DBMSG_RESPONSE_USEITEM = 309;
constexpr UI16 DBMSG_RESPONSE_SELLNPC = 315;
constexpr UI16 DBMSG_RESPONSE_BUYNPC = 317;
constexpr UI16 DBMSG_RESPONSE_REPAIRITEM = 327;
// A village's profit: request 1144 of the money block, whose record is sMsgCharValue (1, 0, village,
// amount).
constexpr UI16 DBMSG_REQUEST_CHANGECITYHALLPROFIT = DBMSG_REQUEST_CHARVALUE;

constexpr UI16 GAMEMSG_RESPONSE_SELLNPC = 5201;
constexpr UI16 GAMEMSG_RESPONSE_BUYNPC = 5203;

// 307: the slots of both persons of a fight after the loser lost an item.
struct sDBResponse_PKDestroyItem {
    sDBResponse_ItemHead clHead;
    SI32 siPersonA;
    SI16 siPosA;
    UI8 uiPad0[2];
    cltItem clItemA;
    char szNameA[20];
    SI32 siPersonB;
    SI16 siPosB;
    UI8 uiPad1[2];
    cltItem clItemB;
    char szNameB[20];
    SI32 siKind;  // letters only for 2
    UI8 uiMode;   // 1 has an extra letter
    UI8 uiPad2;
    SI16 siItemUnique;
};
VARDUN_WIRE_RECORD(sDBResponse_PKDestroyItem, 244);
static_assert(offsetof(sDBResponse_PKDestroyItem, siPersonA) == 12 && offsetof(sDBResponse_PKDestroyItem, clItemA) == 20 &&
              offsetof(sDBResponse_PKDestroyItem, szNameA) == 104 && offsetof(sDBResponse_PKDestroyItem, siPersonB) == 124 &&
              offsetof(sDBResponse_PKDestroyItem, siPosB) == 128 && offsetof(sDBResponse_PKDestroyItem, clItemB) == 132 &&
              offsetof(sDBResponse_PKDestroyItem, szNameB) == 216 && offsetof(sDBResponse_PKDestroyItem, siKind) == 236 &&
              offsetof(sDBResponse_PKDestroyItem, uiMode) == 240 && offsetof(sDBResponse_PKDestroyItem, siItemUnique) == 242);

// 309: an item use confirmed: the slot's new content and the item used (its count the number used).
struct sDBResponse_UseItem {
    sDBResponse_OneSlot clSlot;  // the person, the slot and its new content
    cltItem clUsed;
    SI16 siUseReason;  // 1 the use period is over; 1, 2, 5 and 15 apply no effect; 6 a village share
    UI8 uiPad1[2];
};
VARDUN_WIRE_RECORD(sDBResponse_UseItem, 192);
static_assert(offsetof(sDBResponse_UseItem, clUsed) == 104 &&
              offsetof(sDBResponse_UseItem, siUseReason) == 188);

// 315: an item sold to an NPC.
struct sDBResponse_SellNPC {
    sDBResponse_OneSlot clSlot;  // the person, the slot and its new content
    SI64 siMoney;
    SI64 siTotalPrice;
    SI32 siVillageUnique;  // 0: no share
    SI16 siItemUnique;
    SI16 siItemNum;
};
VARDUN_WIRE_RECORD(sDBResponse_SellNPC, 128);
static_assert(offsetof(sDBResponse_SellNPC, siMoney) == 104 &&
              offsetof(sDBResponse_SellNPC, siTotalPrice) == 112 && offsetof(sDBResponse_SellNPC, siVillageUnique) == 120 &&
              offsetof(sDBResponse_SellNPC, siItemUnique) == 124 && offsetof(sDBResponse_SellNPC, siItemNum) == 126);

// 317: an item bought from an NPC.
struct sDBResponse_BuyNPC {
    sDBResponse_OneSlot clSlot;  // the person, the slot and its new content
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_BuyNPC, 112);
static_assert(offsetof(sDBResponse_BuyNPC, siMoney) == 104);

// 327: an item repaired at an NPC (repairer 0) or by another person, who earns the price.
struct sDBResponse_RepairItem {
    sDBResponse_OneSlot clSlot;  // the person, the slot and its new content
    SI32 siRepairerPersonID;
    UI8 uiPad1[4];
    SI64 siPrice;
    SI64 siRepairerMoney;
    SI64 siOwnerMoney;
    SI32 siVillageUnique;
    UI8 uiPad2[4];
};
VARDUN_WIRE_RECORD(sDBResponse_RepairItem, 144);
static_assert(offsetof(sDBResponse_RepairItem, siRepairerPersonID) == 104 &&
              offsetof(sDBResponse_RepairItem, siPrice) == 112 && offsetof(sDBResponse_RepairItem, siRepairerMoney) == 120 &&
              offsetof(sDBResponse_RepairItem, siOwnerMoney) == 128 && offsetof(sDBResponse_RepairItem, siVillageUnique) == 136);
