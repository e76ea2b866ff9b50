#pragma once
// Database-manager requests of the market's and the structures' upkeep and of the server's links.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_MARKET_REDUCEPRICE = 1414;
constexpr UI16 DBMSG_REQUEST_STRUCTURE_UPKEEP = 5326;
constexpr UI16 DBMSG_REQUEST_STRUCTURE_UPKEEPDONE = 5330;
constexpr UI16 DBMSG_REQUEST_CASHBUY_SPENT = 9051;
constexpr UI16 DBMSG_REQUEST_SERVER_ALIVE = 9102;
constexpr UI16 DBMSG_REQUEST_SERVER_HOUR = 9108;
constexpr UI16 DBMSG_REQUEST_SERVER_DAILY = 9113;

// 1414: an order stored with its lowered price; the price before it in two halves.
struct sDBRequest_MarketReducePrice {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    UI8 uiOrder[120];  // the trade order
    SI32 siPriceBefore[2];

    sDBRequest_MarketReducePrice() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_MarketReducePrice, 136);
static_assert(offsetof(sDBRequest_MarketReducePrice, uiOrder) == 8 &&
              offsetof(sDBRequest_MarketReducePrice, siPriceBefore) == 128);

// 5326 (with the change) and 5330 (without it: upkeep done).
struct sDBRequest_StructureUpkeep {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siStrKind;
    SI32 siChange;

    sDBRequest_StructureUpkeep() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_StructureUpkeep, 20);
static_assert(offsetof(sDBRequest_StructureUpkeep, siVillage) == 8 && offsetof(sDBRequest_StructureUpkeep, siChange) == 16);

struct sDBRequest_StructureUpkeepDone {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siStrKind;
    UI8 uiPad16[8];

    sDBRequest_StructureUpkeepDone() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_StructureUpkeepDone, 24);
static_assert(offsetof(sDBRequest_StructureUpkeepDone, siStrKind) == 12);

// 9051: the total spent on cash items in two halves.
struct sDBRequest_CashBuySpent {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siSpent[2];

    sDBRequest_CashBuySpent() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_CashBuySpent, 16);
static_assert(offsetof(sDBRequest_CashBuySpent, siSpent) == 8);

// 9102: the server is alive.
struct sDBRequest_ServerAlive {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siServerNumber;

    sDBRequest_ServerAlive() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_ServerAlive, 8);
static_assert(offsetof(sDBRequest_ServerAlive, siServerNumber) == 6);

// 9108 (packed): the server's date and time when the hour changes.
#pragma pack(push, 1)
struct sDBRequest_ServerHour {
    sPacketHeader clHeader;
    UI8 uiByte;
    SI32 siTime[4];
};
#pragma pack(pop)
static_assert(sizeof(sDBRequest_ServerHour) == 22 && offsetof(sDBRequest_ServerHour, siTime) == 6);
static_assert(std::is_trivially_copyable_v<sDBRequest_ServerHour>);

// 9113: once a day in the morning.
struct sDBRequest_ServerDaily {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siServerNumber;
    SI32 siTime[4];

    sDBRequest_ServerDaily() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_ServerDaily, 24);
static_assert(offsetof(sDBRequest_ServerDaily, siServerNumber) == 6 && offsetof(sDBRequest_ServerDaily, siTime) == 8);
