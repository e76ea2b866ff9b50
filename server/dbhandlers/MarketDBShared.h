#pragma once
// What the order markets' answers share: a market unit's fee record (the first bytes of its kind
// part, where the client reads it), a fee answer stored, and a sale's fee charged to the seller.
#include "NLib/NDataTypes.h"

class cltServer;
class cltStrUnit;
struct cltFee;

// The village's unit of the rank type from the server's unit lookup; null when none.
cltStrUnit* MarketUnit(cltServer* server, SI32 village, SI32 rankType);
// A fee answer: stored into the village's unit of the rank type (a rate of 0 or less kept as 1);
// false when the village has no unit.
bool StoreMarketFee(cltServer* server, SI32 village, SI32 rankType, const cltFee& fee);
// The fee of a sale at the unit's rate (per mille); a nonzero fee is asked of the seller (5312,
// reason 300) and counted in the money flow. The fee.
SI64 ChargeSaleFee(cltServer* server, cltStrUnit& unit, SI32 sellerCharId, SI32 sellerPersonId, SI32 village,
                   SI32 rankType, SI64 price);
