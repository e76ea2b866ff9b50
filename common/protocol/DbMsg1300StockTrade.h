#pragma once
// Database-manager block 1300: the stock exchange's order book loaded, orders placed and cancelled,
// the trade chain (1302 -> 1303, then 1304 for the rest), the villages' stock prices and stock fees,
// and the fee a trade pays to a village's structure (5312).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_GETMANYSTOCKORDER = 1301;
constexpr UI16 DBMSG_REQUEST_TRADESTOCK = 1302;
constexpr UI16 DBMSG_RESPONSE_TRADESTOCK = 1303;
constexpr UI16 DBMSG_REQUEST_ORDERSTOCK = 1304;
constexpr UI16 DBMSG_RESPONSE_ORDERSTOCK = 1305;
constexpr UI16 DBMSG_RESPONSE_CANCELSTOCKORDER = 1307;
constexpr UI16 DBMSG_RESPONSE_MANYSTOCKPRICE = 1309;
constexpr UI16 DBMSG_RESPONSE_SETSTOCKFEE = 1311;
constexpr UI16 DBMSG_REQUEST_CHANGESTRMONEY = 5312;

// A trade order (cltTradeOrder of the game systems) travels whole as these bytes.
constexpr size_t kTradeOrderWireSize = 120;
constexpr SI32 kStockPriceVillages = 100;
// 5312's reasons: a stock trade's fee, a market sale's, a new-market sale's tax.
constexpr SI32 kStrMoneyStockFee = 200;
constexpr SI32 kStrMoneyMarketFee = 300;
constexpr SI32 kStrMoneyNewMarketTax = 301;

// 1301: a page of one list of the book.
struct sDBResponse_GetManyStockOrder {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siOrderMode;
    UI8 uiPad16[8];
    alignas(8) UI8 uiOrder[kStockOrderPage][kTradeOrderWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GetManyStockOrder, 12024);
static_assert(offsetof(sDBResponse_GetManyStockOrder, siOrderMode) == 12 &&
              offsetof(sDBResponse_GetManyStockOrder, uiOrder) == 24);

// 1302: the requester's order matched against the chosen opposite order at the price.
struct sDBRequest_TradeStock {
    sDBRequest_Head clHead;
    SI32 siOrderMode;
    SI32 siVillageUnique;
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];
    SI32 siOppositeIndex;
    UI8 uiPad140[4];
    SI64 siPrice;

    sDBRequest_TradeStock() : clHead(DBMSG_REQUEST_TRADESTOCK, sizeof *this), siOrderMode(0), siVillageUnique(0), uiOrder{},
                              siOppositeIndex(0), uiPad140{}, siPrice(0) {}
};
VARDUN_WIRE_RECORD(sDBRequest_TradeStock, 152);
static_assert(offsetof(sDBRequest_TradeStock, siOrderMode) == 8 && offsetof(sDBRequest_TradeStock, uiOrder) == 16 &&
              offsetof(sDBRequest_TradeStock, siOppositeIndex) == 136 && offsetof(sDBRequest_TradeStock, siPrice) == 144);

// 1303: one trade of the chain as the database settled it.
struct sDBResponse_TradeStock {
    sDBRequest_Head clHead;
    SI32 siResult;  // 1 traded, 0 nothing, -1..-6 refused
    SI8 siOrderMode;
    SI8 siVillageUnique;
    UI8 uiPad14[2];
    SI64 siPrice;
    SI16 siTraded;
    UI8 uiPad26[2];
    SI32 siHolding;
    SI64 siBank;
    SI32 siOppositeHolding;
    UI8 uiPad44[4];
    SI64 siOppositeBank;
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];
    alignas(8) UI8 uiOpposite[kTradeOrderWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_TradeStock, 296);
static_assert(offsetof(sDBResponse_TradeStock, siOrderMode) == 12 && offsetof(sDBResponse_TradeStock, siVillageUnique) == 13 &&
              offsetof(sDBResponse_TradeStock, siPrice) == 16 && offsetof(sDBResponse_TradeStock, siTraded) == 24 &&
              offsetof(sDBResponse_TradeStock, siHolding) == 28 && offsetof(sDBResponse_TradeStock, siBank) == 32 &&
              offsetof(sDBResponse_TradeStock, siOppositeHolding) == 40 &&
              offsetof(sDBResponse_TradeStock, siOppositeBank) == 48 && offsetof(sDBResponse_TradeStock, uiOrder) == 56 &&
              offsetof(sDBResponse_TradeStock, uiOpposite) == 176);

