/*
 * Searches, counts and compares the item records a person holds. A unique of 0 marks an empty
 * slot, and the functions differ mainly in the range of slots they walk and in how they answer a
 * unique that cannot match. The walks go upwards and the searches stop at the first hit, so the
 * lowest position wins.
 */
#include "common/records/cltPItemInfo.h"

#include <cstring>

namespace {

bool IsHeld(const cltItem& it) { return it.siUnique != 0; }

}  // namespace

// --- Whole array ---

void cltPItemInfo::Init() {
    for (cltItem& it : clItem) it.Init();
}

void cltPItemInfo::Copy(const cltPItemInfo* source) {
    // A plain byte copy is valid because the header asserts that the class is trivially copyable.
    // A null source leaves the slots as they were.
    if (source) std::memcpy(static_cast<void*>(this), source, sizeof *this);
}

// --- Searches ---

SI32 cltPItemInfo::GetItemPos(SI32 unique) const {
    // Without this test a search for 0 would find the first empty slot. Negative uniques are still
    // searched for, unlike in FindItemPos.
    if (unique == 0) return -1;
    for (SI32 p = PERSONITEM_INV0; p < PERSONITEM_LAST; ++p)
        if (clItem[p].siUnique == unique) return p;
    return -1;
}

SI32 cltPItemInfo::FindItemPos(SI32 unique) const {
    // The walk starts at 15, so 0 can never be a found position here.
    if (unique <= 0) return 0;
    for (SI32 p = PERSONITEM_INV0; p < PERSONITEM_LAST; ++p)
        if (clItem[p].siUnique == unique) return p;
    return -1;
}

SI32 cltPItemInfo::FindItemPosAll(SI32 unique) const {
    // Slot 0 is also a possible find here, so 0 means a match only when the caller knows the
    // unique is above 0.
    if (unique <= 0) return 0;
    for (SI32 p = 0; p < MAX_ITEM_PER_PERSON; ++p)
        if (clItem[p].siUnique == unique) return p;
    return -1;
}

SI32 cltPItemInfo::FindEquipPos(SI32 unique) const {
    if (unique <= 0) return 0;
    for (SI32 p = 0; p < MAX_SHAPE_ITEM; ++p)
        if (clItem[p].siUnique == unique) return p;
    return -1;
}

bool cltPItemInfo::IsEquipped(SI32 unique) const {
    if (unique == 0) return false;
    for (SI32 p = 0; p < MAX_SHAPE_ITEM; ++p)
        if (clItem[p].siUnique == unique) return true;
    return false;
}

SI32 cltPItemInfo::FindSameItem(const cltItem* item, bool withCount) const {
    if (!item) return -1;
    for (SI32 p = PERSONITEM_INV0; p < PERSONITEM_LAST; ++p)
        if (clItem[p].siUnique != 0 && clItem[p].IsSame(item, withCount)) return p;
    return -1;
}

// Adds up the stacks: 5 in slot 15 and 7 in slot 60 give 12. Worn items and slot 79 are left out.
SI32 cltPItemInfo::GetItemNum(SI32 unique) const {
    if (unique <= 0) return 0;
    SI32 n = 0;
    for (SI32 p = PERSONITEM_INV0; p < PERSONITEM_LAST; ++p)
        if (clItem[p].siUnique == unique) n += clItem[p].siItemNum;
    return n;
}

SI32 GetItemNumIn3x5(const cltItem* list, SI32 unique) {
    if (!list || unique <= 0) return 0;
    SI32 n = 0;
    // Reads 15 records whatever the caller passes, so the list must be at least that long.
    for (SI32 i = 0; i < MAX_SHAPE_ITEM; ++i)
        if (list[i].siUnique == unique) n += list[i].siItemNum;
    return n;
}

bool cltPItemInfo::HasItemInSection2() const {
    for (SI32 p = PERSONITEM_HORSE0; p < PERSONITEM_BAG0; ++p)
        if (IsHeld(clItem[p])) return true;
    return false;
}

bool cltPItemInfo::HasItemInBags() const {
    for (SI32 p = PERSONITEM_BAG0; p < PERSONITEM_LAST; ++p)
        if (IsHeld(clItem[p])) return true;
    return false;
}

bool cltPItemInfo::IsSameAll(const cltPItemInfo* other, bool withCount) const {
    if (!other) return false;
    // Compares slot by slot, so the same items in another arrangement count as different.
    for (SI32 p = 0; p < MAX_ITEM_PER_PERSON; ++p)
        if (!clItem[p].IsSame(&other->clItem[p], withCount)) return false;
    return true;
}

// --- Space box ---

SI32 cltSpaceBox::CountUsed(const cltItem* list, SI32 size) {
    if (!list || size != MAX_ITEM_SPACE_BOX) return 0;
    SI32 n = 0;
    for (SI32 i = 0; i < MAX_ITEM_SPACE_BOX; ++i)
        if (list[i].siUnique != 0) ++n;
    return n;
}
