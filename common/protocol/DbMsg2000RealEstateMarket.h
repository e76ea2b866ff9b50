#pragma once
// Database-manager requests of the real-estate market: 2010 cancels an order whose seller no longer
// rents the house, 2014 stores an order with its stepped price.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_REALESTATEMARKET_CANCELORDER = 2010;
constexpr UI16 DBMSG_REQUEST_REALESTATEMARKET_UPDATEORDER = 2014;

// A sell order of a rented house: place, seller (0: a free place), price, date of the last price
// step, the house's village and index, and one further value.
struct cltRealEstateOrder {
    SI32 siIndex;
    SI32 siPersonID;
    SI64 siPrice;
    cltDate clDate;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(cltRealEstateOrder, 32);
static_assert(offsetof(cltRealEstateOrder, clDate) == 16 && offsetof(cltRealEstateOrder, siHouseIndex) == 24);

struct sDBRequest_RealEstateMarketCancelOrder {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siIndex;
    SI32 siPersonID;

    sDBRequest_RealEstateMarketCancelOrder() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_REALESTATEMARKET_CANCELORDER;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_RealEstateMarketCancelOrder, 16);
static_assert(offsetof(sDBRequest_RealEstateMarketCancelOrder, siIndex) == 8);

// The order's first 28 bytes at 16; its last 4 are not set.
struct sDBRequest_RealEstateMarketUpdateOrder {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPlace;
    UI8 uiPad12[4];
    cltRealEstateOrder clOrder;

    sDBRequest_RealEstateMarketUpdateOrder() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_REALESTATEMARKET_UPDATEORDER;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_RealEstateMarketUpdateOrder, 48);
static_assert(offsetof(sDBRequest_RealEstateMarketUpdateOrder, clOrder) == 16);


// ---- the real-estate market's answers (2001-2015), its messages and letters ----
#include "common/protocol/DbMsg1500House.h"  // sDBRentHead
#include "common/protocol/Msg1300StockMarket.h"

constexpr UI16 DBMSG_RESPONSE_REALESTATEMARKETGETMANYORDER = 2001;
constexpr UI16 DBMSG_RESPONSE_REALESTATEMARKETORDERSELL = 2003;
constexpr UI16 DBMSG_RESPONSE_REALESTATEMARKETBUY = 2005;
constexpr UI16 DBMSG_RESPONSE_REALESTATEMARKETMYORDER = 2007;
constexpr UI16 DBMSG_RESPONSE_REALESTATEMARKETORDERCANCEL = 2009;
constexpr UI16 DBMSG_RESPONSE_REALESTATEMARKETDELORDER = 2011;
constexpr UI16 DBMSG_RESPONSE_SETREALESTATEMARKETFEE = 2013;
constexpr UI16 DBMSG_RESPONSE_REALESTATEMARKETREDUCEPRICE = 2015;
constexpr SI32 kRealEstateReadOrders = 50;
constexpr SI32 kRealEstateMyOrders = 10;

// 2001 (at most 50 read) and 2007 (at most 10): a count and orders.
template <SI32 N>
struct sDBResponse_RealEstateOrders {
    sDBRentHead clHead;
    UI16 uiCount;
    UI8 uiPad14[2];
    cltRealEstateOrder clOrder[N];
};
using sDBResponse_RealEstateMarketGetManyOrder = sDBResponse_RealEstateOrders<kRealEstateReadOrders>;
using sDBResponse_RealEstateMarketMyOrder = sDBResponse_RealEstateOrders<kRealEstateMyOrders>;
VARDUN_WIRE_RECORD(sDBResponse_RealEstateMarketGetManyOrder, 1616);
VARDUN_WIRE_RECORD(sDBResponse_RealEstateMarketMyOrder, 336);

// 2003: an order placed.
struct sDBResponse_RealEstateMarketOrderSell {
    sDBRentHead clHead;
    SI32 siVillage;
    cltRealEstateOrder clOrder;
    UI8 uiPad48[8];
    SI64 siMarketMoney;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_RealEstateMarketOrderSell, 72);
static_assert(offsetof(sDBResponse_RealEstateMarketOrderSell, siMarketMoney) == 56);

// 2005: a house contract bought (1), refused (2) or its order gone (4).
struct sDBResponse_RealEstateMarketBuy {
    sDBRentHead clHead;
    SI32 siPersonID;
    char szName[20];
    UI8 uiPad36[4];
    SI64 siMoney;
    SI32 siVillage;
    SI32 siOrderID;
    SI64 siPrice;
    SI32 siHouseVillage;
    SI32 siHouseIndex;
    SI32 siSellerPersonID;
    UI8 uiPad76[4];
};
VARDUN_WIRE_RECORD(sDBResponse_RealEstateMarketBuy, 80);
static_assert(offsetof(sDBResponse_RealEstateMarketBuy, siMoney) == 40 && offsetof(sDBResponse_RealEstateMarketBuy, siPrice) == 56 &&
              offsetof(sDBResponse_RealEstateMarketBuy, siSellerPersonID) == 72);

// 2009: an order cancelled.
struct sDBResponse_RealEstateMarketOrderCancel {
    sDBRentHead clHead;
    UI8 uiPad12[4];
    SI32 siOrderID;
    SI32 siVillage;
    SI32 siHouseIndex;
};
VARDUN_WIRE_RECORD(sDBResponse_RealEstateMarketOrderCancel, 28);

// 2011: an order deleted.
struct sDBResponse_RealEstateMarketDelOrder {
    sDBRentHead clHead;
    SI32 siOrderID;
};
VARDUN_WIRE_RECORD(sDBResponse_RealEstateMarketDelOrder, 16);

// 2015: an order repriced at a table slot.
struct sDBResponse_RealEstateMarketReducePrice {
    sDBRentHead clHead;
    SI32 siSlot;
    cltRealEstateOrder clOrder;
};
VARDUN_WIRE_RECORD(sDBResponse_RealEstateMarketReducePrice, 48);

// 2201: an order cancelled.
struct cltGameMsgResponse_RealEstateCancel {
    SI32 siOrderID;
    SI32 siVillage;
    SI32 siHouseIndex;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_RealEstateCancel, 12);

// 2203: the person's orders (empty ones zero).
struct cltGameMsgResponse_RealEstateMyOrders {
    SI32 siCount;
    UI8 uiPad4[4];
    cltRealEstateOrder clOrder[kRealEstateMyOrders];
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_RealEstateMyOrders, 328);

// 2209: a house contract bought.
struct cltGameMsgResponse_RealEstateBuy {
    SI32 siOrderID;
    SI32 siVillage;
    SI32 siHouseIndex;
    UI8 uiPad12[4];
    cltRentContract clContract;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_RealEstateBuy, 32);

// Letter kind 26: a house contract sold.
struct sLetterRealEstateSold {
    UI16 uiKind = 26;
    UI16 uiSize = sizeof(sLetterRealEstateSold);
    SI32 siVillage = 0;
    SI32 siHouseIndex = 0;
    UI8 uiPad12[4] = {};
    SI64 siPrice = 0;
    SI64 siFee = 0;
};
VARDUN_WIRE_RECORD(sLetterRealEstateSold, 32);

// Letter kind 27: an order repriced.
struct sLetterRealEstateRepriced {
    UI16 uiKind = 27;
    UI16 uiSize = sizeof(sLetterRealEstateRepriced);
    SI32 siVillage = 0;
    SI32 siHouseIndex = 0;
    UI8 uiPad12[4] = {};
    SI64 siPrice = 0;
};
VARDUN_WIRE_RECORD(sLetterRealEstateRepriced, 24);


// ---- the real-estate market's requests from its window ----
#include "common/protocol/DbMsg5000Startup.h"  // sDBRequest_Head

constexpr UI16 DBMSG_REQUEST_REALESTATEMARKETORDERSELL = 2002;
constexpr UI16 DBMSG_REQUEST_REALESTATEMARKETBUY = 2004;
constexpr UI16 DBMSG_REQUEST_REALESTATEMARKETMYORDER = 2006;  // sDBRequest_Value: the person id
constexpr UI16 DBMSG_REQUEST_REALESTATEMARKETORDERCANCEL = 2008;
constexpr UI16 DBMSG_REQUEST_SETREALESTATEMARKETFEE = 2012;    // sDBRequest_SetStrFee

// 2002: the rented house put on sale; the order's last word stays 0.
struct sDBRequest_RealEstateMarketOrderSell {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;  // of the seller's map
    UI8 uiPad12[4];
    cltRealEstateOrder clOrder;
    SI64 siFee;

