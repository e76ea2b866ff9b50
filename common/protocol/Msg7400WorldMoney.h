#pragma once
// Blocks 7400, 7500 and 7700 as the client reads them: the world money, the trade-server market,
// the acu trade and the MofuMofu event (its start, end, boss and score names are the village
// events', Msg7700VillageEvent.h).
#include "NLib/NDataTypes.h"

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
constexpr UI16 GAMEMSG_RESPONSE_MOFUMOFU_ENTER = 7701;
constexpr UI16 GAMEMSG_RESPONSE_MOFUMOFU_LIST = 7703;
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
// 7507: 50 orders of 120 bytes, SI32 page at 6000, show byte at 6004, values from 6008.
constexpr SI32 kTradeServerOrdersPerPage = 50;
constexpr UI32 kTradeServerListPage = 6000;
constexpr UI32 kTradeServerListBody = 6040;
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
