// What the characters ask of the item manager and the items do not answer yet: the quest item test,
// the set-item images, the hero-image codes and the weapon skill refresh.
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

// The item information names no hero-image code.
const char* cltItemManager::GetItemHeroCode(SI32) const {
    NotBuilt("cltItemInfo hero-image code field (missing)");
    return nullptr;
}

void cltItemManager::UpdateWeaponSkill(cltPersonInfo&, SI32) const { NotBuilt("cltItemManager::UpdateWeaponSkill"); }
