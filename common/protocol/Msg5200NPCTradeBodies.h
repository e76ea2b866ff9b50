#pragma once
// Block 5200: the NPC trade dialog's stock request and answer, the investment list; the save-item-list
// request of block 2000 that the NPC menu sends.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_REQUEST_NPCGOODS = 5204;        // sMsgNPCGoodsRequest
constexpr UI16 GAMEMSG_RESPONSE_NPCGOODS = 5205;       // sMsgNPCGoods
constexpr UI16 GAMEMSG_REQUEST_INVESTMENTLIST = 5208;  // SI32 the NPC's char unique
constexpr UI16 GAMEMSG_RESPONSE_INVESTMENTLIST = 5209;  // up to 50 sMsgInvestmentEntry

struct sMsgNPCGoodsRequest {
    SI32 siOne;  // always 1
    SI32 siKind;
};
VARDUN_WIRE_RECORD(sMsgNPCGoodsRequest, 8);

constexpr SI32 kNPCGoodsCount = 20;

// One goods entry as the merchant table keeps it.
struct sMsgNPCGoodsEntry {
    cltItem clItem;
    UI8 uiUnused[4];
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sMsgNPCGoodsEntry, 96);
static_assert(offsetof(sMsgNPCGoodsEntry, siPrice) == 88);

struct sMsgNPCGoods {
    SI32 siKind;
    UI8 uiUnused[4];
    sMsgNPCGoodsEntry clGoods[kNPCGoodsCount];
};
VARDUN_WIRE_RECORD(sMsgNPCGoods, 1928);
static_assert(offsetof(sMsgNPCGoods, clGoods) == 8);

constexpr SI32 kInvestmentEntries = 50;
constexpr SI32 kInvestmentMaterials = 10;

struct sMsgInvestmentEntry {
    SI32 siItemUnique;  // 0 = none
    UI8 uiUnused[4];
    SI64 siFirstPrice;
    SI64 siSecondPrice;
    SI64 siMaterialPrice[kInvestmentMaterials];
};
VARDUN_WIRE_RECORD(sMsgInvestmentEntry, 104);
static_assert(offsetof(sMsgInvestmentEntry, siFirstPrice) == 8 && offsetof(sMsgInvestmentEntry, siMaterialPrice) == 24);

// The recommendation merchant's answers.
constexpr UI16 GAMEMSG_RESPONSE_RPPOINT = 5211;     // SI16 result (above 0 = success), 2 bytes, SI32 points
constexpr UI16 GAMEMSG_RESPONSE_RPLIST = 5215;      // 4 bytes, then kRPListEntries sMsgRPListEntry

// 5213: a product bought with points: the count, the points left and the slot's item, whose
// unique the client reads at 8.
struct sMsgRPBought {
    SI32 siCount;
    SI32 siPoints;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sMsgRPBought, 92);
static_assert(offsetof(sMsgRPBought, clItem) == 8 && offsetof(cltItem, siUnique) == 0);

constexpr UI32 kRPPointBody = 8;
constexpr UI32 kRPBuyBody = 10;
constexpr SI32 kRPListEntries = 10;
constexpr UI32 kRPListOffset = 4;

// One entry of the list page: an empty name is no entry.
struct sMsgRPListEntry {
    char szName[20];
    SI16 siValue;
};
VARDUN_WIRE_RECORD(sMsgRPListEntry, 22);
static_assert(offsetof(sMsgRPListEntry, siValue) == 20);
constexpr UI32 kRPListBody = kRPListOffset + kRPListEntries * sizeof(sMsgRPListEntry);
static_assert(kRPListBody == 224);

// The recommendation merchant's requests: the points (no body), one list page, a purchase.
constexpr UI16 GAMEMSG_REQUEST_RPPOINT = 5210;
constexpr UI16 GAMEMSG_REQUEST_RPBUY = 5212;   // sMsgRPBuy
constexpr UI16 GAMEMSG_REQUEST_RPLIST = 5214;  // SI16 page 1..100
constexpr SI32 kRPGoods = 16;

// 5212: the goods index and its item with the count of the goods table.
struct sMsgRPBuy {
    SI32 siIndex;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sMsgRPBuy, 88);
static_assert(offsetof(sMsgRPBuy, clItem) == 4);
