#include "dialogs/trade/npc/NPCBuyPrice.h"

#include "NLib/ServiceArea.h"
#include "common/items/cltItemManager.h"

namespace {
constexpr SI32 kSpecialUnique = 24105;
constexpr UI32 kLowerPriceFlag = 0x800;  // the item information's flag that lowers type 18's price
}  // namespace

SI64 GetNPCBuyPrice(const cltItemManager* items, SI32 unique, UI32 serviceArea) {
    if (!items || unique <= 0 || unique >= 30000 || !items->GetItemInfo(unique)) return 0;
    if (unique == kSpecialUnique) return (serviceArea & ConstServiceArea_Taiwan) ? 88888 : 1000000;
    const SI32 type = items->GetItemType(unique);
    if ((type >= 1 && type <= 8) || (type >= 13 && type <= 16) || type == 19 || type == 39 || type == 40) return 200;
    if (type >= 9 && type <= 12) return 100;
    if (type == 18) return items->IsItemInfoAtb(unique, kLowerPriceFlag) ? 20 : 40;
    return 20;
}
