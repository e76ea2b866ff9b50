#pragma once
// The villages as the map and the characters see them: per village unique 1..99 its record, null
// when the village does not exist. This least form is filled by its owner (the game systems' village
// table, which has not been built) or by tests: villages, their names and their war targets are set
// from outside.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/map/cltVillageStrSlots.h"

constexpr SI32 MAX_VILLAGE_NUMBER = 100;  // uniques 1..99

class cltVillageInfo {
public:
    SI32 siVillageUnique = 0;
    SI32 siPosX = 0;  // on the world map (map 0)
    SI32 siPosY = 0;
    SI32 siDisplayFlag = 0;  // the villages listed by the message of type 1170
    SI32 siNoticeFlag = 0;   // set by the messages of types 127 and 128
    cltVillageStrSlots clStrSlots;
    // The name plate's drawing, until the village system draws it: the last point and a count.
    void DrawNamePlate(SI32 x, SI32 y) {
        siNamePlateX = x;
        siNamePlateY = y;
        ++siNamePlateDraws;
    }
    SI32 siNamePlateX = 0;
    SI32 siNamePlateY = 0;
    SI32 siNamePlateDraws = 0;
    char szName[32] = {};
    SI32 siWarTarget = 0;  // the village this one is at war with, 0 none (not a mere declaration)
    SI32 siMarkNumber = 0;  // the village's mark (cltVillageMark), 0 none
};

class cltVillageManager {
public:
    // Null for a unique outside 1..99 or a village that does not exist.
    cltVillageInfo* GetVillage(SI32 unique) const;
    // Makes (or replaces) the village's record; null outside 1..99.
    cltVillageInfo* SetVillage(SI32 unique, const char* name, SI32 x, SI32 y);
    void RemoveVillage(SI32 unique);

    // The name, null when the village does not exist or has none.
    const char* GetName(SI32 unique) const;
    // The village nearest to a world-map position by the larger of the two axis distances (below
    // 10,000), the lower unique on a tie; 0 when none.
    SI32 FindNearVillage(SI32 x, SI32 y) const;
    // Both 1..99: true when either village's war target is the other.
    bool IsWarBetween(SI32 a, SI32 b) const;
    // The village is at war while the village-war time runs.
    bool IsAtWar(SI32 unique) const;
    void SetWarTime(bool running) { m_bWarTime = running; }

private:
    std::unique_ptr<cltVillageInfo> m_village[MAX_VILLAGE_NUMBER];
    bool m_bWarTime = false;
};
