#pragma once
// Database-manager block 300, the answers that take items out of a slot or pay for them: an item a
// killed person loses, an item use confirmed, selling to and buying from an NPC, and a repair; with
// the game messages that answer the person.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_PKDESTROYITEM = 307;
constexpr UI16 DBMSG_RESPONSE_USEITEM = 309;
constexpr UI16 DBMSG_RESPONSE_SELLNPC = 315;
constexpr UI16 DBMSG_RESPONSE_BUYNPC = 317;
constexpr UI16 DBMSG_RESPONSE_REPAIRITEM = 327;
// A village's profit is request 1144 of the money block (DBMSG_REQUEST_CHANGECITYHALLPROFIT), whose
// record is sMsgCharValue (1, 0, village, amount).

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

// ---- the NPC trade's requests ----
constexpr UI16 DBMSG_REQUEST_SELLNPC = 314;
constexpr UI16 DBMSG_REQUEST_BUYNPC = 316;
constexpr UI16 DBMSG_REQUEST_BUYRECOMMANDPRODUCT = 359;
// sDBRequest_Pair: the sender's id and the person (character id 0).
constexpr UI16 DBMSG_REQUEST_GETRECOMMANDPOINT = 95;
// sDBRequest_Pair: the person and the page.
constexpr UI16 DBMSG_REQUEST_RECOMMANDPERSONLIST = 5868;

// 314: an item sold to an NPC with the count sold, the price of one, the NPC's map type and kind.
struct sDBRequest_SellNPC {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siItemPos;
    UI8 uiPad0[2];
    cltItem clItem;
    UI8 uiPad1[4];
    SI64 siPrice;
    SI32 siMapTypeUnique;
    SI32 siNPCKind;

    sDBRequest_SellNPC(UI16 charId, SI32 personId, SI16 pos, const cltItem& item, SI64 price, SI32 mapType, SI32 kind) {
        ZeroRecord(this);
        clHead = ItemRequestHead(DBMSG_REQUEST_SELLNPC, sizeof *this, charId);
        siPersonID = personId, siItemPos = pos, clItem = item, siPrice = price, siMapTypeUnique = mapType, siNPCKind = kind;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SellNPC, 120);
static_assert(offsetof(sDBRequest_SellNPC, siItemPos) == 12 && offsetof(sDBRequest_SellNPC, clItem) == 16 &&
              offsetof(sDBRequest_SellNPC, siPrice) == 104 && offsetof(sDBRequest_SellNPC, siMapTypeUnique) == 112 &&
              offsetof(sDBRequest_SellNPC, siNPCKind) == 116);

// 316: an item bought from a shop NPC with the count, its pile flag, the price of one, the slot
// that receives it and the shop's kind.
struct sDBRequest_BuyNPC {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    cltItem clItem;
    UI8 bPile;
    UI8 uiPad0[7];
    SI64 siPrice;
    SI16 siItemPos;
    UI8 uiPad1[2];
    SI32 siNPCKind;

    sDBRequest_BuyNPC(UI16 charId, SI32 personId, const cltItem& item, bool pile, SI64 price, SI16 pos, SI32 kind) {
        ZeroRecord(this);
        clHead = ItemRequestHead(DBMSG_REQUEST_BUYNPC, sizeof *this, charId);
        siPersonID = personId, clItem = item, bPile = pile ? 1 : 0, siPrice = price, siItemPos = pos, siNPCKind = kind;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_BuyNPC, 120);
static_assert(offsetof(sDBRequest_BuyNPC, clItem) == 12 && offsetof(sDBRequest_BuyNPC, bPile) == 96 &&
              offsetof(sDBRequest_BuyNPC, siPrice) == 104 && offsetof(sDBRequest_BuyNPC, siItemPos) == 112 &&
              offsetof(sDBRequest_BuyNPC, siNPCKind) == 116);

// 359: a recommendation product with its pile flag, its price in points and the receiving slot.
struct sDBRequest_BuyRecommandProduct {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    cltItem clItem;
    UI8 bPile;
    UI8 uiPad0[3];
    SI32 siPointPrice;
    SI16 siItemPos;
    UI8 uiPad1[2];

    sDBRequest_BuyRecommandProduct(UI16 charId, SI32 personId, const cltItem& item, bool pile, SI32 points, SI16 pos) {
        ZeroRecord(this);
        clHead = ItemRequestHead(DBMSG_REQUEST_BUYRECOMMANDPRODUCT, sizeof *this, charId);
        siPersonID = personId, clItem = item, bPile = pile ? 1 : 0, siPointPrice = points, siItemPos = pos;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_BuyRecommandProduct, 108);
static_assert(offsetof(sDBRequest_BuyRecommandProduct, bPile) == 96 &&
              offsetof(sDBRequest_BuyRecommandProduct, siPointPrice) == 100 &&
              offsetof(sDBRequest_BuyRecommandProduct, siItemPos) == 104);
