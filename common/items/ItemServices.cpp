#include "common/items/ItemServices.h"

#include "common/items/cltItemInfo.h"

bool cltItemServices::MinisterDismantleBonus(SI16& bonus) const {
    bonus = 0;
    return GetMinisterDismantleBonus && GetMinisterDismantleBonus(bonus);
}

bool cltItemServices::MinisterRate(SI32& rate) const {
    rate = 0;
    if (GetMinisterRate && GetMinisterRate(rate)) return true;
    rate = 0;
    return false;
}

bool cltItemServices::MarketPrice(SI32 itemUnique, SI64& price, SI32& count) const {
    price = 0;
    count = 0;
    if (!GetItemMarketPrice || !GetItemMarketPrice(itemUnique, price, count) || count < 0) {
        price = 0;
        count = 0;
        return false;
    }
    return true;
}


cltItemServices& ItemServices() {
    static cltItemServices services;
    return services;
}

bool GetQuestMakeMaterials(SI32 questItem, SI32 goal, cltItemMaterial* pairs) {
    if (!pairs) return false;
    for (SI32 i = 0; i < MAX_MATERIAL_NUMBER; ++i) pairs[i] = cltItemMaterial{0, 0};
    if (questItem != 25150 || goal != 10) return false;
    pairs[0] = {5030, 30};
    pairs[1] = {5020, 8};
    pairs[2] = {7000, 2};
    pairs[3] = {6110, 3};
    return true;
}
