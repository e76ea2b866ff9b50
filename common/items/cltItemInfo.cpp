/*
 * Turns registration values into an item information record and later parses its material and tool
 * texts into fixed-size lists. The constructor copies what the given pointers hold and keeps the
 * member defaults for optional blocks passed as null. The parse steps drop terms whose unique has
 * no positive reference in the manager, so those references must be in place before SetMaterial
 * and SetTool run.
 */
#include "common/items/cltItemInfo.h"

#include <cstdlib>
#include <cstring>

#include "common/items/ItemTermParser.h"
#include "common/items/cltItemManager.h"
#include "platform/CodePage.h"

cltItemInfo::cltItemInfo(SI32 imageIndex, SI32 value1, const char* name, SI32 type, SI32 weight,
                         const cltItemMakeInfo* make, const cltItemConditionInfo* condition,
                         const char* secondName, const char* materialText, const char* toolText,
                         SI32 productionCount, SI32 soundType, const cltItem* defaultItem,
                         SI32 value2, SI32 value3, const cltItemRandomOption* randomOptions,
                         bool market, SI32 /*unused*/)
    : siType(type),
      siImageIndex(imageIndex),
      siValue1(value1),
      siWeight(weight),
      siSoundType(soundType),
      siValue2(value2),
      siValue3(value3),
      bMarket(market ? 1 : 0),
      siProductionCount(productionCount) {
    if (make) sMake = *make;
    if (condition) sCondition = *condition;
    platform::CopyText(szName, sizeof szName, name ? name : "NONAMEITEM");
    if (secondName) platform::CopyText(szSecondName, sizeof szSecondName, secondName);
    if (materialText) strMaterialText = materialText;
    if (toolText) strToolText = toolText;
    if (defaultItem) clItem = *defaultItem;
    else clItem.Init();
    if (randomOptions)
        for (SI32 i = 0; i < MAX_ITEM_RANDOM_OPTION; ++i) clRandomOption[i] = randomOptions[i];
}

namespace {

// Takes longs so that the range tests come before the narrowing to SI32. A null manager makes
// every term unusable.
bool IsUsableTerm(const cltItemManager* manager, long unique, long count) {
    if (unique < 1 || unique >= MAX_ITEM_UNIQUE) return false;
    if (count < 1 || count > 9999) return false;
    return manager && manager->GetItemRef(static_cast<SI32>(unique)) > 0;
}

}  // namespace

bool cltItemInfo::SetMaterial(const cltItemManager* manager) {
    return itemterms::ParseTerms(strMaterialText.c_str(), [&](long unique, long count) {
        if (!IsUsableTerm(manager, unique, count)) return;
        // Fills the first free pair; usable terms after the tenth are dropped. The list is not
        // cleared first, so a second call would append the same materials again.
        for (cltItemMaterial& m : clMaterial) {
            if (m.siUnique != 0) continue;
            m.siUnique = static_cast<SI32>(unique);
            m.siNum = static_cast<SI32>(count);
            return;
        }
    });
}

bool cltItemInfo::SetTool(const cltItemManager* manager) {
    return itemterms::ParseTerms(strToolText.c_str(), [&](long unique, long count) {
        if (!IsUsableTerm(manager, unique, count)) return;
        // Only the unique is kept: the count must pass the test but is not stored. Five tools fit,
        // further ones are dropped.
        for (SI32& tool : siToolUnique) {
            if (tool != 0) continue;
            tool = static_cast<SI32>(unique);
            return;
        }
    });
}
