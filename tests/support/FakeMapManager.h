#pragma once
// The map manager with the maps' monster entries a test gives (none otherwise: the manager's own
// not-built answer).
#include <functional>

#include "common/map/cltMapManager.h"

namespace testsupport {

class FakeMapManager : public cltMapManager {
public:
    using cltMapManager::cltMapManager;
    std::function<void(SI32 mapIndex, SI32 (&kinds)[25], SI32 (&counts)[25])> mapMonsters;

    void GetMapMonsters(SI32 mapIndex, SI32 (&kinds)[25], SI32 (&counts)[25]) const override {
        if (mapMonsters) mapMonsters(mapIndex, kinds, counts);
        else cltMapManager::GetMapMonsters(mapIndex, kinds, counts);
    }
};

}  // namespace testsupport
