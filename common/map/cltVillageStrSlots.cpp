/*
 * Records which structure kind stands on each of a village's building sites and keeps a flag per
 * rank type beside it, so HasRankType needs no search. Add, Remove and Set change sites and flags
 * together; writing siStr directly would leave the flags stale. The rank type comes from the main
 * object's cltStrKindSet at the moment of the change, so that set has to be ready before sites are
 * filled.
 */
#include "common/map/cltVillageStrSlots.h"

#include <cstring>

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "common/map/cltStrKindSet.h"

namespace {

// Indexed by site number as {x, y}: site 3 lies at (24, 40).
constexpr SI32 kSitePos[MAX_VILLAGE_STR_SITE][2] = {{9, 42}, {36, 52}, {46, 52}, {24, 40}, {6, 26},
                                                      {34, 40}, {46, 26}, {49, 42}, {22, 52}, {9, 52}};

bool IsSite(SI32 site) { return site >= 0 && site < MAX_VILLAGE_STR_SITE; }
bool IsRankType(SI32 rankType) { return rankType >= 0 && rankType < MAX_VILLAGE_STR_RANKTYPE; }

}  // namespace

SI32 cltVillageStrSlots::RankTypeOf(SI32 unique) {
    const cltStrKindSet* kinds = pclClient ? MainManager<cltStrKindSet>() : nullptr;
    return kinds ? kinds->FindRankType(unique) : 0;
}

void cltVillageStrSlots::Init() {
    std::memset(siStr, 0, sizeof siStr);
    std::memset(siRankTypeFlag, 0, sizeof siRankTypeFlag);
}

cltVillageStrSlots& cltVillageStrSlots::Clear() {
    Init();
    return *this;
}

void cltVillageStrSlots::Set(const cltVillageStrSlots& other) {
    std::memcpy(siStr, other.siStr, sizeof siStr);
    // The other set's flags are not copied but worked out anew from the sites, so flags left from
    // the old contents cannot survive.
    std::memset(siRankTypeFlag, 0, sizeof siRankTypeFlag);
    for (SI32 site = 0; site < MAX_VILLAGE_STR_SITE; ++site) {
        if (!siStr[site]) continue;
        const SI32 type = RankTypeOf(siStr[site]);
        if (IsRankType(type)) siRankTypeFlag[type] = 1;
    }
}

SI32 cltVillageStrSlots::GetStr(SI32 site) const { return IsSite(site) ? siStr[site] : 0; }

// Empty sites hold 0, so searching for 0 returns the first empty site. Callers that mean a
// structure must rule out 0 first, as Add and GetSitePos do.
SI32 cltVillageStrSlots::FindSlot(SI32 unique) const {
    for (SI32 site = 0; site < MAX_VILLAGE_STR_SITE; ++site)
        if (siStr[site] == unique) return site;
    return -1;
}

bool cltVillageStrSlots::GetSitePosition(SI32 site, SI32& x, SI32& y) {
    if (!IsSite(site)) return false;
    x = kSitePos[site][0];
    y = kSitePos[site][1];
    return true;
}

bool cltVillageStrSlots::GetSitePos(SI32 unique, SI32& x, SI32& y) const {
    if (unique == 0) return false;
    // When no site holds the unique, FindSlot gives -1, which GetSitePosition refuses before
    // writing x or y.
    return GetSitePosition(FindSlot(unique), x, y);
}

bool cltVillageStrSlots::Add(SI32 unique, SI32 site) {
    // The site number is checked first because the next test uses it as an index.
    if (!IsSite(site) || siStr[site] != 0 || unique == 0 || Has(unique)) return false;
    siStr[site] = static_cast<SI16>(unique);
    const SI32 type = RankTypeOf(unique);
    if (IsRankType(type)) siRankTypeFlag[type] = 1;
    return true;
}

bool cltVillageStrSlots::Remove(SI32 site) {
    if (!IsSite(site) || siStr[site] == 0) return false;
    // The type has to be looked up before the site is zeroed, since the unique is read from there.
    const SI32 type = RankTypeOf(siStr[site]);
    if (IsRankType(type)) siRankTypeFlag[type] = 0;
    siStr[site] = 0;
    return true;
}

bool cltVillageStrSlots::HasRankType(SI32 rankType) const {
    return IsRankType(rankType) && siRankTypeFlag[rankType] != 0;
}
