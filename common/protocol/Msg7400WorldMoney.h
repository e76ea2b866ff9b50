#pragma once
// Blocks 7400, 7500 and 7700 as the client reads them: the world money, the trade-server market,
// the acu trade and the MofuMofu event (its start, end, boss and score names are the village
// events', Msg7700VillageEvent.h).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/TradeServerRecords.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_WORLDMONEY_DISTRIBUTION = 7400;
constexpr UI16 GAMEMSG_REQUEST_WORLDMONEY_BUY = 7401;
constexpr UI16 GAMEMSG_RESPONSE_WORLDMONEY_BUY = 7402;
constexpr UI16 GAMEMSG_REQUEST_WORLDMONEY_LIST = 7403;  // header only
constexpr UI16 GAMEMSG_RESPONSE_WORLDMONEY_LIST = 7404;
constexpr UI16 GAMEMSG_RESPONSE_WORLDMONEY_SELL = 7406;
constexpr UI16 GAMEMSG_RESPONSE_WORLDMONEY_TRADE = 7408;
constexpr UI16 GAMEMSG_RESPONSE_WORLDMONEY_CANCELSELL = 7410;
constexpr UI16 GAMEMSG_RESPONSE_WORLDMONEY_NOTICE = 7411;
constexpr UI16 GAMEMSG_RESPONSE_TRADESERVER_SETORDER = 7501;
constexpr UI16 GAMEMSG_RESPONSE_TRADESERVER_CANCELORDER = 7503;
constexpr UI16 GAMEMSG_RESPONSE_TRADESERVER_BUY = 7505;
constexpr UI16 GAMEMSG_RESPONSE_TRADESERVER_LIST = 7507;
constexpr UI16 GAMEMSG_RESPONSE_TRADESERVER_ORDERDONE = 7508;
constexpr UI16 GAMEMSG_RESPONSE_TRADESERVER_MYORDER = 7510;
constexpr UI16 GAMEMSG_RESPONSE_ACUTRADE_LIST = 7512;
constexpr UI16 GAMEMSG_RESPONSE_ACUTRADE_SELL = 7514;
constexpr UI16 GAMEMSG_RESPONSE_ACUTRADE_PASSPORT = 7551;
constexpr UI16 GAMEMSG_RESPONSE_ACUTRADE_WITHDRAW = 7553;
constexpr UI16 GAMEMSG_RESPONSE_MOFUMOFU_STATUS = 7708;
constexpr UI16 GAMEMSG_RESPONSE_MOFUMOFU_NOTICE = 7709;

// 7404: 50 offers of six SI32, SI32 page at 1200, show byte at 1204, two SI32 at 1208 and 1212.
constexpr SI32 kWorldMoneyOffersPerPage = 50;
constexpr UI32 kWorldMoneyOfferSize = 24;
constexpr UI32 kWorldMoneyListPage = 1200;
constexpr UI32 kWorldMoneyListBody = 1216;
// The offer table holds 500 offers: pages 0 to 9.
constexpr SI32 kWorldMoneyOfferTable = 500;
// 7501, 7503, 7505: SI16 item slot at 128, the item at 132, SI64 balance at 216.
constexpr UI32 kTradeServerItemSlot = 128;
constexpr UI32 kTradeServerItem = 132;
constexpr UI32 kTradeServerBalance = 216;
constexpr UI32 kTradeServerItemBody = 216;
constexpr UI32 kTradeServerBody = 224;
// 7507: 50 orders of 120 bytes, SI32 page at 6000, last-page byte at 6004, SI64 R at 6008, SI64 X
// at 6016, the fee flag at 6025, SI32 T at 6028 and SI32 K at 6032.
constexpr SI32 kTradeServerOrdersPerPage = 50;
constexpr UI32 kTradeServerListPage = 6000;
constexpr UI32 kTradeServerListBody = 6036;
// 7510: SI32 person id at 40, five SI16 from 48, two SI32 at 64 and 68, byte at 72, record at 73,
// SI32 at 104.
constexpr UI32 kMyOrderBody = 108;
// 7703: SI16 count, entries of 20 bytes from 2; the list holds 24.
constexpr UI32 kMofuMofuEntrySize = 20;
constexpr SI32 kMofuMofuEntries = 24;

// 7401: the amount of the server's offer to buy, at its unit price.
struct sWorldMoneyBuyMsg {
    SI64 siAmount;
    SI64 siPrice;
};
static_assert(sizeof(sWorldMoneyBuyMsg) == 16);

// Requests of the world-money exchange and the cross-server market.
constexpr UI16 GAMEMSG_REQUEST_WORLDMONEY_SELL = 7405;
constexpr UI16 GAMEMSG_REQUEST_WORLDMONEY_TRADE = 7407;
constexpr UI16 GAMEMSG_REQUEST_WORLDMONEY_CANCELSELL = 7409;  // header only
constexpr UI16 GAMEMSG_REQUEST_TRADESERVER_SETORDER = 7500;
constexpr UI16 GAMEMSG_REQUEST_TRADESERVER_CANCELORDER = 7502;
constexpr UI16 GAMEMSG_REQUEST_TRADESERVER_BUY = 7504;
constexpr UI16 GAMEMSG_REQUEST_TRADESERVER_LIST = 7506;
constexpr UI16 GAMEMSG_REQUEST_TRADESERVER_MYORDER = 7509;

