#pragma once
// Database-manager request 2112: a summon-market order stored with its stepped price. The
// summon-hero market's orders and request have the same form.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/records/SummonInfo.h"

constexpr UI16 DBMSG_REQUEST_SUMMONMARKET_UPDATEORDER = 2112;

// A sell order of a summon: place, seller (0: a free place), price, date of the last price step,
// the summon and the person the seller reserved the sale for (0: anyone).
struct cltSummonMarketOrder {
    SI32 siIndex;
    SI32 siPersonID;
    SI64 siPrice;
    cltDate clDate;
    UI8 uiPad20[4];
    sSummon clSummon;
    SI32 siReservedPersonID;
    UI8 uiPad116[4];
};
VARDUN_WIRE_RECORD(cltSummonMarketOrder, 120);
static_assert(offsetof(cltSummonMarketOrder, clSummon) == 24 &&
              offsetof(cltSummonMarketOrder, siReservedPersonID) == 112);

struct sDBRequest_SummonMarketUpdateOrder {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPlace;
    UI8 uiPad12[4];
    cltSummonMarketOrder clOrder;

    explicit sDBRequest_SummonMarketUpdateOrder(UI16 type = DBMSG_REQUEST_SUMMONMARKET_UPDATEORDER) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = type;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SummonMarketUpdateOrder, 136);
static_assert(offsetof(sDBRequest_SummonMarketUpdateOrder, clOrder) == 16);


// ---- the summon market's answers (2101-2113); the summon-hero market's are the same records at
// the types + 400, with its messages at the summon market's + 400 ----
#include "common/protocol/DbMsg1500House.h"  // sDBRentHead
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_RESPONSE_SUMMONMARKETGETMANYORDER = 2101;
constexpr UI16 DBMSG_RESPONSE_SUMMONMARKETORDERSELL = 2103;
constexpr UI16 DBMSG_RESPONSE_SUMMONMARKETBUY = 2105;
constexpr UI16 DBMSG_RESPONSE_SUMMONMARKETMYORDER = 2107;
constexpr UI16 DBMSG_RESPONSE_SUMMONMARKETORDERCANCEL = 2109;
constexpr UI16 DBMSG_RESPONSE_SETSUMMONMARKETFEE = 2111;
constexpr UI16 DBMSG_RESPONSE_SUMMONMARKETREDUCEPRICE = 2113;
constexpr UI16 kSummonHeroTypeOffset = 400;
// The server's answers to the seller and buyer (the hero market's at + 400).
constexpr UI16 GAMEMSG_SUMMONMARKET_CANCELLED = 2301;
constexpr UI16 GAMEMSG_SUMMONMARKET_MYORDERS = 2303;
constexpr UI16 GAMEMSG_SUMMONMARKET_PLACED = 2307;
constexpr UI16 GAMEMSG_SUMMONMARKET_BOUGHT = 2309;
constexpr SI32 kSummonReadOrders = 50;
constexpr SI32 kSummonMyOrders = 3;

// The stored orders (at most 50 read) and the person's (at most 3).
template <SI32 N>
struct sDBResponse_SummonOrders {
    sDBRentHead clHead;
    UI16 uiCount;
    UI8 uiPad14[2];
    cltSummonMarketOrder clOrder[N];
};
using sDBResponse_SummonMarketGetManyOrder = sDBResponse_SummonOrders<kSummonReadOrders>;
using sDBResponse_SummonMarketMyOrder = sDBResponse_SummonOrders<kSummonMyOrders>;
VARDUN_WIRE_RECORD(sDBResponse_SummonMarketGetManyOrder, 6016);
VARDUN_WIRE_RECORD(sDBResponse_SummonMarketMyOrder, 376);

