#pragma once
// Block 5200: selling to any NPC and buying from a shop NPC.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 MSG_NPCTRADE_5200 = 5200;
constexpr UI16 MSG_NPCTRADE_5202 = 5202;

// 5200 and 5202: the client's order code (25000 sell, 25001 buy, not read), the inventory position
// (sell) or the goods index (buy), the NPC's char unique and the item with the count to trade.
struct sMsgNPCTradeOrder {
    SI32 siOrderKind;
    SI32 siIndex;
    SI32 siNPCUnique;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sMsgNPCTradeOrder, 96);
static_assert(offsetof(sMsgNPCTradeOrder, siNPCUnique) == 8 && offsetof(sMsgNPCTradeOrder, clItem) == 12);

// 5201 and 5203 refusals the client explains.
constexpr SI32 NPCTRADE_SELL_PILEITEM = 4;
constexpr SI32 NPCTRADE_SELL_NOTSELL = 5;
constexpr SI32 NPCTRADE_SELL_GMONLY = 6;
constexpr SI32 NPCTRADE_BUY_NOMONEY = 2;
