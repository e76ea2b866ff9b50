/*
 * Fills fixed-size dialog records by zeroing first and copying an item in only when there is one,
 * so a missing item leaves zeros instead of stale bytes.
 */
#include "common/records/DialogRecords.h"

#include <cstring>

void sRepairPriceRequest::Set(const cltItem* item) {
    ZeroRecord(this);
    if (item) std::memcpy(static_cast<void*>(&clItem), item, sizeof clItem);
}

void sRepairRequest::Set(SI32 npc, SI16 slot, const cltItem* item) {
    ZeroRecord(this);
    siNPC = npc;
    siSlot = slot;
    if (item) std::memcpy(static_cast<void*>(&clItem), item, sizeof clItem);
}

void GetEightItemListItem(const cltItemMallBox* list, cltItem* out, SI32 i) {
    if (!out) return;
    if (list && i >= 0 && i < MAX_ITEMMALL_BOX) std::memcpy(static_cast<void*>(out), &list->clItem[i], sizeof *out);
    else ZeroRecord(out);
}

void sItemMallItemRequest::Set(SI32 pageValue, SI32 index, const cltItem* item, const SI16 (&values)[kValues]) {
    // Zeroing the item alone is enough: the other fields are all assigned below, and 4 + 4 + 84 +
    // 12 bytes fill the 104-byte record without padding.
    ZeroRecord(&clItem);
    siPageValue = pageValue;
    siIndex = index;
    if (item) std::memcpy(static_cast<void*>(&clItem), item, sizeof clItem);
    std::memcpy(siValue, values, sizeof siValue);
}

void sInventoryItemView::Clear() { ZeroRecord(this); }
