#pragma once
// Database-manager block 1400: the market's book loaded, orders placed, purchases, a person's market
// account, goods taken back, the learned item prices, an order's price changed and the market fee;
// and the letters of a sale and of an order.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg1300StockTrade.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/DateMoney.h"
#include "common/records/PersonParts.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_RESPONSE_GETMANYMARKETORDER = 1401;
constexpr UI16 DBMSG_RESPONSE_ORDERMARKET = 1403;
constexpr UI16 DBMSG_RESPONSE_TRADEMARKET = 1405;
constexpr UI16 DBMSG_RESPONSE_GETMARKETACCOUNT = 1407;
constexpr UI16 DBMSG_RESPONSE_GETITEMFROMMARKET = 1409;
constexpr UI16 DBMSG_RESPONSE_MANYITEMPRICE = 1411;
constexpr UI16 DBMSG_RESPONSE_SETITEMPRICE = 1413;
constexpr UI16 DBMSG_RESPONSE_SETMARKETORDER = 1415;
constexpr UI16 DBMSG_RESPONSE_SETMARKETFEE = 1417;

constexpr SI32 kItemPricePage = 50;

// 1401: a page of the market's sell list.
struct sDBResponse_GetManyMarketOrder {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siOrderMode;
    UI8 uiPad16[8];
    alignas(8) UI8 uiOrder[kMarketOrderPage][kTradeOrderWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GetManyMarketOrder, 6024);
static_assert(offsetof(sDBResponse_GetManyMarketOrder, uiOrder) == 24);

// 1403: goods put up for sale; the seller's slot as it is now and the order fee.
struct sDBResponse_OrderMarket {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siOrderMode;
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];
    SI16 siInvSlot;
    UI8 uiPad138[2];
    cltItem clInvItem;
    SI64 siFee;
};
VARDUN_WIRE_RECORD(sDBResponse_OrderMarket, 232);
static_assert(offsetof(sDBResponse_OrderMarket, uiOrder) == 16 && offsetof(sDBResponse_OrderMarket, siInvSlot) == 136 &&
              offsetof(sDBResponse_OrderMarket, clInvItem) == 140 && offsetof(sDBResponse_OrderMarket, siFee) == 224);

// 1405: a purchase from a sell order.
struct sDBResponse_TradeMarket {
    sDBRequest_Head clHead;
    SI32 siResult;  // 1 bought; -1..-6 refused
    SI32 siBuyerPersonID;
    SI64 siBuyerMoney;
    SI32 siVillageUnique;
    UI8 uiPad28[4];
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];
    SI64 siPrice;  // of one item
    SI16 siInvSlot;
    UI8 uiPad162[2];
    cltItem clInvItem;
    SI32 siSellerPersonID;
    UI8 uiPad252[4];
    SI64 siSellerBank;
    SI32 siBought;
    cltItem clGoods;
};
VARDUN_WIRE_RECORD(sDBResponse_TradeMarket, 352);
static_assert(offsetof(sDBResponse_TradeMarket, siVillageUnique) == 24 && offsetof(sDBResponse_TradeMarket, uiOrder) == 32 &&
              offsetof(sDBResponse_TradeMarket, siPrice) == 152 && offsetof(sDBResponse_TradeMarket, clInvItem) == 164 &&
              offsetof(sDBResponse_TradeMarket, siSellerPersonID) == 248 &&
              offsetof(sDBResponse_TradeMarket, siSellerBank) == 256 && offsetof(sDBResponse_TradeMarket, siBought) == 264 &&
              offsetof(sDBResponse_TradeMarket, clGoods) == 268);

// 1407: a person's whole market account.
struct sDBResponse_GetMarketAccount {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    cltMarketAccount clAccount;
};
VARDUN_WIRE_RECORD(sDBResponse_GetMarketAccount, 752);
static_assert(offsetof(sDBResponse_GetMarketAccount, clAccount) == 16);

// 1409: goods taken back from an order into the inventory.
struct sDBResponse_GetItemFromMarket {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
    SI16 siAccountSlot;
    UI8 uiPad18[2];
    cltItem clAccountItem;
    SI16 siInvSlot;
    UI8 uiPad106[2];
    cltItem clInvItem;
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GetItemFromMarket, 312);
static_assert(offsetof(sDBResponse_GetItemFromMarket, clAccountItem) == 20 &&
              offsetof(sDBResponse_GetItemFromMarket, siInvSlot) == 104 &&
              offsetof(sDBResponse_GetItemFromMarket, clInvItem) == 108 && offsetof(sDBResponse_GetItemFromMarket, uiOrder) == 192);

// 1411: a page of learned prices (-1: the last page).
struct sDBResponse_ManyItemPrice {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siUnique[kItemPricePage];
    UI8 uiPad212[404];
    double fPrice[kItemPricePage];
    SI32 siCount[kItemPricePage];
};
VARDUN_WIRE_RECORD(sDBResponse_ManyItemPrice, 1216);
static_assert(offsetof(sDBResponse_ManyItemPrice, fPrice) == 616 && offsetof(sDBResponse_ManyItemPrice, siCount) == 1016);

