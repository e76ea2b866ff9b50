#pragma once
// Database-manager block 1300: the villages' stock biddings and their bidders, the stock
// distribution, the public stock offering with its subscriptions and draw, a person's holdings and
// the exchange of stocks; and the messages these answers send.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_RESPONSE_GETSTOCKBIDVILLAGELIST = 1313;
constexpr UI16 DBMSG_RESPONSE_1315 = 1315;
constexpr UI16 DBMSG_RESPONSE_GETSTOCKBIDDERLIST = 1317;
constexpr UI16 DBMSG_RESPONSE_BIDSTOCK = 1319;
constexpr UI16 DBMSG_RESPONSE_ENDSTOCKBID = 1323;
constexpr UI16 DBMSG_RESPONSE_BUYSTOCKDISTRIBUTION = 1327;
constexpr UI16 DBMSG_RESPONSE_SETSTOCKDISTRIBUTION = 1329;
constexpr UI16 DBMSG_RESPONSE_1331 = 1331;
constexpr UI16 DBMSG_RESPONSE_BUYBIDSTOCK = 1335;
constexpr UI16 DBMSG_RESPONSE_GETPERSONSTOCKINFO = 1337;
constexpr UI16 DBMSG_RESPONSE_GETSTOCKOFFERINGINFO = 1339;
constexpr UI16 DBMSG_RESPONSE_SETSTOCKOFFERING = 1341;
constexpr UI16 DBMSG_RESPONSE_CLOSESTOCKOFFERING = 1343;
constexpr UI16 DBMSG_RESPONSE_STOCKOFFERINGORDER = 1345;
constexpr UI16 DBMSG_RESPONSE_GETSTOCKOFFERINGORDERLIST = 1347;
constexpr UI16 DBMSG_REQUEST_EXECUTESTOCKOFFERINGORDER = 1348;
constexpr UI16 DBMSG_RESPONSE_EXECUTESTOCKOFFERINGORDER = 1349;
constexpr UI16 DBMSG_REQUEST_ENDSTOCKOFFERING = 1350;
constexpr UI16 DBMSG_RESPONSE_ENDSTOCKOFFERING = 1351;
constexpr UI16 DBMSG_RESPONSE_EXCHANGESTOCK = 1353;
constexpr UI16 DBMSG_RESPONSE_SETPERSONSTOCK = 1355;
constexpr UI16 GAMEMSG_RESPONSE_STOCKPURCHASE = 5321;

constexpr SI32 kStockBidRecords = 100;
constexpr SI32 kStockBidders = 20;
constexpr size_t kStockBidRecordSize = 32;
constexpr size_t kStockBidderSize = 48;
constexpr size_t kStockHoldingsWireSize = 164;
constexpr size_t kOfferingAddressSize = 20;

// A village's stock bidding (32 bytes): 0 village unique, 4 a value, 8 stocks of the increase,
// 12 stocks left, 16 SI64 current stock price, 24 cltDate start day.
struct sStockBidRecord {
    SI32 siVillageUnique;
    SI32 siValue;
    SI32 siIncrease;
    SI32 siLeft;
    SI64 siPrice;
    UI32 uiStartDate;
    UI8 uiPad28[4];
};
VARDUN_WIRE_RECORD(sStockBidRecord, kStockBidRecordSize);
static_assert(offsetof(sStockBidRecord, siPrice) == 16 && offsetof(sStockBidRecord, uiStartDate) == 24);

// 1313: the biddings (at most 100 are read).
struct sDBResponse_GetStockBidVillageList {
    sDBRequest_Head clHead;
    SI32 siCount;
    UI8 uiPad12[4];
    sStockBidRecord clRecord[kStockBidRecords];
};
VARDUN_WIRE_RECORD(sDBResponse_GetStockBidVillageList, 3216);

