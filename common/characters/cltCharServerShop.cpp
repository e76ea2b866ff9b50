// The server character's personal shop records the database answers keep current.
#include "common/characters/cltCharServer.h"

void cltCharServer::SetShopList(const sPersonShopData* shop) {
    if (shop)
        clShopList.From(*shop);
    else
        clShopList = sPersonShopView();
}