// An order placed; the summon's identity (its low 16 bits the seller's summon index) sits at 56.
struct sDBResponse_SummonMarketOrderSell {
    sDBRentHead clHead;
    SI32 siVillage;
    cltSummonMarketOrder clOrder;
    UI8 uiPad136[8];
    SI64 siMarketMoney;
    SI64 siMoney;
    SI16 siInvSlot;
    UI8 uiPad162[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_SummonMarketOrderSell, 248);
static_assert(offsetof(sDBResponse_SummonMarketOrderSell, clOrder) + offsetof(cltSummonMarketOrder, clSummon) +
                      offsetof(sSummon, siSummonID) == 56 &&
              offsetof(sDBResponse_SummonMarketOrderSell, siMarketMoney) == 144 &&
              offsetof(sDBResponse_SummonMarketOrderSell, clItem) == 164);

// A summon bought; the buyer's summon index is the low 16 bits of its identity (at 56).
struct sDBResponse_SummonMarketBuy {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI64 siMoney;
    SI32 siVillage;
    SI32 siOrderID;
    SI64 siPrice;
    sSummon clSummon;
    SI32 siSellerPersonID;
    UI8 uiPad132[4];
};
VARDUN_WIRE_RECORD(sDBResponse_SummonMarketBuy, 136);
static_assert(offsetof(sDBResponse_SummonMarketBuy, clSummon) == 40 && offsetof(sDBResponse_SummonMarketBuy, siSellerPersonID) == 128);

// An order cancelled and its summon back (its index the low 16 bits of the identity, at 40).
struct sDBResponse_SummonMarketOrderCancel {
    sDBRentHead clHead;
    UI8 uiPad12[4];
    SI32 siOrderID;
    UI8 uiPad20[4];
    sSummon clSummon;
};
VARDUN_WIRE_RECORD(sDBResponse_SummonMarketOrderCancel, 112);

// An order repriced at a table slot.
struct sDBResponse_SummonMarketReducePrice {
    sDBRentHead clHead;
    SI32 siSlot;
    cltSummonMarketOrder clOrder;
};
VARDUN_WIRE_RECORD(sDBResponse_SummonMarketReducePrice, 136);

// 2301 (cancelled) and 2309 (bought): the order id and the summon.
struct cltGameMsgResponse_SummonMarketSummon {
    SI32 siOrderID;
    UI8 uiPad4[4];
    sSummon clSummon;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_SummonMarketSummon, 96);

// 2303: the person's orders (empty ones zero).
struct cltGameMsgResponse_SummonMarketMyOrders {
    SI32 siCount;
    UI8 uiPad4[4];
    cltSummonMarketOrder clOrder[kSummonMyOrders];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_SummonMarketMyOrders, 368);

// Letters 28 / 42: a summon sold; 29 / 43: its order repriced (no fee).
struct sLetterSummonSold {
    explicit sLetterSummonSold(UI16 kind) : uiKind(kind) {}
    UI16 uiKind;
    UI16 uiSize = sizeof(sLetterSummonSold);
    SI32 siSummonKind = 0;
    char szName[12] = {};
    UI8 uiPad20[4] = {};
    SI64 siPrice = 0;
    SI64 siFee = 0;
};
VARDUN_WIRE_RECORD(sLetterSummonSold, 40);
struct sLetterSummonRepriced {
    explicit sLetterSummonRepriced(UI16 kind) : uiKind(kind) {}
    UI16 uiKind;
    UI16 uiSize = sizeof(sLetterSummonRepriced);
    SI32 siSummonKind = 0;
    char szName[12] = {};
    UI8 uiPad20[4] = {};
    SI64 siPrice = 0;
};
VARDUN_WIRE_RECORD(sLetterSummonRepriced, 32);


// ---- the summon markets' requests from their windows (the summon-hero market's at + 400) ----
#include "common/protocol/DbMsg5000Startup.h"  // sDBRequest_Head

constexpr UI16 DBMSG_REQUEST_SUMMONMARKETORDERSELL = 2102;
constexpr UI16 DBMSG_REQUEST_SUMMONMARKETBUY = 2104;
constexpr UI16 DBMSG_REQUEST_SUMMONMARKETMYORDER = 2106;     // sDBRequest_Value: the person id
constexpr UI16 DBMSG_REQUEST_SUMMONMARKETORDERCANCEL = 2108;  // sDBRequest_Pair: person id, order index
constexpr UI16 DBMSG_REQUEST_SETSUMMONMARKETFEE = 2110;       // sDBRequest_SetStrFee
constexpr SI32 kSummonSaleNameSize = 20;

// 2102: a summon put on sale, to anyone (kind 1) or to the named person (kind 2, with the
// designation item taken from its slot).
struct sDBRequest_SummonMarketOrderSell {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;
    UI8 uiPad12[4];
    cltSummonMarketOrder clOrder;
    SI64 siFee;
    char szBuyerName[kSummonSaleNameSize];
    SI16 siItemPos;
    UI8 uiPad166[2];
    cltItem clItem;
    UI8 uiSaleKind;
    UI8 uiPad253[3];

    explicit sDBRequest_SummonMarketOrderSell(UI16 type = DBMSG_REQUEST_SUMMONMARKETORDERSELL) {
        ZeroRecord(this);
        clHead = sDBRequest_Head(type, sizeof *this);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SummonMarketOrderSell, 256);
static_assert(offsetof(sDBRequest_SummonMarketOrderSell, clOrder) == 16 &&
              offsetof(sDBRequest_SummonMarketOrderSell, siFee) == 136 &&
              offsetof(sDBRequest_SummonMarketOrderSell, szBuyerName) == 144 &&
              offsetof(sDBRequest_SummonMarketOrderSell, siItemPos) == 164 &&
              offsetof(sDBRequest_SummonMarketOrderSell, clItem) == 168 &&
              offsetof(sDBRequest_SummonMarketOrderSell, uiSaleKind) == 252);

// 2104: a summon bought at the stored order's price.
struct sDBRequest_SummonMarketBuy {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillageUnique;
    SI32 siOrderIndex;
    UI8 uiPad20[4];
    SI64 siPrice;

    sDBRequest_SummonMarketBuy(UI16 type, UI16 charId, SI32 personId, SI32 village, SI32 orderIndex, SI64 price)
        : clHead(type, sizeof *this), siPersonID(personId), siVillageUnique(village), siOrderIndex(orderIndex),
          uiPad20{}, siPrice(price) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SummonMarketBuy, 32);
static_assert(offsetof(sDBRequest_SummonMarketBuy, siOrderIndex) == 16 && offsetof(sDBRequest_SummonMarketBuy, siPrice) == 24);