// 1415: an order's price changed; the owner's account slot takes it.
struct sDBResponse_SetMarketOrder {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI16 siAccountSlot;
    UI8 uiPad14[2];
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_SetMarketOrder, 136);

// 1417: a village's market fee, laid out as the stock fee (1311).
using sDBResponse_SetMarketFee = sDBResponse_SetStockFee;

// Letter 6 (32 bytes): a market sale, to the seller; the flag is 1 for the new market.
struct sLetterMarketSale {
    UI16 uiKind = 6;
    UI16 uiSize = 32;
    SI16 siItemUnique = 0;
    SI16 siCount = 0;
    SI64 siValue = 0;
    SI64 siFee = 0;
    UI8 uiNewMarket = 0;
    UI8 uiPad25[7] = {};
};
VARDUN_WIRE_RECORD(sLetterMarketSale, 32);
static_assert(offsetof(sLetterMarketSale, siValue) == 8 && offsetof(sLetterMarketSale, uiNewMarket) == 24);

// Letter 7 (24 bytes): an order's goods and price; the flag is 1 for the new market.
struct sLetterMarketOrder {
    UI16 uiKind = 7;
    UI16 uiSize = 24;
    SI16 siItemUnique = 0;
    SI16 siCount = 0;
    SI64 siPrice = 0;
    UI8 uiNewMarket = 0;
    UI8 uiPad17[7] = {};
};
VARDUN_WIRE_RECORD(sLetterMarketOrder, 24);
static_assert(offsetof(sLetterMarketOrder, siPrice) == 8 && offsetof(sLetterMarketOrder, uiNewMarket) == 16);


// ---- the market window's requests to the database manager ----
constexpr UI16 DBMSG_REQUEST_ORDERMARKET = 1402;
constexpr UI16 DBMSG_REQUEST_TRADEMARKET = 1404;
constexpr UI16 DBMSG_REQUEST_GETITEMFROMMARKET = 1408;
constexpr UI16 DBMSG_REQUEST_SETMARKETFEE = 1416;  // sDBRequest_SetStrFee (DbMsg1900HorseMarket.h)
// 1404's purchase kinds.
constexpr SI16 MARKETBUY_PLAYER = 1;
constexpr SI16 MARKETBUY_SYSTEM = 2;

// 1402: goods of an inventory position put up for sale, with the sale fee.
struct sDBRequest_OrderMarket {
    sDBRequest_Head clHead;
    SI32 siOrderMode;
    SI32 siVillageUnique;
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];
    SI16 siInvPos;
    UI8 uiPile;
    UI8 uiPad139[5];
    SI64 siFee;

    sDBRequest_OrderMarket() { ZeroRecord(this); clHead = sDBRequest_Head(DBMSG_REQUEST_ORDERMARKET, sizeof *this); }
};
VARDUN_WIRE_RECORD(sDBRequest_OrderMarket, 152);
static_assert(offsetof(sDBRequest_OrderMarket, uiOrder) == 16 && offsetof(sDBRequest_OrderMarket, siInvPos) == 136 &&
              offsetof(sDBRequest_OrderMarket, uiPile) == 138 && offsetof(sDBRequest_OrderMarket, siFee) == 144);

// 1404: a purchase from a stored sell order, by a player (kind 1) or the market itself (kind 2).
struct sDBRequest_TradeMarket {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;
    UI8 uiPile;
    UI8 uiPad13[3];
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];
    SI32 siStoredIndex;
    UI8 uiPad140[4];
    SI64 siStoredPrice;
    SI16 siInvPos;
    SI16 siKind;
    UI8 uiPad156[4];

    sDBRequest_TradeMarket() { ZeroRecord(this); clHead = sDBRequest_Head(DBMSG_REQUEST_TRADEMARKET, sizeof *this); }
};
VARDUN_WIRE_RECORD(sDBRequest_TradeMarket, 160);
static_assert(offsetof(sDBRequest_TradeMarket, uiPile) == 12 && offsetof(sDBRequest_TradeMarket, uiOrder) == 16 &&
              offsetof(sDBRequest_TradeMarket, siStoredIndex) == 136 && offsetof(sDBRequest_TradeMarket, siStoredPrice) == 144 &&
              offsetof(sDBRequest_TradeMarket, siInvPos) == 152 && offsetof(sDBRequest_TradeMarket, siKind) == 154);

// 1408: goods taken back from an order into an inventory position.
struct sDBRequest_GetItemFromMarket {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI16 siOrderIndex;
    UI8 uiPile;
    UI8 uiPad15;
    cltItem clItem;
    SI16 siInvPos;
    UI8 uiPad102[2];

    sDBRequest_GetItemFromMarket() { ZeroRecord(this); clHead = sDBRequest_Head(DBMSG_REQUEST_GETITEMFROMMARKET, sizeof *this); }
};
VARDUN_WIRE_RECORD(sDBRequest_GetItemFromMarket, 104);
static_assert(offsetof(sDBRequest_GetItemFromMarket, uiPile) == 14 && offsetof(sDBRequest_GetItemFromMarket, clItem) == 16 &&
              offsetof(sDBRequest_GetItemFromMarket, siInvPos) == 100);
