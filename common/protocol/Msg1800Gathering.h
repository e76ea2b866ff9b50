#pragma once
// Block 1800 as the client reads it: the fishing, farming and mining results and the making notices.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_FISHING_READY = 1801;
constexpr UI16 GAMEMSG_RESPONSE_FISHING_ITEM = 1802;
constexpr UI16 GAMEMSG_RESPONSE_AGRICULTURE_RESULT = 1803;
constexpr UI16 GAMEMSG_RESPONSE_AGRICULTURE_START = 1804;
constexpr UI16 GAMEMSG_RESPONSE_AGRICULTURE_PAY = 1805;
constexpr UI16 GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO = 1806;
constexpr UI16 GAMEMSG_RESPONSE_AGRICULTURE_SETVALUE = 1807;
constexpr UI16 GAMEMSG_RESPONSE_FISHING_START = 1808;
constexpr UI16 GAMEMSG_RESPONSE_FISHING_ITEMS = 1809;
constexpr UI16 GAMEMSG_RESPONSE_FISHING_BAIT = 1810;
constexpr UI16 GAMEMSG_RESPONSE_FISHING_RESULT = 1811;
constexpr UI16 GAMEMSG_RESPONSE_MAKE_ITEMSLOT = 1813;
constexpr UI16 GAMEMSG_RESPONSE_MAKE_NOTICE = 1814;
constexpr UI16 GAMEMSG_RESPONSE_MAKE_STATUS = 1817;
constexpr UI16 GAMEMSG_RESPONSE_MAKE_RESULT = 1818;

// The work kinds: the structure kinds of land and mine.
constexpr SI32 kWorkFarming = 13;
constexpr SI32 kWorkMining = 16;
// 1802: SI16 own slot, the item at 4, SI16 kind at 96.
constexpr UI32 kFishingItemBody = 98;
// 1803: SI16 item, SI16 count, SI32 char unique at 4, SI16 kind at 12.
constexpr UI32 kAgricultureResultBody = 14;
// 1804: SI16 item, SI16 value, SI16 work kind at 4, SI32 at 8, SI32 work value at 12.
constexpr UI32 kAgricultureStartBody = 16;
// 1805: SI16 work kind at 2, two SI32 at 8 and 12, SI64 money at 16.
constexpr UI32 kAgriculturePayBody = 24;
// 1806: SI16 village, SI16 value, SI16 work kind at 4, the amount's low and high words at 8 and 12.
constexpr UI32 kLeaseInfoBody = 16;
// 1809: ten entries of an item and its SI16 slot at 84, 88 bytes each.
constexpr SI32 kFishingItemEntries = 10;
constexpr UI32 kFishingItemEntrySize = 88;
// 1810 and 1813: the SI16 slot at 4, the item at 8.
constexpr UI32 kSlotItemBody = 92;
// 1811: SI16 result, SI16 item, SI16 count, SI32 char unique at 8.
constexpr UI32 kFishingResultBody = 12;
