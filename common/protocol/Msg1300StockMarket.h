#pragma once
// Blocks 1300, 1400 and 2200 as the client reads them: the stock exchange's tables, lists and
// notices, the market's orders and prices, and the real-estate market's orders.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_STOCKTABLES = 1301;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGESTOCK = 1303;
constexpr UI16 GAMEMSG_RESPONSE_STOCKVILLAGELIST = 1307;
constexpr UI16 GAMEMSG_RESPONSE_STOCKHOLDERS = 1309;
constexpr UI16 GAMEMSG_RESPONSE_STOCKTRADE_NOTICE = 1317;
constexpr UI16 GAMEMSG_RESPONSE_STOCKORDERLIST = 1323;
constexpr UI16 GAMEMSG_RESPONSE_STOCKEXCHANGE = 1325;
constexpr UI16 GAMEMSG_RESPONSE_MARKETORDERS = 1402;
constexpr UI16 GAMEMSG_RESPONSE_ITEMPRICE = 1405;
constexpr UI16 GAMEMSG_RESPONSE_MARKETSELLINFO = 1406;
constexpr UI16 GAMEMSG_RESPONSE_REALESTATE_CANCELORDER = 2201;
constexpr UI16 GAMEMSG_RESPONSE_REALESTATE_MYORDERS = 2203;
constexpr UI16 GAMEMSG_RESPONSE_REALESTATE_ORDERLIST = 2205;
constexpr UI16 GAMEMSG_RESPONSE_REALESTATE_SETORDER = 2207;
constexpr UI16 GAMEMSG_RESPONSE_REALESTATE_BUY = 2209;
constexpr UI16 GAMEMSG_RESPONSE_REALESTATE_INFO = 2212;

// 1301: two tables of 960 bytes, then four values.
constexpr UI32 kStockTableSize = 960;
constexpr UI32 kStockTablesValues = 1920;
constexpr UI32 kStockTablesBody = 1936;
// 1303: the village unique, then five values.
constexpr UI32 kVillageStockBody = 24;
// 1307, 2203 and 2205: an unsigned 16-bit count, then records of seven values and 4 bytes from 8.
constexpr UI32 kCountedListFirst = 8;
constexpr UI32 kSevenValueRecord = 32;
// 1309: the count at 4, then entries of a person (24 bytes) and five values, 48 bytes each.
constexpr UI32 kStockHoldersCount = 4;
constexpr UI32 kStockHolderSize = 48;
// 1317: SI16 village; SI64 amount and SI32 count at 8 and 16, then at 24 and 32.
constexpr UI32 kStockTradeNoticeBody = 36;
// 1323: 100 orders of 32 bytes.
constexpr UI32 kStockOrderListBody = 3200;
// 1325: byte result, SI32 village at 4, amount at 8, the exchange window's value at 12.
constexpr UI32 kStockExchangeBody = 16;
// 1402: ten orders of 120 bytes, an order's price (SI64) at its byte 8.
constexpr SI32 kMarketOrdersPerPage = 10;
constexpr UI32 kMarketOrderSize = 120;
constexpr UI32 kMarketOrderPrice = 8;
// 1405: SI16 item, SI64 price at 8, SI32 target window at 16.
constexpr UI32 kItemPriceBody = 20;
// 1406: SI32 item, SI32 count, SI64 price of one.
constexpr UI32 kMarketSellInfoBody = 16;
// 2209: SI32 village at 4, SI32 house index at 8, the contract (16 bytes) at 16.
constexpr UI32 kRealEstateBuyBody = 32;
// 2212: five values, then six.
constexpr UI32 kRealEstateInfoBody = 44;

// 1324: sells shares of a village for a payment to a bank account.
constexpr UI16 GAMEMSG_REQUEST_STOCKEXCHANGE = 1324;
constexpr SI32 kExchangeStockTextSize = 20;  // 19 characters and the terminator
struct sExchangeStockOrder {
    SI32 siVillageUnique;
    SI32 siAmount;
    SI32 siZero;
    char szBankAccount[kExchangeStockTextSize];
    char szSecondPassword[kExchangeStockTextSize];
};
static_assert(sizeof(sExchangeStockOrder) == 52 && offsetof(sExchangeStockOrder, szBankAccount) == 12 &&
              offsetof(sExchangeStockOrder, szSecondPassword) == 32);
static_assert(std::is_trivially_copyable_v<sExchangeStockOrder>);

// The stock exchange's further requests: a village's bidders (SI32 village), a bid (SI32 village,
// SI64 bid at 8), a distribution's date (SI32 village), a stock-sale purchase and the beginners' gift.
constexpr UI16 GAMEMSG_REQUEST_STOCKBIDDERLIST = 1308;
constexpr UI16 GAMEMSG_REQUEST_STOCKDISTRIBUTIONINFO = 1314;
constexpr UI16 GAMEMSG_RESPONSE_STOCKDISTRIBUTIONINFO = 1315;
constexpr UI16 GAMEMSG_REQUEST_BEGINNERSTOCK = 5322;
// 1315: SI32 village, the date of its distribution.
constexpr UI32 kStockDistributionInfoBody = 8;
// 5320: SI32 village, SI32 amount, byte kind at 8.
struct sBuyStockSale {
    SI32 siVillageUnique;
    SI32 siAmount;
    UI8 uiKind;
    UI8 uiPad[3];
};
static_assert(sizeof(sBuyStockSale) == 12 && offsetof(sBuyStockSale, uiKind) == 8);
static_assert(std::is_trivially_copyable_v<sBuyStockSale>);
