// What the characters ask of the item manager and the items do not answer yet: the quest item test,
// the set-item images and the weapon skill refresh; and the hero-image codes of the worn items.
#include "NLib/NotBuilt.h"
#include "common/items/cltItemManager.h"

bool cltItemManager::TestQuestItems(SI32, SI32, SI32) const {
    NotBuilt("cltItemManager::TestQuestItems");
    return false;
}

SI32 cltItemManager::GetSetItemImage(SI32, SI32, SI32) const {
    NotBuilt("cltItemManager::GetSetItemImage");
    return -1;
}

const char* cltItemManager::GetItemHeroCode(SI32 itemUnique) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info && info->szHeroImageCode[0] ? info->szHeroImageCode : nullptr;
}

void cltItemManager::UpdateWeaponSkill(cltPersonInfo&, SI32) const { NotBuilt("cltItemManager::UpdateWeaponSkill"); }