// 1317: a village's bidders (at most 20 are read), 48 bytes each.
struct sDBResponse_GetStockBidderList {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;
    UI16 uiCount;
    UI8 uiPad14[2];
    UI8 uiBidder[kStockBidders][kStockBidderSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GetStockBidderList, 976);
static_assert(offsetof(sDBResponse_GetStockBidderList, uiCount) == 12 && offsetof(sDBResponse_GetStockBidderList, uiBidder) == 16);

// 1319: a bid placed.
struct sDBResponse_BidStock {
    sDBRequest_Head clHead;
    SI32 siResult;
    UI8 uiPad12[4];
    sStockBidRecord clRecord;
};
VARDUN_WIRE_RECORD(sDBResponse_BidStock, 48);

// 1323 and 1351 carry the village at 12; 1323 its result at 8.
struct sDBResponse_StockVillage {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siVillageUnique;
};
VARDUN_WIRE_RECORD(sDBResponse_StockVillage, 16);

// 1327: stocks of the distribution bought.
struct sDBResponse_BuyStockDistribution {
    sDBRequest_Head clHead;
    SI32 siResult;  // 1 bought; -2, -3 refused
    SI32 siVillageUnique;
    SI32 siValue;  // 1 or more
    SI32 siBuyerCharID;
    SI32 siStocks;
    UI8 uiPad28[4];
    SI64 siPrice;
    SI64 siMoney;
    UI8 uiNotFromCityHall;
    UI8 uiPad49[7];
};
VARDUN_WIRE_RECORD(sDBResponse_BuyStockDistribution, 56);
static_assert(offsetof(sDBResponse_BuyStockDistribution, siBuyerCharID) == 20 &&
              offsetof(sDBResponse_BuyStockDistribution, siPrice) == 32 &&
              offsetof(sDBResponse_BuyStockDistribution, uiNotFromCityHall) == 48);

// 1329: a distribution opened.
struct sDBResponse_SetStockDistribution {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siVillageUnique;
    SI32 siStocks;
    SI32 siPerPurchase;
    SI64 siPrice;
    UI8 uiAnnounce;
    UI8 uiMark;
    UI8 uiPad34[2];
    SI32 siResidentsVillage;
};
VARDUN_WIRE_RECORD(sDBResponse_SetStockDistribution, 40);
static_assert(offsetof(sDBResponse_SetStockDistribution, siPrice) == 24 &&
              offsetof(sDBResponse_SetStockDistribution, uiAnnounce) == 32 &&
              offsetof(sDBResponse_SetStockDistribution, siResidentsVillage) == 36);

// 1335: stocks bought at a village's bidding.
struct sDBResponse_BuyBidStock {
    sDBRequest_Head clHead;
    UI8 uiPriceKind;  // 0: the purchase notice shows 8/10 of the price
    UI8 uiPad9[7];
    SI32 siResult;
    SI32 siStocks;
    SI64 siPricePaid;
    SI64 siKeptOut;
    SI64 siMoney;
    sStockBidRecord clRecord;
    SI64 siCityHallMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_BuyBidStock, 88);
static_assert(offsetof(sDBResponse_BuyBidStock, siResult) == 16 && offsetof(sDBResponse_BuyBidStock, siPricePaid) == 24 &&
              offsetof(sDBResponse_BuyBidStock, siMoney) == 40 && offsetof(sDBResponse_BuyBidStock, clRecord) == 48 &&
              offsetof(sDBResponse_BuyBidStock, siCityHallMoney) == 80);

// 1337: the person's whole holdings.
struct sDBResponse_GetPersonStockInfo {
    sDBRequest_Head clHead;
    SI32 siResult;
    UI16 usHolderCharID;
    UI8 uiPad14[6];
    UI8 uiHoldings[kStockHoldingsWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GetPersonStockInfo, 184);
static_assert(offsetof(sDBResponse_GetPersonStockInfo, usHolderCharID) == 12 &&
              offsetof(sDBResponse_GetPersonStockInfo, uiHoldings) == 20);

// 1339 (with the state at 12) and 1341 (without): an offering's record.
struct sDBResponse_GetStockOfferingInfo {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;
    SI32 siState;
    SI32 siStocks;
    SI32 siValue;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sDBResponse_GetStockOfferingInfo, 32);
struct sDBResponse_SetStockOffering {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;
    SI32 siStocks;
    SI32 siValue;
    UI8 uiPad20[4];
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sDBResponse_SetStockOffering, 32);

// 1343: the offering closed for subscription.
struct sDBResponse_CloseStockOffering {
    sDBRequest_Head clHead;
    SI32 siVillageUnique;
};
VARDUN_WIRE_RECORD(sDBResponse_CloseStockOffering, 12);

// 1345: a subscription paid.
struct sDBResponse_StockOfferingOrder {
    sDBRequest_Head clHead;
    SI32 siResult;  // 1 done; 2..4 refused
    UI8 uiPad12[12];
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_StockOfferingOrder, 32);

// The three addresses a subscription was made from.
struct sOfferingAddress {
    char szIP[kOfferingAddressSize];
    char szIP2[kOfferingAddressSize];
    char szMac[kOfferingAddressSize];
};
VARDUN_WIRE_RECORD(sOfferingAddress, 60);

// 1347: one subscription, or the last record (-1).
struct sDBResponse_GetStockOfferingOrderList {
    sDBRequest_Head clHead;
    SI32 siNumber;
    SI32 siPersonID;
    SI32 siStocks;
    UI8 uiPad20[4];
    SI64 siMoney;
    sOfferingAddress clAddress;
    UI8 uiPad92[4];
};
VARDUN_WIRE_RECORD(sDBResponse_GetStockOfferingOrderList, 96);
static_assert(offsetof(sDBResponse_GetStockOfferingOrderList, siMoney) == 24 &&
              offsetof(sDBResponse_GetStockOfferingOrderList, clAddress) == 32);

// 1348: a subscription given (1) or refused (2).
struct sDBRequest_ExecuteStockOfferingOrder {
    sDBRequest_Head clHead;
    SI32 siKind;
    SI32 siVillageUnique;
    SI32 siPersonID;
    SI32 siStocks;
    SI64 siMoney;
    sOfferingAddress clAddress;
    UI8 uiPad92[4];

