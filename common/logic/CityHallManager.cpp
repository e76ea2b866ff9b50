/*
 * Answers city hall questions by forwarding them to the village manager and the village mark
 * object. Lookups that go through the client object check each link first and fall back to 0 or to
 * doing nothing, so they can be called before those objects exist.
 */
#include "NLib/Managers.h"
#include "NLib/NotBuilt.h"
#include "NLib/cltCommonLogic.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltVillageSystem.h"
#include "graphics/cltVillageMark.h"

void cltCityHallManager::Action() {
    // The manager slot is typed as the base class, while Action is called on the village system.
    // The cast gives null for any other village manager, and the call is then skipped.
    auto* villages = pclClient ? dynamic_cast<cltVillageSystem*>(MainManager<cltVillageManager>(pclClient)) : nullptr;
    if (villages) villages->Action();
}

// A 0 can mean an empty slot as well as a missing client, village manager or village.
SI32 cltCityHallManager::GetStructureValue(SI32 village, SI32 slot) {
    const cltVillageManager* villages = pclClient ? MainManager<cltVillageManager>(pclClient) : nullptr;
    const cltVillageInfo* info = villages ? villages->GetVillage(village) : nullptr;
    return info ? info->clStrSlots.GetStr(slot) : 0;
}

bool cltCityHallManager::GetVillageLevel(SI32 village, SI32& villageLevel) {
    (void)village;
    (void)villageLevel;
    NotBuilt("cltCityHallManager::GetVillageLevel");
    return false;
}

bool cltCityHallManager::GetVillageTowers(SI32 village, SI32 (&kinds)[MAX_VILLAGE_TOWER]) {
    (void)village;
    (void)kinds;
    NotBuilt("cltCityHallManager::GetVillageTowers");
    return false;
}

// Asked of the class itself, so it needs neither a client nor an installed village manager.
bool cltCityHallManager::IsWorldWar() { return cltVillageManager::IsWarTime(); }

bool cltCityHallManager::HasMine(SI32 mineNumber) {
    (void)mineNumber;
    NotBuilt("cltCityHallManager::HasMine");
    return false;
}

SI32 cltCityHallManager::GetGuardVillage() {
    NotBuilt("cltCityHallManager::GetGuardVillage");
    return 0;
}

bool cltCityHallManager::HasEventStatue(SI32 village, SI32 kind) {
    (void)village;
    (void)kind;
    NotBuilt("cltCityHallManager::HasEventStatue");
    return false;
}

bool cltCityHallManager::GetRankNameText(SI32 postKind, char* buffer, SI32 size) {
    (void)postKind;
    (void)buffer;
    (void)size;
    NotBuilt("cltCityHallManager::GetRankNameText");
    return false;
}

bool cltCityHallManager::GetMarkSpr(SI32 mark, CSprFile** image, SI32* frame) {
    if (!pclVillageMark) return false;
    // Local results keep the caller's variables unchanged unless the lookup succeeds. Both outputs
    // are optional, and a lookup that succeeds without an image still counts as a failure.
    CSprFile* spr = nullptr;
    SI32 f = 0;
    if (!pclVillageMark->GetMarkSpr(mark, &spr, &f) || !spr) return false;
    if (image) *image = spr;
    if (frame) *frame = f;
    return true;
}
