#pragma once
// The structures a village has built: ten sites, each with the unique of the structure kind standing
// there, and one flag per structure rank type telling whether the village has one. The site positions
// on a village map are fixed.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_VILLAGE_STR_SITE = 10;
constexpr SI32 MAX_VILLAGE_STR_RANKTYPE = 20;

class cltVillageStrSlots {
public:
    void Init();
    cltVillageStrSlots& Clear();

    // Copies the sites of another set, then rebuilds every flag from them.
    void Set(const cltVillageStrSlots& other);
    // The unique on a site 0..9; 0 for an empty site or another number.
    SI32 GetStr(SI32 site) const;
    bool IsUsed(SI32 site) const { return GetStr(site) != 0; }
    bool Has(SI32 unique) const { return FindSlot(unique) >= 0; }
    // The first site holding the unique, -1 when none.
    SI32 FindSlot(SI32 unique) const;
    // The position of the site holding the unique; false (x and y untouched) when no site does.
    bool GetSitePos(SI32 unique, SI32& x, SI32& y) const;
    // Refused for a site outside 0..9, a site already built on, or a unique already on a site.
    bool Add(SI32 unique, SI32 site);
    // False for an empty site; clears the flag of the rank type of its unique.
    bool Remove(SI32 site);
    // Whether the village has a structure of the rank type (0..19).
    bool HasRankType(SI32 rankType) const;

    // The site positions on a village map, in tiles.
    static bool GetSitePosition(SI32 site, SI32& x, SI32& y);

    SI16 siStr[MAX_VILLAGE_STR_SITE] = {};
    SI32 siRankTypeFlag[MAX_VILLAGE_STR_RANKTYPE] = {};

private:
    static SI32 RankTypeOf(SI32 unique);
};
static_assert(sizeof(cltVillageStrSlots) == 100);
static_assert(offsetof(cltVillageStrSlots, siRankTypeFlag) == 20);
static_assert(std::is_trivially_copyable_v<cltVillageStrSlots>);
