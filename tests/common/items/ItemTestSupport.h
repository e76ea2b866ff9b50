#pragma once
// Small helpers of the item tests: registering items without data files.
#include <string>
#include <vector>

#include "common/items/cltItemManager.h"
#include "platform/ErrorSink.h"

namespace itemtest {

struct ItemRow {
    SI32 unique;
    SI32 type;
    const char* name = nullptr;
    SI32 imageIndex = 0;
    UI32 atb = 0;
    const char* material = "";
    const char* tool = "";
    UI16 useDays = 0;
    bool market = false;
};

// Registers one item the way the type loaders do; returns the slot.
inline SI32 Register(cltItemManager& m, const ItemRow& row) {
    cltItem item;
    item.InitUseDay(row.unique, row.useDays);
    cltItemMakeInfo make = {};
    cltItemConditionInfo condition = {};
    SI32 slot = m.AddItemInfo(row.imageIndex, 0, row.name, row.type, 10, &make, &condition, nullptr,
                              row.material, row.tool, 1, 0, &item, 0, 0, nullptr, row.market, 0);
    if (slot > 0) m.pclItemInfo[slot]->uiAtb = row.atb;
    return slot;
}

inline std::vector<std::string> TakeCaptions() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

}  // namespace itemtest