// 7405: an offer of world money at a price per unit in money.
struct sWorldMoneySellMsg {
    SI64 siAmount;
    SI64 siPrice;
};
static_assert(sizeof(sWorldMoneySellMsg) == 16);

// 7407: a quantity bought from the offer at a table position.
struct sWorldMoneyTradeMsg {
    SI32 siPosition;
    UI8 uiZero[4];
    SI64 siAmount;
};
static_assert(sizeof(sWorldMoneyTradeMsg) == 16 && offsetof(sWorldMoneyTradeMsg, siAmount) == 8);

// The acu trade's saved acu and passport requests: 7511 asks for the saved acu and its sales, 7513
// withdraws an amount of it, 7550 issues a passport under a name, 7552 extends it (7511 and 7552
// are header only).
constexpr UI16 GAMEMSG_REQUEST_ACUTRADE_SAVEDACU = 7511;
constexpr UI16 GAMEMSG_REQUEST_ACUTRADE_WITHDRAW = 7513;
constexpr UI16 GAMEMSG_REQUEST_ACUTRADE_ISSUEPASSPORT = 7550;
constexpr UI16 GAMEMSG_REQUEST_ACUTRADE_EXTENDPASSPORT = 7552;

struct sAcuWithdrawMsg {
    SI64 siAmount;
};
static_assert(sizeof(sAcuWithdrawMsg) == 8);

struct sAcuPassportIssueMsg {
    char szName[20];  // zero-filled
};
static_assert(sizeof(sAcuPassportIssueMsg) == 20);

// One sale of the cross-server market whose acu waits to be withdrawn (ten in answer 7512, after
// the SI64 saved acu).
struct sAcuTradeRecord {
    SI16 siItemUnique;
    UI8 uiUnread[6];
    SI64 siAcu;
    UI8 uiYear;  // year - 2000
    UI8 uiMonth;
    UI8 uiDay;
    UI8 uiFourth;
    UI8 uiUnread2[4];

    bool IsEmpty() const { return siItemUnique <= 0 && siAcu <= 0 && !uiYear && !uiMonth && !uiDay && !uiFourth; }
};
static_assert(sizeof(sAcuTradeRecord) == 24 && offsetof(sAcuTradeRecord, siAcu) == 8 &&
              offsetof(sAcuTradeRecord, uiYear) == 16 && std::is_trivially_copyable_v<sAcuTradeRecord>);
constexpr SI32 kAcuTradeRecords = 10;
// 7512: the saved acu, then the ten records.
constexpr UI32 kAcuSavedBody = 8 + kAcuTradeRecords * sizeof(sAcuTradeRecord);

// 7500: the item offered (its count the amount), its inventory slot and the price in world money.
struct sTradeServerSetOrderMsg {
    cltItem clItem;
    SI32 siSlot;
    SI64 siPrice;
};
static_assert(sizeof(sTradeServerSetOrderMsg) == 96 && offsetof(sTradeServerSetOrderMsg, siSlot) == 84 &&
              offsetof(sTradeServerSetOrderMsg, siPrice) == 88);
static_assert(std::is_trivially_copyable_v<sTradeServerSetOrderMsg>);

// 7502: the person's own order by its unique, count and index.
struct sTradeServerCancelOrderMsg {
    SI32 siUnique;
    SI32 siCount;
    SI32 siIndex;
};
static_assert(sizeof(sTradeServerCancelOrderMsg) == 12);

// 7504: the order bought, as the client's array holds it.
struct sTradeServerBuyMsg {
    cltTradeServerOrder clOrder;
};
static_assert(sizeof(sTradeServerBuyMsg) == 120);

// 7506 (the orders of one item unique) and 7509 (0: the person's own order).
struct sTradeServerValueMsg {
    SI32 siValue;
};
static_assert(sizeof(sTradeServerValueMsg) == 4);

static_assert(kTradeServerListPage == kTradeServerPageOrders * sizeof(cltTradeServerOrder));
static_assert(kWorldMoneyListPage == kWorldMoneyPageOffers * sizeof(sWorldMoneyOffer));

// 7507 as the server sends it: a page of 50 orders, the page, the last-page flag, the item's current
// price and the market price of world money (last page only), the found flag and the Izo ministry's
// world-trade tax: its flag, range and rate.
struct sTradeServerListPage {
    cltTradeServerOrder clOrder[kTradeServerOrdersPerPage];
    SI32 siPage;
    UI8 uiLast;
    UI8 uiPad6005[3];
    SI64 siItemPrice;
    SI64 siMarketPrice;
    UI8 uiFound;
    UI8 uiTaxOn;
    UI8 uiPad6026[2];
    SI32 siTaxRange;
    SI32 siTaxRate;
    UI8 uiPad6036[4];
};
static_assert(sizeof(sTradeServerListPage) == 6040 && offsetof(sTradeServerListPage, siPage) == kTradeServerListPage &&
              offsetof(sTradeServerListPage, siItemPrice) == 6008 && offsetof(sTradeServerListPage, uiFound) == 6024 &&
              offsetof(sTradeServerListPage, siTaxRange) == 6028 && offsetof(sTradeServerListPage, siTaxRate) == 6032);
static_assert(std::is_trivially_copyable_v<sTradeServerListPage>);
// The list never needs more pages than the 1,500 orders fill.
constexpr SI32 kTradeServerListPages = 1500 / kTradeServerOrdersPerPage;
