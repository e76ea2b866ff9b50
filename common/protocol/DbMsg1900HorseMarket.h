#pragma once
// Database-manager request 1912: a horse-market order stored with its stepped price.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/DateMoney.h"
#include "common/records/HorseRecord.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_HORSEMARKET_UPDATEORDER = 1912;

// A sell order of the horse market: its place in the table, the seller (0: a free place), the price,
// the date of its last price step and the horse.
struct cltHorseMarketOrder {
    SI32 siIndex;
    SI32 siPersonID;
    SI64 siPrice;
    cltDate clDate;
    cltHorse clHorse;
};
VARDUN_WIRE_RECORD(cltHorseMarketOrder, 120);
static_assert(offsetof(cltHorseMarketOrder, siPrice) == 8 && offsetof(cltHorseMarketOrder, clHorse) == 20);

struct sDBRequest_HorseMarketUpdateOrder {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPlace;
    UI8 uiPad12[4];
    cltHorseMarketOrder clOrder;

    sDBRequest_HorseMarketUpdateOrder() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HORSEMARKET_UPDATEORDER;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HorseMarketUpdateOrder, 136);
static_assert(offsetof(sDBRequest_HorseMarketUpdateOrder, siPlace) == 8 &&
              offsetof(sDBRequest_HorseMarketUpdateOrder, clOrder) == 16);


// ---- the horse market's answers (1901-1913), its messages, letters and requests ----
#include "common/protocol/DbMsg1500House.h"  // sDBRentHead
#include "common/protocol/Msg1900HuntPostMarkets.h"

constexpr UI16 DBMSG_RESPONSE_HORSEMARKETGETMANYORDER = 1901;
constexpr UI16 DBMSG_RESPONSE_HORSEMARKETORDERSELL = 1903;
constexpr UI16 DBMSG_RESPONSE_HORSEMARKETBUY = 1905;
constexpr UI16 DBMSG_RESPONSE_HORSEMARKETMYORDER = 1907;
constexpr UI16 DBMSG_RESPONSE_HORSEMARKETORDERCANCEL = 1909;
constexpr UI16 DBMSG_RESPONSE_SETHORSEMARKETFEE = 1911;
constexpr UI16 DBMSG_RESPONSE_HORSEMARKETREDUCEPRICE = 1913;
constexpr SI32 kMaxReadOrders = 50;

// 1901: the stored orders, at most 50 read.
struct sDBResponse_HorseMarketGetManyOrder {
    sDBRentHead clHead;
    UI16 uiCount;
    UI8 uiPad14[2];
    cltHorseMarketOrder clOrder[kMaxReadOrders];
};
VARDUN_WIRE_RECORD(sDBResponse_HorseMarketGetManyOrder, 16 + 50 * 120);

// 1903: an order placed with one of the person's horses.
struct sDBResponse_HorseMarketOrderSell {
    sDBRentHead clHead;
    SI32 siVillage;
    SI16 siHorseIndex;
    UI8 uiPad18[6];
    cltHorseMarketOrder clOrder;
    UI8 uiPad144[8];
    SI64 siMarketMoney;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_HorseMarketOrderSell, 168);
static_assert(offsetof(sDBResponse_HorseMarketOrderSell, clOrder) == 24 &&
              offsetof(sDBResponse_HorseMarketOrderSell, siMarketMoney) == 152);

// 1905: a horse bought (1), refused (2), or its order gone (3, 4).
struct sDBResponse_HorseMarketBuy {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI64 siMoney;
    SI32 siVillage;
    SI32 siOrderID;
    SI64 siPrice;
    cltHorse clHorse;
    SI16 siHorseIndex;
    UI8 uiPad142[2];
    SI32 siSellerPersonID;
    UI8 uiPad148[4];
};
VARDUN_WIRE_RECORD(sDBResponse_HorseMarketBuy, 152);
static_assert(offsetof(sDBResponse_HorseMarketBuy, clHorse) == 40 && offsetof(sDBResponse_HorseMarketBuy, siHorseIndex) == 140 &&
              offsetof(sDBResponse_HorseMarketBuy, siSellerPersonID) == 144);

// 1907 (the person's order) and 1913 (an order repriced at a table slot).
struct sDBResponse_HorseMarketOrder {
    sDBRentHead clHead;
    SI32 siSlot;
    cltHorseMarketOrder clOrder;
};
VARDUN_WIRE_RECORD(sDBResponse_HorseMarketOrder, 136);

// 1909: an order cancelled and its horse back.
struct sDBResponse_HorseMarketOrderCancel {
    sDBRentHead clHead;
    UI8 uiPad12[4];
    SI32 siOrderID;
    cltHorse clHorse;
    SI16 siHorseIndex;
    UI8 uiPad122[2];
};
VARDUN_WIRE_RECORD(sDBResponse_HorseMarketOrderCancel, 124);

