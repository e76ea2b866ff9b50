/*
 * Fills the 104-byte item change record, takes it from a received body, and writes its item into
 * the person's slot array.
 */
#include "common/protocol/Msg7200Making.h"

#include <cstring>

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPersonInfo.h"

sPersonItemChange& sPersonItemChange::Set(SI32 pos, SI32 reason, SI32 amount, SI32 exp, const cltItem* item,
                                          UI32 priceLow, UI32 priceHigh) {
    // The casts keep 16 bits: an amount of 70000 would be stored as 4464.
    siPos = static_cast<SI16>(pos);
    siReason = static_cast<SI16>(reason);
    siAmount = static_cast<SI16>(amount);
    siExp = exp;
    std::memset(static_cast<void*>(&clItem), 0, sizeof clItem);
    if (item) clItem = *item;
    // The high half is widened before the shift, as shifting 32 bits by 32 is undefined; high 1
    // and low 5 give 4294967301.
    siPrice = static_cast<SI64>((static_cast<UI64>(priceHigh) << 32) | priceLow);
    return *this;
}

bool sPersonItemChange::FromBody(const void* body, size_t size) {
    if (!body || size != sizeof *this) return false;
    std::memcpy(static_cast<void*>(this), body, sizeof *this);
    return true;
}

bool sPersonItemChange::Apply(cltPersonInfo* person, cltItem* previous) const {
    if (!person || siPos == kAnnounceOnly) return false;
    if (siPos < 0 || siPos >= MAX_ITEM_PER_PERSON) {
        // A position no slot has: the notice is still shown, the slots stay as they are.
        if (pclClient) LogErrorLine("PersonItemChange: bad position %d (unique %d)", siPos, clItem.siUnique);
        return false;
    }
    // Must precede the write below, which overwrites the old item; previous stays untouched when
    // false is returned.
    if (previous) *previous = person->clCharItem.clItem[siPos];
    person->clCharItem.clItem[siPos] = clItem;
    return true;
}
