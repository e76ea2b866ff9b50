#pragma once
// The god-hand item lists (ServerData/GodHandItemList<area letter>.txt): four number columns per
// row, the third kept as a running sum, the fourth as a flag.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"

struct cltGodHandItem {
    SI32 siValue1;
    SI32 siValue2;
    SI32 siValue3Sum;  // running sum of the third column over the rows read so far
    UI8 bFlag;         // the fourth column is above 0
    UI8 uiReserved13[3];
};
static_assert(sizeof(cltGodHandItem) == 16);
static_assert(std::is_trivially_copyable_v<cltGodHandItem>);

class cltGodHandItemList {
public:
    cltGodHandItemList() { m_items.reserve(20); }

    // Appends the rows of the service area's file; a file that cannot be read (also without a
    // service area) is reported.
    bool LoadGodHandItemList();
    bool LoadGodHandItemList(const char* fileName);

    size_t GetCount() const { return m_items.size(); }
    const cltGodHandItem* Get(size_t index) const { return index < m_items.size() ? m_items[index].get() : nullptr; }

private:
    std::vector<std::unique_ptr<cltGodHandItem>> m_items;
};
