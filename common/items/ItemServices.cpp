#include "common/items/ItemServices.h"

#include "common/items/cltItem.h"

bool cltItemServices::MinisterDismantleBonus(SI16& bonus) const {
    bonus = 0;
    return GetMinisterDismantleBonus && GetMinisterDismantleBonus(bonus);
}

bool cltItemServices::ItemRemainDays(const cltItem* item, SI32& days) const {
    days = 0;
    if (!item || item->siUnique == 0) return false;
    if (!GetItemRemainDays) return false;
    if (GetItemRemainDays(*item, days)) return true;
    days = 0;
    return false;
}

cltItemServices& ItemServices() {
    static cltItemServices services;
    return services;
}