    sDBRequest_RealEstateMarketOrderSell() : clHead(DBMSG_REQUEST_REALESTATEMARKETORDERSELL, sizeof *this) {
        siVillageUnique = 0;
        std::memset(uiPad12, 0, sizeof uiPad12);
        ZeroRecord(&clOrder);
        siFee = 0;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_RealEstateMarketOrderSell, 56);
static_assert(offsetof(sDBRequest_RealEstateMarketOrderSell, clOrder) == 16 &&
              offsetof(sDBRequest_RealEstateMarketOrderSell, siFee) == 48);

// 2004: a house contract bought at the stored order's price.
struct sDBRequest_RealEstateMarketBuy {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillageUnique;  // of the buyer's map
    SI32 siOrderIndex;
    SI32 siHouseVillage;
    SI32 siHouseIndex;
    UI8 uiPad28[4];
    SI64 siPrice;

    sDBRequest_RealEstateMarketBuy(UI16 charId, SI32 personId, SI32 village, const cltRealEstateOrder& order)
        : clHead(DBMSG_REQUEST_REALESTATEMARKETBUY, sizeof *this), siPersonID(personId), siVillageUnique(village),
          siOrderIndex(order.siIndex), siHouseVillage(order.siVillage), siHouseIndex(order.siHouseIndex), uiPad28{},
          siPrice(order.siPrice) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_RealEstateMarketBuy, 40);
static_assert(offsetof(sDBRequest_RealEstateMarketBuy, siHouseIndex) == 24 && offsetof(sDBRequest_RealEstateMarketBuy, siPrice) == 32);

// 2008: the seller's order of one house withdrawn.
struct sDBRequest_RealEstateMarketOrderCancel {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillageUnique;
    SI32 siHouseIndex;

    sDBRequest_RealEstateMarketOrderCancel(UI16 charId, SI32 personId, SI32 village, SI32 houseIndex)
        : clHead(DBMSG_REQUEST_REALESTATEMARKETORDERCANCEL, sizeof *this), siPersonID(personId),
          siVillageUnique(village), siHouseIndex(houseIndex) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_RealEstateMarketOrderCancel, 20);