// 1911 and the other markets' fee answers: a structure's fee record.
struct sDBResponse_SetMarketFee {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI32 siVillage;
    UI8 uiPad20[4];
    cltFee clFee;
};
VARDUN_WIRE_RECORD(sDBResponse_SetMarketFee, 48);

// 2107: an order placed.
struct cltGameMsgResponse_HorseMarketSell {
    SI32 siHorseIndex;
    UI8 uiPad4[4];
    cltHorseMarketOrder clOrder;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_HorseMarketSell, 128);

// 2109: a horse bought.
struct cltGameMsgResponse_HorseMarketBuy {
    SI32 siHorseIndex;
    cltHorse clHorse;
    SI32 siOrderID;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_HorseMarketBuy, 108);

// 2101: an order cancelled.
struct cltGameMsgResponse_HorseMarketCancel {
    SI32 siHorseIndex;
    cltHorse clHorse;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_HorseMarketCancel, 104);

// 5858: a horse came to the person.
struct sDBRequest_HorseMade {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;

    sDBRequest_HorseMade(UI16 charId, SI32 personId) : clHeader{}, uiPad5(0), usCharID(charId), siPersonID(personId) {
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HORSEMADE;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HorseMade, 12);

// Letter kind 20: a horse sold.
struct sLetterHorseSold {
    UI16 uiKind = 20;
    UI16 uiSize = sizeof(sLetterHorseSold);
    UI8 uiPad4[4] = {};
    SI64 siPrice = 0;
    SI64 siFee = 0;
};
VARDUN_WIRE_RECORD(sLetterHorseSold, 24);

// Letter kind 21: a horse's order repriced.
struct sLetterHorseRepriced {
    UI16 uiKind = 21;
    UI16 uiSize = sizeof(sLetterHorseRepriced);
    char szName[12] = {};
    SI64 siPrice = 0;
};
VARDUN_WIRE_RECORD(sLetterHorseRepriced, 24);


// ---- the village markets' requests to the database manager (the horse market's here; the fee
// request serves every structure market and the stock exchange) ----
#include "common/protocol/DbMsg5000Startup.h"  // sDBRequest_Head
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_REQUEST_HORSEMARKETORDERSELL = 1902;
constexpr UI16 DBMSG_REQUEST_HORSEMARKETBUY = 1904;
constexpr UI16 DBMSG_REQUEST_HORSEMARKETMYORDER = 1906;     // sDBRequest_Value: the person id
constexpr UI16 DBMSG_REQUEST_HORSEMARKETORDERCANCEL = 1908;  // sDBRequest_Pair: person id, free horse index
constexpr UI16 DBMSG_REQUEST_SETHORSEMARKETFEE = 1910;

// A structure's fee set by its chief (1910, 2012, 2110, 2510, the stock exchange's 1310 and the
// market's 1416).
struct sDBRequest_SetStrFee {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillageUnique;
    cltFee clFee;

    sDBRequest_SetStrFee(UI16 type, UI16 charId, SI32 personId, SI32 village, const cltFee& fee)
        : clHead(type, sizeof *this), siPersonID(personId), siVillageUnique(village) {
        clHead.usCharID = charId;
        clFee.Copy(&fee);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetStrFee, 40);
static_assert(offsetof(sDBRequest_SetStrFee, siVillageUnique) == 12 && offsetof(sDBRequest_SetStrFee, clFee) == 16);

// 1902: one of the seller's horses put on sale, with the fee.
struct sDBRequest_HorseMarketOrderSell {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;
    SI32 siHorseIndex;
    cltHorseMarketOrder clOrder;
    SI64 siFee;

    sDBRequest_HorseMarketOrderSell() : clHead(DBMSG_REQUEST_HORSEMARKETORDERSELL, sizeof *this) {
        siVillageUnique = siHorseIndex = 0;
        ZeroRecord(&clOrder);
        siFee = 0;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HorseMarketOrderSell, 144);
static_assert(offsetof(sDBRequest_HorseMarketOrderSell, clOrder) == 16 && offsetof(sDBRequest_HorseMarketOrderSell, siFee) == 136);

// 1904: a horse bought at the stored order's price into the buyer's free horse index.
struct sDBRequest_HorseMarketBuy {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siHorseIndex;
    SI32 siVillageUnique;
    SI32 siOrderIndex;
    SI64 siPrice;

    sDBRequest_HorseMarketBuy(UI16 charId, SI32 personId, SI32 horseIndex, SI32 village, SI32 orderIndex, SI64 price)
        : clHead(DBMSG_REQUEST_HORSEMARKETBUY, sizeof *this), siPersonID(personId), siHorseIndex(horseIndex),
          siVillageUnique(village), siOrderIndex(orderIndex), siPrice(price) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HorseMarketBuy, 32);
static_assert(offsetof(sDBRequest_HorseMarketBuy, siOrderIndex) == 20 && offsetof(sDBRequest_HorseMarketBuy, siPrice) == 24);
