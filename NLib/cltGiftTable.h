#pragma once
// The main object's gift table: 100 slots, each empty or holding one gift item. The create step
// clears it and fills it for the edition.
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"

struct cltGiftItem {
    SI16 siItemUnique;
    SI16 siItemNum;
    SI16 siUseDays;
};
static_assert(sizeof(cltGiftItem) == 6);
static_assert(std::is_trivially_copyable_v<cltGiftItem>);

class cltGiftTable {
public:
    static constexpr SI32 kSlotCount = 100;

    // Null for an empty slot or an index outside 0..99.
    const cltGiftItem* Get(SI32 slot) const { return IsSlot(slot) ? m_slot[slot].get() : nullptr; }
    // False outside 0..99; an earlier gift in the slot is replaced.
    bool Set(SI32 slot, const cltGiftItem& gift) {
        if (!IsSlot(slot)) return false;
        m_slot[slot] = std::make_unique<cltGiftItem>(gift);
        return true;
    }
    void Clear() {
        for (auto& s : m_slot) s.reset();
    }
    SI32 GetCount() const {
        SI32 n = 0;
        for (const auto& s : m_slot) n += s ? 1 : 0;
        return n;
    }

private:
    static bool IsSlot(SI32 slot) { return slot >= 0 && slot < kSlotCount; }
    std::unique_ptr<cltGiftItem> m_slot[kSlotCount];
};
