// The monster entries of the maps: not built yet.
#include "NLib/NotBuilt.h"
#include "common/map/cltMapManager.h"

void cltMapManager::GetMapMonsters(SI32 mapIndex, SI32 (&kinds)[25], SI32 (&counts)[25]) const {
    (void)mapIndex;
    (void)kinds;
    (void)counts;
    NotBuilt("cltMapManager::GetMapMonsters");
}
