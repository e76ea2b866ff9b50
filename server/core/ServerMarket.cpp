// The purchase of a village market's stored sell order: a player's, and the market's own buying.
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg1400Market.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltTradeOrder.h"
#include "server/core/cltServer.h"

namespace {

constexpr SI32 kPlaceMode = 5;  // the own inventory, then the horse's and the bags

}  // namespace

// True means only that the purchase request was handed to SendDBMsg; no item or money changes
// hands here. The order's index picks the stored sell order, and a buyerId of zero or less is the
// market's own buying, which skips the player's checks.
bool cltServer::MarketBuy(SI32 buyerId, SI32 village, const cltTradeOrder& order, SI16 kind) {
    cltMarketManager* market = MainManager<cltMarketManager>(this);
    cltTradeOrderManager* book = market ? market->GetOrderBook() : nullptr;
    const cltTradeOrder* stored = book && order.siIndex >= 0 && order.siIndex < book->GetCapacity()
                                      ? book->GetOrder(ORDERMODE_SELL, order.siIndex)
                                      : nullptr;
    // A slot without a seller, or with a price of zero or less, has nothing to sell.
    if (!stored || stored->siPersonID == 0 || stored->siPrice <= 0) return false;
    const cltItemManager* items = MainManager<cltItemManager>(this);
    SI32 pos = 0;
    if (buyerId > 0) {
        const cltCharManager* cm = MainManager<cltCharManager>(this);
        cltCharServer* buyer = cm ? dynamic_cast<cltCharServer*>(cm->GetValidChar(buyerId)) : nullptr;
        // The player must have asked at the stored price and for the stored kind, so an order
        // replaced since the player saw it is refused.
        if (!buyer || stored->siPrice != order.siPrice || !cltTradeOrderManager::IsSameKind(stored, &order)) return false;
        if (order.siAmount < 1) return false;
        // The amount is widened before the multiplication: 3,000 pieces at 1,000,000 make
        // 3,000,000,000, more than a signed 32-bit product holds.
        if (buyer->GetPersonInfo()->clIP.siMoney < static_cast<SI64>(order.siAmount) * stored->siPrice) return false;
        cltItem wanted = order.clItem;
        wanted.siItemNum = static_cast<SI16>(order.siAmount);
        cltItem placed;
        placed.Init();
        // The place found travels in the request as siInvPos; the market's own buying leaves it 0.
        if (!buyer->FindItemPlace(kPlaceMode, wanted, &pos, &placed, nullptr) || pos < 0) return false;
    }
    sDBRequest_TradeMarket request;
    request.clHead.usCharID = static_cast<UI16>(buyerId);
    request.siVillageUnique = village;
    request.uiPile = items && order.clItem.CanPile(items) ? 1 : 0;
    std::memcpy(request.uiOrder, &order, sizeof order);
    request.siStoredIndex = stored->siIndex;
    request.siStoredPrice = stored->siPrice;
    request.siInvPos = static_cast<SI16>(pos);
    request.siKind = kind;
    return SendDBMsg(0, &request, sizeof request);
}
