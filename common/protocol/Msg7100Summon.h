#pragma once
// Block 7100 and types 8120 to 8124 as the client reads them: a person's summons released, renamed,
// updated, set and sold, the summon results, the bonus records and the summon slots; and the bodies
// the server builds for them.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/SummonInfo.h"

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
// 7120: the SI32 id of the summon priced at 0, the SI64 price at 8.
constexpr UI32 kSummonPriceBody = 16;
// 7122: SI16 char unique, SI32 summon id at 4, SI64 money at 16.
constexpr UI32 kSummonSellBody = 24;
// 8120: SI16 char unique, the bonus index byte at 2, the 20-byte bonus record at 4.
constexpr UI32 kSummonBonusBody = 24;

// ---- the server's bodies ----
constexpr UI16 GAMEMSG_RESPONSE_SUMMONEVOLVE_NOTICE = 141;

// 7101, 7107 and 7115: the owner's char unique, a value (7107, 7115: 1 done, 0 refused) and the
// summon id.
struct sMsgSummonResult {
    SI16 siCharUnique;
    SI16 siValue;
    SI32 siSummonID;
};
VARDUN_WIRE_RECORD(sMsgSummonResult, 8);
// 7113: as 7107 with the kind and the change's value.
struct sMsgSummonEvolveResult {
    sMsgSummonResult clResult;
    SI32 siKind;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sMsgSummonEvolveResult, 16);
// 7118: the auto-heal level and switch as set.
struct sMsgSummonSetting {
    SI16 siCharUnique;
    SI16 siResult;
    SI16 siValue;
    UI8 uiValue;
    UI8 uiPad;
};
VARDUN_WIRE_RECORD(sMsgSummonSetting, 8);
// 7122: a summon sold: its index, the price, a value and the money afterwards.
struct sMsgSummonSold {
    SI16 siCharID;
    SI16 siResult;
    SI32 siSummonIndex;
    SI32 siPrice;
    SI32 siValue;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(sMsgSummonSold, 24);
static_assert(offsetof(sMsgSummonSold, siMoney) == 16);
// 8120: a bonus record.
struct sMsgSummonBonus {
    SI16 siCharUnique;
    UI8 uiIndex;
    UI8 uiPad;
    sStoredSummon clBonus;
};
VARDUN_WIRE_RECORD(sMsgSummonBonus, kSummonBonusBody);
// 8122: a summon record placed, with its items; the stated body is four bytes longer.
struct sMsgSummonSlot {
    SI16 siCharUnique;
    UI8 uiIndex;
    UI8 uiPad0[5];
    sSummon clSummon;
    cltItemList15 clItems;
    UI8 uiPad1[4];
};
VARDUN_WIRE_RECORD(sMsgSummonSlot, 1360);
static_assert(offsetof(sMsgSummonSlot, uiIndex) == kSummonIndexAt && offsetof(sMsgSummonSlot, clSummon) == kSummonRecordAt &&
              offsetof(sMsgSummonSlot, clItems) == kSummonItemsAt);
// 8124: a summon record deleted.
struct sMsgSummonSlotDel {
    SI16 siCharID;
    UI8 uiIndex;
    UI8 uiPad;
};
VARDUN_WIRE_RECORD(sMsgSummonSlotDel, 4);
// 141: a summon changed into a rare kind, for every player.
struct sMsgSummonEvolveNotice {
    char szName[20];
    SI32 siPersonID;
    SI16 siKind;
    UI8 uiPad[2];
    SI32 siZero;
};
VARDUN_WIRE_RECORD(sMsgSummonEvolveNotice, 32);
static_assert(offsetof(sMsgSummonEvolveNotice, siPersonID) == 20 && offsetof(sMsgSummonEvolveNotice, siKind) == 24 &&
              offsetof(sMsgSummonEvolveNotice, siZero) == 28);
