/*
 * Fills the one shared set of map and village answers with functions that ask the managers of a
 * given main object. Each function keeps only the pointer to that object and finds the manager
 * when called, so managers may come later than the installation. The main object must outlive the
 * answers or release them first.
 */
#include "client/ClientMapServices.h"

#include "NLib/Managers.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/map/cltVillageManager.h"

namespace {
const cltCommonLogic* g_pclInstalledFor = nullptr;  // the main object the answers point at
}  // namespace

cltClientMapServices& ClientMapServices() {
    // Made at the first call and kept until the program ends, so the reference stays valid even
    // after a release.
    static cltClientMapServices services;
    return services;
}

void InstallClientMapServices(cltCommonLogic* main) {
    // A null main object leaves the answers installed earlier in place.
    if (!main) return;
    g_pclInstalledFor = main;
    cltClientMapServices& s = ClientMapServices();
    // a village map is one whose map belongs to a village
    s.IsVillageMap = [main] {
        const cltMapManager* maps = MainManager<cltMapManager>(main);
        return maps && maps->GetVillageUnique(maps->GetCurrentMapIndex()) > 0;
    };
    s.GetMapName = [main](SI32 mapIndex) -> const char* {
        const char* name = MainManager<cltMapManager>(main) ? MainManager<cltMapManager>(main)->GetMapName(mapIndex) : nullptr;
        // An empty name becomes null, as the header promises.
        return name && *name ? name : nullptr;
    };
    s.GetMapMusicFile = [main](SI32 mapIndex) -> const char* {
        const sMapInfo* info = MainManager<cltMapManager>(main) ? MainManager<cltMapManager>(main)->GetMapInfo(mapIndex) : nullptr;
        return info ? info->szMusicFile : nullptr;
    };
    s.GetMapFileName = [main](SI32 mapIndex) -> const char* {
        const cltMapManager* maps = MainManager<cltMapManager>(main);
        return maps ? maps->GetMapTypeManager()->GetName(maps->GetMapTypeUnique(mapIndex)) : nullptr;
    };
    s.FindNearVillage = [main](SI32 x, SI32 y) {
        return MainManager<cltVillageManager>(main) ? MainManager<cltVillageManager>(main)->FindNearVillage(x, y) : 0;
    };
    s.GetVillageName = [main](SI32 village) -> const char* {
        return MainManager<cltVillageManager>(main) ? MainManager<cltVillageManager>(main)->GetName(village) : nullptr;
    };
    s.GetVillagePosition = [main](SI32 village, SI32& x, SI32& y) {
        const cltVillageInfo* v = MainManager<cltVillageManager>(main) ? MainManager<cltVillageManager>(main)->GetVillage(village) : nullptr;
        // x and y stay untouched when the village is not found.
        if (!v) return false;
        x = v->siPosX;
        y = v->siPosY;
        return true;
    };
}

void ReleaseClientMapServices(const cltCommonLogic* main) {
    // Only the object that installed last may clear the set.
    if (!main || main != g_pclInstalledFor) return;
    g_pclInstalledFor = nullptr;
    // An empty set replaces all answers at once; the struct's wrappers then give false, null or 0.
    ClientMapServices() = cltClientMapServices{};
}
