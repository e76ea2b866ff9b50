#pragma once
// Block 2300: the summon market window's requests (the answers are read in Msg1900HuntPostMarkets.h).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_SUMMONMARKET_CANCELORDER = 2300;  // SI32 order index
constexpr UI16 GAMEMSG_REQUEST_SUMMONMARKET_MYORDER = 2302;  // SI32 0
constexpr UI16 GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST = 2304;   // sSummonMarketQuery
constexpr UI16 GAMEMSG_REQUEST_SUMMONMARKET_SELL = 2306;        // sSummonMarketSell
constexpr UI16 GAMEMSG_REQUEST_SUMMONMARKET_BUY = 2308;         // SI32 order index
constexpr UI16 GAMEMSG_REQUEST_SUMMONMARKET_SETFEE = 2310;      // cltFee, the rate only

// 2304: one page of the orders of a kind; mode 1 asks the orders meant for the asker.
struct sSummonMarketQuery {
    SI32 siPage;
    SI32 siKind;
    SI32 siMode;
};
VARDUN_WIRE_RECORD(sSummonMarketQuery, 12);

constexpr SI32 kSummonMarketBuyerName = 20;
constexpr UI8 SUMMONMARKET_SALE_OPEN = 1;

// 2306: the summon of the person's three (0..2) put on sale at the price, to anybody (open mode) or
// to the named buyer.
struct sSummonMarketSell {
    SI32 siSummonIndex;
    UI8 uiPad0[4];
    SI64 siPrice;
    char szBuyerName[kSummonMarketBuyerName];
    UI8 uiMode;
    UI8 uiPad1[3];
};
VARDUN_WIRE_RECORD(sSummonMarketSell, 40);
static_assert(offsetof(sSummonMarketSell, siPrice) == 8 && offsetof(sSummonMarketSell, szBuyerName) == 16 &&
              offsetof(sSummonMarketSell, uiMode) == 36);

// Block 2700: the summon-hero market's requests, in the summon market's bodies (2704's page is the
// slot after which the list starts).
constexpr UI16 GAMEMSG_REQUEST_SUMMONHEROMARKET_CANCELORDER = 2700;
constexpr UI16 GAMEMSG_REQUEST_SUMMONHEROMARKET_MYORDER = 2702;
constexpr UI16 GAMEMSG_REQUEST_SUMMONHEROMARKET_ORDERLIST = 2704;
constexpr UI16 GAMEMSG_REQUEST_SUMMONHEROMARKET_SELL = 2706;
constexpr UI16 GAMEMSG_REQUEST_SUMMONHEROMARKET_BUY = 2708;
constexpr UI16 GAMEMSG_REQUEST_SUMMONHEROMARKET_SETFEE = 2710;
constexpr UI8 SUMMONMARKET_SALE_NAMED = 2;
