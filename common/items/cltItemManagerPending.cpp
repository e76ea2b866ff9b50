// Loaders of the consumable, material, tool and other item files, and the set-item step table, as
// placeholders: each reads nothing and leaves the manager as it is. Their own files replace these
// bodies (and this file goes away with them).
#include "common/items/cltItemManager.h"

void cltItemManager::AddHealItem(const char*) {}
void cltItemManager::AddFoodItem(const char*) {}
void cltItemManager::AddSeaFoodItem(const char*) {}
void cltItemManager::AddBookItem(const char*) {}
void cltItemManager::AddDollItem(const char*) {}
void cltItemManager::AddTicketItem(const char*) {}
void cltItemManager::AddScrollItem(const char*) {}
void cltItemManager::AddMineral(const char*) {}
void cltItemManager::AddAnimalItem(const char*) {}
void cltItemManager::AddItem(const char*, const char*, SI32) {}
void cltItemManager::AddPaperItem(const char*) {}
void cltItemManager::AddEtcItem(const char*, const char*, SI32) {}
void cltItemManager::AddIronItem(const char*) {}
void cltItemManager::AddDishItem(const char*) {}
void cltItemManager::AddFishingRodItem(const char*) {}
void cltItemManager::AddQuestItem(const char*) {}
void cltItemManager::AddCrystalItem(const char*) {}
void cltItemManager::AddCompositionManterial(const char*, const char*, SI32) {}
void cltItemManager::AddEventitem(const char*, const char*, SI32) {}
void cltItemManager::AddBox(const char*, const char*, SI32) {}
void cltItemManager::AddPremium(const char*, const char*, SI32) {}

void cltItemManager::CreateSetItemStepInfo() {}
void cltItemManager::DeleteSetItemStepInfo() { pclSetItemStepInfo = nullptr; }
