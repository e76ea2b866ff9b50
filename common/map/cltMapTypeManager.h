#pragma once
// Map types: one map file each with the facts of its layout (folder and file stem under map\, the
// arrival tile, the entrance object's tile, the ten village-structure sites of a village layout, and
// what a village pays and needs to adopt it). Uniques 1..199.
#include "NLib/NDataTypes.h"

constexpr SI32 MAX_MAPTYPE_NUMBER = 200;

enum : SI32 {
    MAPTYPE_ATB_VILLAGE_SPRING = 1,
    MAPTYPE_ATB_VILLAGE_SUMMER = 2,
    MAPTYPE_ATB_VILLAGE_AUTUMN = 4,
    MAPTYPE_ATB_VILLAGE_WINTER = 8,
    MAPTYPE_ATB_HUNT = 32,
};

constexpr SI32 MAX_STRUCTURE_SLOT = 10;
constexpr SI32 STRUCTURE_SLOT_SIZE = 8;  // a slot covers 8 by 8 tiles from its top-left tile
struct sStructureSlotPos {
    SI32 siX;
    SI32 siY;
};

struct sMapTypeInfo {
    SI32 siUnique = 0;
    char szName[64] = {};
    SI32 siStartX = 0;
    SI32 siStartY = 0;
    SI32 siGateX = 0;
    SI32 siGateY = 0;
    sStructureSlotPos sStructSite[MAX_STRUCTURE_SLOT] = {};  // top-left tiles; a site covers 8 by 8 tiles
    SI32 siVillageKind = 0;  // 1..3 for layouts a village may choose
    SI32 bHunt = 0;
    SI32 siNeedLevel = 0;
    SI64 siPrice = 0;
    SI32 siSeason = 0;  // 0 none or summer, 1 spring, 2 autumn, 3 winter
};

// The values SetInfo stores.
struct sMapTypeValues {
    const char* pszName = nullptr;  // null leaves the name
    SI32 siStartX = 0, siStartY = 0, siGateX = 0, siGateY = 0;
    const sStructureSlotPos* pSites = nullptr;  // null zeroes the ten sites
    SI32 siSeason = 0;
    SI32 siVillageKind = 0;
    SI32 siNeedLevel = 0;
    SI64 siPrice = 0;
    SI32 bHunt = 0;
};

class cltMapTypeManager {
public:
    // Loads Data/MapTypeInfo.txt, then applies the built-in values for the edition.
    cltMapTypeManager();
    ~cltMapTypeManager();
    cltMapTypeManager(const cltMapTypeManager&) = delete;
    cltMapTypeManager& operator=(const cltMapTypeManager&) = delete;

    // The folder and file stem of a type 1..199; null outside or for a type that does not exist.
    const char* GetName(SI32 unique) const;
    // Null outside 1..199 or for a type that does not exist.
    const sMapTypeInfo* GetInfo(SI32 unique) const;

    static void SetInfo(sMapTypeInfo& info, SI32 unique, const sMapTypeValues& values);
    // False unless the unique is 1..199 and the entry is empty.
    bool AddMapType(SI32 unique, const sMapTypeValues& values);
    // False unless the type exists.
    bool UpdateMapType(SI32 unique, const sMapTypeValues& values);
    // Data/MapTypeInfo_Village.txt over the existing types (nothing in the game calls it).
    void LoadVillageTypes();

private:
    void LoadTypes();
    void ApplyBuiltIns();

    sMapTypeInfo* m_type[MAX_MAPTYPE_NUMBER] = {};
};