// 1304: the order (or its open rest) placed in the book.
struct sDBRequest_OrderStock {
    sDBRequest_Head clHead;
    SI32 siOrderMode;
    UI8 uiPad12[4];
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];

    sDBRequest_OrderStock() : clHead(DBMSG_REQUEST_ORDERSTOCK, sizeof *this), siOrderMode(0), uiPad12{}, uiOrder{} {}
};
VARDUN_WIRE_RECORD(sDBRequest_OrderStock, 136);
static_assert(offsetof(sDBRequest_OrderStock, siOrderMode) == 8 && offsetof(sDBRequest_OrderStock, uiOrder) == 16);

// 1305: an order placed.
struct sDBResponse_OrderStock {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siOrderMode;
    alignas(8) UI8 uiOrder[kTradeOrderWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_OrderStock, 136);
static_assert(offsetof(sDBResponse_OrderStock, siOrderMode) == 12 && offsetof(sDBResponse_OrderStock, uiOrder) == 16);

// 1307: every order of the person cancelled.
struct sDBResponse_CancelStockOrder {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_CancelStockOrder, 16);

// 1309: the stock price of each village, by village unique.
struct sDBResponse_ManyStockPrice {
    sDBRequest_Head clHead;
    SI32 siResult;
    UI8 uiPad12[4];
    SI64 siPrice[kStockPriceVillages];
};
VARDUN_WIRE_RECORD(sDBResponse_ManyStockPrice, 816);
static_assert(offsetof(sDBResponse_ManyStockPrice, siPrice) == 16);

// 1311: a village's stock fee.
struct sDBResponse_SetStockFee {
    sDBRequest_Head clHead;
    SI32 siResult;
    UI8 uiPad12[4];
    SI32 siVillageUnique;
    UI8 uiPad20[4];
    cltFee clFee;
};
VARDUN_WIRE_RECORD(sDBResponse_SetStockFee, 48);
static_assert(offsetof(sDBResponse_SetStockFee, siVillageUnique) == 16 && offsetof(sDBResponse_SetStockFee, clFee) == 24);

// 5312: a trade's fee paid to the village's structure by the payer.
struct sDBRequest_ChangeStrMoney {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillageUnique;
    SI32 siRankType;
    SI32 siReason;
    SI64 siAmount;

    sDBRequest_ChangeStrMoney(UI16 charId, SI32 personId, SI32 village, SI32 rankType, SI32 reason, SI64 amount)
        : clHead(DBMSG_REQUEST_CHANGESTRMONEY, sizeof *this), siPersonID(personId), siVillageUnique(village),
          siRankType(rankType), siReason(reason), siAmount(amount) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_ChangeStrMoney, 32);
static_assert(offsetof(sDBRequest_ChangeStrMoney, siPersonID) == 8 && offsetof(sDBRequest_ChangeStrMoney, siRankType) == 16 &&
              offsetof(sDBRequest_ChangeStrMoney, siAmount) == 24);

// Letter 5 (32 bytes): a stock trade, to each side.
struct sLetterStockTrade {
    UI16 uiKind = 5;
    UI16 uiSize = 32;
    SI16 siVillageUnique = 0;
    SI16 siOrderMode = 0;  // the receiver's: 1 sold, 2 bought
    SI32 siTraded = 0;
    SI32 siHolding = 0;
    SI64 siValue = 0;
    SI64 siFee = 0;
};
VARDUN_WIRE_RECORD(sLetterStockTrade, 32);
static_assert(offsetof(sLetterStockTrade, siValue) == 16 && offsetof(sLetterStockTrade, siFee) == 24);


// ---- the stock exchange window's further requests to the database manager ----
constexpr UI16 DBMSG_REQUEST_SETSTOCKFEE = 1310;       // sDBRequest_SetStrFee (DbMsg1900HorseMarket.h)
constexpr UI16 DBMSG_REQUEST_BIDSTOCK = 1318;
constexpr UI16 DBMSG_REQUEST_BUYSTOCKSALE = 1326;
constexpr UI16 DBMSG_REQUEST_BUYSTOCKDISTRIBUTION = 1334;
constexpr UI16 DBMSG_REQUEST_PERSONSTOCKINFO = 1336;  // sDBRequest_Value: the person id
constexpr UI16 DBMSG_REQUEST_STOCKOFFERINGORDER = 1344;
constexpr UI16 DBMSG_REQUEST_EXCHANGESTOCK = 1352;
constexpr UI16 DBMSG_REQUEST_BEGINNERSTOCK = 1354;
constexpr size_t kStockRequestTextSize = 20;

// 1318: a bid for a village's stock, dated today.
struct sDBRequest_StockBid {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillageUnique;
    SI64 siBid;
    cltDate clDate;
    UI8 uiPad28[4];

