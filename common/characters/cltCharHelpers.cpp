// Small counters and lookups over parts of a character's person record.
#include <cstring>

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "common/characters/CharHelpers.h"
#include "common/characters/cltCharCommon.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"

SI64 cltCharCommon::GetBankMoney() const { return pclCI ? pclCI->clBankMoney.itMoney : 0; }

SI32 cltCharCommon::CountStockOrders() const {
    if (!pclCI) return 0;
    SI32 count = 0;
    for (const cltStockOrder& order : pclCI->clStockOrder) {
        // an entry is used when its seventh 32-bit word is not 0
        SI32 word = 0;
        std::memcpy(&word, reinterpret_cast<const UI8*>(&order) + 6 * sizeof(SI32), sizeof word);
        if (word != 0) ++count;
    }
    return count;
}

SI32 cltCharCommon::CountSaleItems() const {
    if (!pclCI) return 0;
    SI32 count = 0;
    for (const cltItem& item : pclCI->clMarketAccount.clItem)
        if (item.siUnique != 0) ++count;
    return count;
}

bool cltCharCommon::HasHorse() const { return pclCI && pclCI->clHorseInfo.HasAnyHorse(); }

bool IsItemInSaleList(const cltMarketAccount& list, SI32 unique) {
    if (unique <= 0) return false;
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    // an object item is one of its kind: another of the same unique may go on sale
    if (items && (items->GetItemAtb(unique) & ITEMATB_OBJECT)) return false;
    for (const cltItem& item : list.clItem)
        if (item.siUnique == unique) return true;
    return false;
}
