/*
 * Builds the body of message 347 or copies it from received bytes, then writes its item into a
 * person's summon data.
 */
#include "common/protocol/Msg0300Items.h"

#include <cstring>

#include "common/records/cltPersonInfo.h"

sSummonItemChange& sSummonItemChange::Set(SI32 summonIndex, SI32 slot, const cltItem* item) {
    // A null item leaves the record all zero.
    std::memset(static_cast<void*>(&clItem), 0, sizeof clItem);
    if (item) clItem = *item;
    // -1 becomes 255, which Apply turns down.
    uiSummonIndex = static_cast<UI8>(summonIndex & 0xFF);
    siSlot = static_cast<SI16>(slot);
    return *this;
}

bool sSummonItemChange::FromBody(const void* body, size_t size) {
    // On refusal the record keeps its earlier content.
    if (!body || size != sizeof *this) return false;
    std::memcpy(static_cast<void*>(this), body, sizeof *this);
    return true;
}

bool sSummonItemChange::Apply(cltPersonInfo* person) const {
    if (!person) return false;
    return person->clSummonInfo.SetEquipItem(uiSummonIndex, siSlot, &clItem);
}
