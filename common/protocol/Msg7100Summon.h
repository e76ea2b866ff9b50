#pragma once
// Block 7100 and types 8120 to 8124 as the client reads them: a person's summons released, renamed,
// updated, set and sold, the summon results, the bonus records and the summon slots.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_SUMMONFREE = 7101;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONNAMECHANGE = 7103;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONUPDATE = 7105;
constexpr UI16 GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT = 7107;
constexpr UI16 GAMEMSG_RESPONSE_SUMMON_SETSTATUS = 7111;
constexpr UI16 GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT = 7113;
constexpr UI16 GAMEMSG_RESPONSE_SUMMON_OPERATIONRESULT = 7115;
constexpr UI16 GAMEMSG_RESPONSE_SUMMON_SETVALUE = 7118;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONTRADE_PRICE = 7120;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONTRADE_SELL = 7122;
constexpr UI16 GAMEMSG_RESPONSE_SUMMON_SETCURRENT = 7124;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONBONUS = 8120;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONSLOT = 8122;
constexpr UI16 GAMEMSG_RESPONSE_SUMMONSLOTDEL = 8124;

// 7103: SI16 char unique, SI32 summon id at 4, the 12-byte name at 8.
constexpr UI32 kSummonNameBody = 20;
// 7105 and 8122: SI16 char unique, the summon index byte at 2, the 88-byte record at 8; 8122's 15
// items (1,260 bytes) at 96. The server character builds 7105 in these 96 bytes (101 with the
// header).
constexpr UI32 kSummonIndexAt = 2;
constexpr UI32 kSummonRecordAt = 8;
constexpr UI32 kSummonUpdateBody = 96;
constexpr UI32 kSummonItemsAt = 96;
constexpr UI32 kSummonSlotBody = 96 + 1260;
// 7111: SI16 char unique, SI16 result, SI32 summon id at 4, the status byte at 8.
constexpr UI32 kSummonStatusBody = 9;
// 7120: an echoed SI16 at 0, the SI64 price at 8.
constexpr UI32 kSummonPriceBody = 16;
// 7122: SI16 char unique, SI32 summon id at 4, SI64 money at 16.
constexpr UI32 kSummonSellBody = 24;
// 8120: SI16 char unique, the bonus index byte at 2, the 20-byte bonus record at 4.
constexpr UI32 kSummonBonusBody = 24;
