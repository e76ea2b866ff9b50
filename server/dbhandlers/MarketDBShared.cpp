/*
 * Finds a village's market unit, stores a new fee in it and charges a sale's fee at its rate;
 * StoreMarketFee looks the unit up itself, while ChargeSaleFee expects one the caller has found.
 */
#include "server/dbhandlers/MarketDBShared.h"

#include "common/protocol/DbMsg1300StockTrade.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltStrUnit.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {
constexpr SI32 kSaleFeeReason = 300;
constexpr SI32 kFlowStructureFee = 1;
constexpr SI32 kPerMille = 1000;
}  // namespace

cltStrUnit* MarketUnit(cltServer* server, SI32 village, SI32 rankType) {
    // The index is checked first, so a bad village number gives null without reaching the lookup.
    return IsVillageIndex(village) ? server->ReturnZeroStub2(village, rankType) : nullptr;
}

bool StoreMarketFee(cltServer* server, SI32 village, SI32 rankType, const cltFee& fee) {
    cltStrUnit* unit = MarketUnit(server, village, rankType);
    if (!unit) return false;
    SetUnitFee(*unit->GetStrInfo(), fee);
    return true;
}

SI64 ChargeSaleFee(cltServer* server, cltStrUnit& unit, SI32 sellerCharId, SI32 sellerPersonId, SI32 village,
                   SI32 rankType, SI64 price) {
    cltFee rate = UnitFee(*unit.GetStrInfo());
    // At 15 per mille a price of 20000 costs 300.
    const SI64 fee = rate.CalcFee(price, kPerMille);
    if (fee == 0) return 0;
    // The seller's money is not changed here; the database is asked to do it, while the flow is
    // counted at once.
    const sDBRequest_ChangeStrMoney request(static_cast<UI16>(sellerCharId), sellerPersonId, village, rankType,
                                            kSaleFeeReason, fee);
    server->SendDBMsg(0, &request, sizeof request);
    server->clMoneyFlow.Add(kFlowStructureFee, fee);
    return fee;
}
