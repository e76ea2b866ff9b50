#pragma once
// The village structure kinds: for each kind its name, building cost, whether it can be built, and
// the field objects that draw its building on a village map relative to its site. Built in code for
// the main object's service area.
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_STRKIND_NUMBER = 20;
constexpr SI32 MAX_STRKIND_PLACEMENT = 15;

enum : SI32 {
    RANKTYPE_CITYHALL = 1,
    RANKTYPE_BANK = 2,
    RANKTYPE_STOCK = 3,
    RANKTYPE_MARKET = 4,
    RANKTYPE_HOUSE = 5,
    RANKTYPE_HUNT = 6,
    RANKTYPE_POSTOFFICE = 7,
    RANKTYPE_HORSEMARKET = 9,
    RANKTYPE_REALESTATEMARKET = 10,
    RANKTYPE_SUMMONMARKET = 11,
    RANKTYPE_LAND = 13,
    RANKTYPE_FEAST = 14,
    RANKTYPE_SUMMONHEROMARKET = 15,
    RANKTYPE_MINE = 16,
    RANKTYPE_GUILD = 17,
    RANKTYPE_NEWMARKET = 18,
};

// One object of a building: tiles from the site's position, the field-object set, and 1 on the entry
// whose object stands for the structure.
struct sStrPlacement {
    SI32 siDx;
    SI32 siDy;
    SI32 siSetUnique;
    UI8 uiFlag;
};

struct cltStrPlacementList {
    SI32 siCount = 0;
    sStrPlacement clEntry[MAX_STRKIND_PLACEMENT] = {};

    // A 16th entry does nothing.
    void Add(SI32 dx, SI32 dy, SI32 setUnique, UI8 flag);
    bool HasFlaggedAt(SI32 dx, SI32 dy) const;
};

class cltStrKindInfo {
public:
    SI32 siUnique = 0;
    SI32 siRankType = 0;
    SI32 siValue = 0;
    SI64 siCost = 0;
    SI32 siBuildable = 0;
    SI32 siExtra = 0;
    char szName[20] = {};
    cltStrPlacementList clFirst;   // used normally
    cltStrPlacementList clSecond;  // used while the village's display flag is on

    // The second list when the flag is on and it is not empty, else the first.
    const cltStrPlacementList& ListFor(bool displayFlag) const {
        return displayFlag && clSecond.siCount > 0 ? clSecond : clFirst;
    }
};

class cltStrKindSet {
public:
    cltStrKindSet() = default;
    ~cltStrKindSet();
    cltStrKindSet(const cltStrKindSet&) = delete;
    cltStrKindSet& operator=(const cltStrKindSet&) = delete;

    // The kinds for the main object's service area and switches (a second call starts over).
    void Build();

    // Table slot 0..19 of the kind with that unique, -1 when none.
    SI32 FindIndex(SI32 unique) const;
    // Null for an empty slot or a slot outside 0..19.
    const cltStrKindInfo* GetInfo(SI32 slot) const;
    const cltStrKindInfo* FindInfo(SI32 unique) const { return GetInfo(FindIndex(unique)); }
    // The kind of that unique has, in either list, a flagged entry at (dx, dy).
    bool IsMainTile(SI32 unique, SI32 dx, SI32 dy) const;
    // The rank type of the first kind of that name, 0 when none.
    SI32 FindRankTypeByName(const char* name) const;
    // The rank type of the kind with that unique, 0 when none.
    SI32 FindRankType(SI32 unique) const;
    SI32 FindUniqueByRankType(SI32 rankType) const;
    SI32 FindIndexByRankType(SI32 rankType) const;
    // Copies the name (cut to the buffer) when a kind has the rank type and size is not negative.
    bool GetNameByRankType(SI32 rankType, char* buffer, SI32 size) const;

private:
    void Clear();
    cltStrKindInfo* m_kind[MAX_STRKIND_NUMBER] = {};
};