    sDBRequest_ExecuteStockOfferingOrder()
        : clHead(DBMSG_REQUEST_EXECUTESTOCKOFFERINGORDER, sizeof *this), siKind(0), siVillageUnique(0), siPersonID(0),
          siStocks(0), siMoney(0), clAddress{}, uiPad92{} {}
};
VARDUN_WIRE_RECORD(sDBRequest_ExecuteStockOfferingOrder, 96);
static_assert(offsetof(sDBRequest_ExecuteStockOfferingOrder, siMoney) == 24 &&
              offsetof(sDBRequest_ExecuteStockOfferingOrder, clAddress) == 32);

// 1349: one subscription executed.
struct sDBResponse_ExecuteStockOfferingOrder {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siKind;  // 1 stocks given, else money back
    SI32 siVillageUnique;
    SI32 siPersonID;
    SI32 siStocks;
    UI8 uiPad28[4];
    SI64 siMoney;
    sOfferingAddress clAddress;
    UI8 uiPad100[4];
};
VARDUN_WIRE_RECORD(sDBResponse_ExecuteStockOfferingOrder, 104);
static_assert(offsetof(sDBResponse_ExecuteStockOfferingOrder, siMoney) == 32 &&
              offsetof(sDBResponse_ExecuteStockOfferingOrder, clAddress) == 40);

// 1353: stocks exchanged.
struct sDBResponse_ExchangeStock {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    SI32 siVillageUnique;
    SI32 siStocks;
    SI32 siHolding;
    SI32 siVillageTotal;
};
VARDUN_WIRE_RECORD(sDBResponse_ExchangeStock, 32);

// 1355: a person's holding of a village set.
struct sDBResponse_SetPersonStock {
    sDBRequest_Head clHead;
    SI32 siResult;
    SI32 siCharID;
    UI8 uiPad16[4];
    SI32 siVillageUnique;
    SI32 siHolding;
};
VARDUN_WIRE_RECORD(sDBResponse_SetPersonStock, 28);
static_assert(offsetof(sDBResponse_SetPersonStock, siVillageUnique) == 20);

// 5321: stocks bought (16 bytes).
struct cltGameMsgResponse_StockPurchase {
    SI32 siVillageUnique;
    SI32 siStocks;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_StockPurchase, 16);

// 1325: an exchange done (1) or refused (0, every value 0).
struct cltGameMsgResponse_StockExchange {
    UI8 uiDone;
    UI8 uiPad1[3];
    SI32 siVillageUnique;
    SI32 siStocks;
    SI32 siHolding;
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_StockExchange, 16);

// Letter 53 (24 bytes): a subscription's result.
struct sLetterStockOffering {
    UI16 uiKind = 53;
    UI16 uiSize = 24;
    SI32 siKind = 0;  // 1 stocks, else money back
    SI32 siVillageUnique = 0;
    SI32 siStocks = 0;
    SI64 siMoney = 0;
};
VARDUN_WIRE_RECORD(sLetterStockOffering, 24);
static_assert(offsetof(sLetterStockOffering, siMoney) == 16);