    sDBRequest_StockBid(UI16 charId, SI32 personId, SI32 village, SI64 bid, const cltDate& date)
        : clHead(DBMSG_REQUEST_BIDSTOCK, sizeof *this), siPersonID(personId), siVillageUnique(village), siBid(bid),
          clDate(date), uiPad28{} {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_StockBid, 32);
static_assert(offsetof(sDBRequest_StockBid, siBid) == 16 && offsetof(sDBRequest_StockBid, clDate) == 24);

// 1326: shares bought from a village's stock sale; the character id travels at 16, not in the head.
struct sDBRequest_BuyStockSale {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;
    SI32 siPersonID;
    SI32 siCharID;
    SI32 siAmount;
    SI64 siPrice;
    UI8 uiKind;
    UI8 uiPad33[7];

    sDBRequest_BuyStockSale(SI32 village, SI32 personId, SI32 charId, SI32 amount, SI64 price, UI8 kind)
        : clHead(DBMSG_REQUEST_BUYSTOCKSALE, sizeof *this), siVillageUnique(village), siPersonID(personId),
          siCharID(charId), siAmount(amount), siPrice(price), uiKind(kind), uiPad33{} {}
};
VARDUN_WIRE_RECORD(sDBRequest_BuyStockSale, 40);
static_assert(offsetof(sDBRequest_BuyStockSale, siCharID) == 16 && offsetof(sDBRequest_BuyStockSale, siPrice) == 24 &&
              offsetof(sDBRequest_BuyStockSale, uiKind) == 32);

// 1334: a subscription to a village's stock distribution, as a holder (kind 0) or as anyone.
struct sDBRequest_StockDistribution {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    UI8 uiKind;
    UI8 uiPad13[3];
    SI32 siVillageUnique;
    SI32 siAmount;
    SI64 siPrice;
    SI64 siTotal;
    UI8 uiHolder;
    UI8 uiPad41[7];
    SI64 siTenth;

    sDBRequest_StockDistribution() { ZeroRecord(this); clHead = sDBRequest_Head(DBMSG_REQUEST_BUYSTOCKDISTRIBUTION, sizeof *this); }
};
VARDUN_WIRE_RECORD(sDBRequest_StockDistribution, 56);
static_assert(offsetof(sDBRequest_StockDistribution, siVillageUnique) == 16 &&
              offsetof(sDBRequest_StockDistribution, siTotal) == 32 &&
              offsetof(sDBRequest_StockDistribution, uiHolder) == 40 && offsetof(sDBRequest_StockDistribution, siTenth) == 48);

// 1344: an order in a village's stock offering, with the sender's address and the window's texts.
struct sDBRequest_StockOfferingOrder {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;
    SI32 siPersonID;
    SI32 siOfferingValue;
    UI8 uiPad20[4];
    SI64 siPrice;
    char szAddress[kStockRequestTextSize];
    char szSecondText[kStockRequestTextSize];
    char szFirstText[kStockRequestTextSize];
    UI8 uiPad92[4];

    sDBRequest_StockOfferingOrder() { ZeroRecord(this); clHead = sDBRequest_Head(DBMSG_REQUEST_STOCKOFFERINGORDER, sizeof *this); }
};
VARDUN_WIRE_RECORD(sDBRequest_StockOfferingOrder, 96);
static_assert(offsetof(sDBRequest_StockOfferingOrder, siPrice) == 24 && offsetof(sDBRequest_StockOfferingOrder, szAddress) == 32 &&
              offsetof(sDBRequest_StockOfferingOrder, szSecondText) == 52 &&
              offsetof(sDBRequest_StockOfferingOrder, szFirstText) == 72);

// 1352: shares exchanged for a payment to a bank account; the database checks the second password.
// The character id travels at 8, not in the head.
struct sDBRequest_StockExchange {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    char szSecondPassword[kStockRequestTextSize];
    SI32 siVillageUnique;
    SI32 siAmount;
    SI32 siBank;
    char szBankAccount[kStockRequestTextSize];

    sDBRequest_StockExchange() { ZeroRecord(this); clHead = sDBRequest_Head(DBMSG_REQUEST_EXCHANGESTOCK, sizeof *this); }
};
VARDUN_WIRE_RECORD(sDBRequest_StockExchange, 68);
static_assert(offsetof(sDBRequest_StockExchange, szSecondPassword) == 16 && offsetof(sDBRequest_StockExchange, siVillageUnique) == 36 &&
              offsetof(sDBRequest_StockExchange, szBankAccount) == 48);

// 1354: the beginners' gift of shares; the character id travels at 8, not in the head.
struct sDBRequest_BeginnerStock {
    sDBRequest_Head clHead;
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siVillageUnique;
    SI32 siAmount;

    sDBRequest_BeginnerStock(SI32 charId, SI32 personId, SI32 village, SI32 amount)
        : clHead(DBMSG_REQUEST_BEGINNERSTOCK, sizeof *this), siCharID(charId), siPersonID(personId),
          siVillageUnique(village), siAmount(amount) {}
};
VARDUN_WIRE_RECORD(sDBRequest_BeginnerStock, 24);
