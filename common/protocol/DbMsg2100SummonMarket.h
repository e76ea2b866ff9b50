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
