#pragma once
// Blocks 1900, 2000, 2100, 2300 and 2700 as the client reads them: the hunting ground, the post
// office, the horse market and the summon and summon-hero markets.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "platform/SystemTime.h"

constexpr UI16 GAMEMSG_RESPONSE_HUNT_SETMONSTER = 1902;
constexpr UI16 GAMEMSG_RESPONSE_HUNT_DELMONSTER = 1904;
constexpr UI16 GAMEMSG_RESPONSE_HUNT_ITEMIN = 1906;
constexpr UI16 GAMEMSG_RESPONSE_HUNT_ITEMOUT = 1908;
constexpr UI16 GAMEMSG_RESPONSE_HUNT_INFO = 1909;
constexpr UI16 GAMEMSG_RESPONSE_POSTOFFICE_ITEMLIST = 2007;
constexpr UI16 GAMEMSG_RESPONSE_POSTOFFICE_MONEYLIST = 2009;
constexpr UI16 GAMEMSG_RESPONSE_POSTOFFICE_MSGLIST = 2011;
constexpr UI16 GAMEMSG_RESPONSE_POSTOFFICE_SENDLIST = 2020;
constexpr UI16 GAMEMSG_RESPONSE_POSTOFFICE_GROUPLIST = 2025;
constexpr UI16 GAMEMSG_RESPONSE_POSTOFFICE_GROUPMEMBER = 2027;
constexpr UI16 GAMEMSG_RESPONSE_POSTOFFICE_MONEY = 2029;
constexpr UI16 GAMEMSG_RESPONSE_SAVEITEMLIST = 2033;
constexpr UI16 GAMEMSG_REQUEST_MARKETCONDITIONS = 2034;
constexpr UI16 GAMEMSG_RESPONSE_MARKETCONDITIONS = 2035;
constexpr UI16 GAMEMSG_RESPONSE_HORSEMARKET_BACK = 2101;
constexpr UI16 GAMEMSG_RESPONSE_HORSEMARKET_MYORDER = 2103;
constexpr UI16 GAMEMSG_RESPONSE_HORSEMARKET_LIST = 2105;
constexpr UI16 GAMEMSG_RESPONSE_HORSEMARKET_SELL = 2107;
constexpr UI16 GAMEMSG_RESPONSE_HORSEMARKET_BUY = 2109;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONMARKET_CANCEL = 2301;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONMARKET_MYORDERLIST = 2303;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONMARKET_ORDERLIST = 2305;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONMARKET_SELL = 2307;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONMARKET_BUY = 2309;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONHEROMARKET_CANCEL = 2701;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONHEROMARKET_MYORDERLIST = 2703;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONHEROMARKET_ORDERLIST = 2705;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONHEROMARKET_SELL = 2707;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONHEROMARKET_BUY = 2709;

// 1902: SI32 village, SI16 index at 4, then kind, count and level at 8, 12 and 14.
constexpr UI32 kHuntSetMonsterBody = 16;
// 1906 and 1908: SI32 village, the item at 4, SI16 own slot at 88, SI16 index at 90, two values at
// 92 and 96.
constexpr UI32 kHuntItemBody = 98;
// 2007, 2009 and 2011: SI32 village, an unsigned 16-bit count at 4, parcels from 8.
constexpr UI32 kParcelCount = 4;
constexpr UI32 kParcelsFirst = 8;
// 2020, 2105, 2303, 2703 and 2705: an unsigned 16-bit count, the records from 8.
constexpr UI32 kListFirst = 8;
constexpr UI32 kGroupListBody = 2500;
// 2101 and 2109: SI16 horse slot, the horse at 4; 2103: five values, the horse at 20; 2107: SI16
// slot, five values at 8, the horse at 28.
constexpr UI32 kHorseRecordBytes = 100;
constexpr UI32 kHorseOrderSize = 120;
constexpr UI32 kHorseSellValues = 8;
constexpr UI32 kHorseSellBody = 128;
// The summon orders: 120 bytes, the summon slot's SI16 at 40 of a sold order.
constexpr UI32 kSummonOrderSize = 120;
constexpr UI32 kSummonOrderSlot = 40;
// 2301, 2309 (and 27xx): SI32 key, the summon record at 8, SI16 summon slot at 24.
constexpr UI32 kSummonMarketRecordAt = 8;
constexpr UI32 kSummonSlotAt = 24;
constexpr UI32 kSummonRecordBody = 96;
// 2305: SI32 value, unsigned 16-bit page at 8 and count at 10, orders from 16.
constexpr UI32 kSummonListPage = 8;
constexpr UI32 kSummonListCount = 10;
constexpr UI32 kSummonListFirst = 16;
// 2705: the value after the 60 orders.
constexpr UI32 kHeroListValue = 7208;

// 2034: the investment NPC's price board, for its fee: mode 1 the ranking, 2 the price table, 3 one
// item's history.
struct sMsgMarketConditionsRequest {
    SI32 siNPCCharId;
    SI32 siMode;
    SI32 siItemType;  // the item type's index
    SI16 siItemUnique;
    UI8 uiPad[2];
};
VARDUN_WIRE_RECORD(sMsgMarketConditionsRequest, 16);
static_assert(offsetof(sMsgMarketConditionsRequest, siItemUnique) == 12 &&
              kPacketHeaderSize + sizeof(sMsgMarketConditionsRequest) == 21);

// One price of 2035's list; unique 0 ends the list.
struct sMarketPriceRecord {
    SI16 siItemUnique;
    UI8 uiServer2[6];
    SI64 siPrice;
    SI64 siChange;  // its sign picks the arrow
};
VARDUN_WIRE_RECORD(sMarketPriceRecord, 24);
static_assert(offsetof(sMarketPriceRecord, siPrice) == 8 && offsetof(sMarketPriceRecord, siChange) == 16);

// 2035: 100 prices, then the eight dates of a history (month and day shown).
constexpr SI32 MAX_MARKET_PRICE_RECORD = 100;
constexpr SI32 MAX_MARKET_PRICE_DATE = 8;
struct sMsgMarketConditions {
    sMarketPriceRecord clRecord[MAX_MARKET_PRICE_RECORD];
    platform::SYSTEMTIME clDate[MAX_MARKET_PRICE_DATE];
};
VARDUN_WIRE_RECORD(sMsgMarketConditions, 2528);
static_assert(offsetof(sMsgMarketConditions, clDate) == 2400 && sizeof(platform::SYSTEMTIME) == 16);
