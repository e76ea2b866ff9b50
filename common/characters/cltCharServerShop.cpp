// The server character's personal shop records the database answers keep current.
#include "common/characters/cltCharServer.h"

#include <cstring>

// Copies a person's shop record into what the server character keeps of it, the list in one place
// and the banner in another. A null record empties the list.
void cltCharServer::SetShopList(const sPersonShopData* shop) {
    if (shop)
        clShopList.From(*shop);
    else
        clShopList = sPersonShopView();
}

void cltCharServer::BuildShopBanner(const sPersonShopData& shop) {
    clShopBanner = cltShopBanner();
    clShopBanner.uiMode = static_cast<UI8>(shop.siShopMode);
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        // Skipped slots keep the fresh banner's values, so item i stays at index i and the list is
        // not closed up.
        if (shop.clItem[i].siItemNum <= 0) continue;
        clShopBanner.siItemUnique[i] = shop.clItem[i].siUnique;
        clShopBanner.siPrice[i] = shop.siPrice[i];
    }
    clShopBanner.siMinAbility = shop.siValue1;
    clShopBanner.siMinSkill = shop.siValue2;
    std::memcpy(clShopBanner.szText, shop.szTitle, sizeof clShopBanner.szText);
    clShopBanner.uiSpecial = shop.uiTitleFlag;
}
