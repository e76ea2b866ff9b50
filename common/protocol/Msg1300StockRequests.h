#pragma once
// The stock exchange window's requests (block 1300 and the village's bidder list 1113).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_STOCKTABLES = 1300;
constexpr UI16 GAMEMSG_REQUEST_CANCELSTOCKORDER = 1302;
constexpr UI16 GAMEMSG_REQUEST_SELLSTOCK = 1304;
constexpr UI16 GAMEMSG_REQUEST_BUYSTOCK = 1305;
constexpr UI16 GAMEMSG_REQUEST_STOCKVILLAGELIST = 1306;
constexpr UI16 GAMEMSG_REQUEST_SETSTOCKFEE = 1316;
constexpr UI16 GAMEMSG_REQUEST_INCREASESTOCK = 1318;
constexpr UI16 GAMEMSG_REQUEST_STOCKOFFERINGINFO = 1320;
constexpr UI16 GAMEMSG_REQUEST_STOCKSUBSCRIBE = 1321;
constexpr UI16 GAMEMSG_REQUEST_STOCKORDERLIST = 1322;
constexpr UI16 GAMEMSG_REQUEST_VILLAGESTOCKINFO = 1113;

// 1321: a subscription with the game link's adapter and local address.
struct sStockSubscribe {
    SI32 siVillageUnique;
    char szMacAddress[20];
    char szIPAddress[20];
};
static_assert(sizeof(sStockSubscribe) == 44 && offsetof(sStockSubscribe, szIPAddress) == 24);

// 1318: a purchase in a village's share offering.
struct sIncreaseStockOrder {
    SI16 siBuyerType;  // 0 or 1
    UI8 uiPad2[2];
    SI32 siVillageUnique;
    SI32 siAmount;
    UI8 uiPad12[4];
    SI64 siPrice;
};
static_assert(sizeof(sIncreaseStockOrder) == 24 && offsetof(sIncreaseStockOrder, siPrice) == 16);
static_assert(std::is_trivially_copyable_v<sIncreaseStockOrder>);

// The stock pages' question data: the character that answers, then the order.
#pragma pack(push, 4)
struct sStockQuestion {
    SI32 siCharId;
    SI64 siPrice;
    SI32 siAmount;
    SI32 siVillageUnique;
};
#pragma pack(pop)
static_assert(sizeof(sStockQuestion) == 20 && offsetof(sStockQuestion, siPrice) == 4);
