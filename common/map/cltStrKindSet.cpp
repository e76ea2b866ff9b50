/*
 * Builds the table of village structure kinds from two constant tables, one with a row per kind
 * and one with the building objects per kind and edition. Build picks the edition group, allocates
 * the entries, reads the switches and copies the names, so a later change of area or switch shows
 * only after another Build. The lookups search the slots by unique, rank type or name and give
 * their "none" answer before the first Build. The set owns its entries, and pointers from GetInfo
 * end with the next Build or the set itself.
 */
#include "common/map/cltStrKindSet.h"

#include <cstdio>
#include <cstring>

#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"

namespace {

// The placement groups of the editions.
enum : SI32 { GROUP_CHINA = 0, GROUP_JAPAN = 1, GROUP_OTHER = 2 };

// The constant part of a kind; siNameText is a text number that Build turns into the name.
struct sKindRow {
    SI32 siUnique;
    SI32 siRankType;
    SI32 siNameText;
    SI32 siValue;
    SI64 siCost;
};

constexpr sKindRow kKinds[] = {
    {1, RANKTYPE_CITYHALL, 2830, 100, 50000000},
    {10, RANKTYPE_BANK, 1437, 100, 100000000},
    {20, RANKTYPE_STOCK, 1469, 70, 100000000},
    {40, RANKTYPE_MARKET, 1664, 80, 200000000},
    {50, RANKTYPE_HOUSE, 370, 100, 20000000},
    {60, RANKTYPE_HUNT, 1704, 80, 200000000},
    {70, RANKTYPE_POSTOFFICE, 1711, 80, 100000000},
    {90, RANKTYPE_HORSEMARKET, 1757, 40, 300000000},
    {100, RANKTYPE_REALESTATEMARKET, 1775, 50, 100000000},
    {110, RANKTYPE_SUMMONMARKET, 1847, 30, 500000000},
    {130, RANKTYPE_LAND, 1826, 100, 100000000},
    {140, RANKTYPE_FEAST, 1836, 50, 200000000},
    {150, RANKTYPE_SUMMONHEROMARKET, 2831, 20, 30000000},
    {160, RANKTYPE_MINE, 2832, 100, 100000000},
    {170, RANKTYPE_GUILD, 5360, 100, 300000000},
    {180, RANKTYPE_NEWMARKET, 9832, 1, 500000000},
};
// The table slot of each kind: the rank type, except that slots 3, 8, 12 and 19 stay empty.
constexpr SI32 kSlots[] = {0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18};
// Build walks both tables with one index, so they must stay equally long and in the same order.
// The slot is not always the rank type: the bank has rank type 2 and slot 1, while the market has
// 4 and 4.
static_assert(sizeof kSlots / sizeof kSlots[0] == sizeof kKinds / sizeof kKinds[0]);

// The buildings: for each kind, group and list (1 first, 2 second) its objects in order. Group -1
// serves every edition.
struct sPlacementRow {
    SI32 siUnique;
    SI32 siGroup;
    SI32 siList;
    SI32 siDx;
    SI32 siDy;
    SI32 siSet;
    // Nonzero marks the main tile that HasFlaggedAt looks for; a list has one such row per
    // edition, its first.
    UI8 uiFlag;
};

// Add drops what exceeds MAX_STRKIND_PLACEMENT without a message, so a list must stay within 15
// rows per edition; the longest, the Japanese city hall, has 8.
constexpr sPlacementRow kPlacements[] = {
    // city hall
    {1, GROUP_CHINA, 1, 5, 6, 7251, 1},
    {1, GROUP_JAPAN, 1, 2, 7, 7201, 1},
    {1, GROUP_JAPAN, 1, 7, 6, 7202, 0},
    {1, GROUP_JAPAN, 1, 7, 2, 7202, 0},
    {1, GROUP_JAPAN, 1, 6, 4, 7203, 0},
    {1, GROUP_JAPAN, 1, 4, 6, 7204, 0},
    {1, GROUP_JAPAN, 1, 6, 6, 7204, 0},
    {1, GROUP_JAPAN, 1, 4, 1, 7204, 0},
    {1, GROUP_JAPAN, 1, 6, 1, 7204, 0},
    {1, GROUP_OTHER, 1, 5, 6, 7285, 1},
    {1, GROUP_OTHER, 1, 7, 1, 7286, 0},
    {1, GROUP_OTHER, 1, 7, 7, 7286, 0},
    {1, GROUP_OTHER, 1, 7, 3, 7287, 0},
    {1, GROUP_OTHER, 1, 7, 5, 7287, 0},
    {1, GROUP_OTHER, 1, 0, 2, 7288, 0},
    // summon market
    {110, -1, 1, 2, 4, 7145, 1},
    {110, -1, 1, 5, 1, 7146, 0},
    {110, -1, 1, 3, 7, 7147, 0},
    {110, -1, 1, 6, 7, 7148, 0},
    {110, -1, 1, 3, 0, 7149, 0},
    // new market
    {180, GROUP_CHINA, 1, 5, 5, 9342, 1},
    {180, GROUP_JAPAN, 1, 4, 4, 9340, 1},
    {180, GROUP_OTHER, 1, 6, 6, 9341, 1},
    // The other kinds stand on one building object each, at the same place in every edition; the
    // post office, the real-estate market and the summon-hero market have a second building.
    {10, GROUP_CHINA, 1, 5, 5, 7252, 1},
    {10, GROUP_JAPAN, 1, 5, 5, 7205, 1},
    {10, GROUP_OTHER, 1, 5, 5, 7289, 1},
    {20, GROUP_CHINA, 1, 5, 5, 7253, 1},
    {20, GROUP_JAPAN, 1, 5, 5, 7206, 1},
    {20, GROUP_OTHER, 1, 5, 5, 7290, 1},
    {40, GROUP_CHINA, 1, 5, 5, 7254, 1},
    {40, GROUP_JAPAN, 1, 5, 5, 7207, 1},
    {40, GROUP_OTHER, 1, 5, 5, 7291, 1},
    {50, GROUP_CHINA, 1, 5, 5, 7255, 1},
    {50, GROUP_JAPAN, 1, 5, 5, 7208, 1},
    {50, GROUP_OTHER, 1, 5, 5, 7292, 1},
    {60, GROUP_CHINA, 1, 5, 5, 7256, 1},
    {60, GROUP_JAPAN, 1, 5, 5, 7209, 1},
    {60, GROUP_OTHER, 1, 5, 5, 7293, 1},
    {70, GROUP_CHINA, 1, 5, 5, 7257, 1},
    {70, GROUP_JAPAN, 1, 5, 5, 7210, 1},
    {70, GROUP_OTHER, 1, 5, 5, 7294, 1},
    {70, -1, 2, 5, 5, 7295, 1},
    {90, GROUP_CHINA, 1, 5, 5, 7258, 1},
    {90, GROUP_JAPAN, 1, 5, 5, 7211, 1},
    {90, GROUP_OTHER, 1, 5, 5, 7296, 1},
    {100, GROUP_CHINA, 1, 5, 5, 7259, 1},
    {100, GROUP_JAPAN, 1, 5, 5, 7212, 1},
    {100, GROUP_OTHER, 1, 5, 5, 7297, 1},
    {100, -1, 2, 5, 5, 7298, 1},
    {130, GROUP_CHINA, 1, 5, 5, 7260, 1},
    {130, GROUP_JAPAN, 1, 5, 5, 7213, 1},
    {130, GROUP_OTHER, 1, 5, 5, 7299, 1},
    {140, GROUP_CHINA, 1, 5, 5, 7261, 1},
    {140, GROUP_JAPAN, 1, 5, 5, 7214, 1},
    {140, GROUP_OTHER, 1, 5, 5, 7300, 1},
    {150, GROUP_CHINA, 1, 5, 5, 7262, 1},
    {150, GROUP_JAPAN, 1, 5, 5, 7215, 1},
    {150, GROUP_OTHER, 1, 5, 5, 7301, 1},
    {150, -1, 2, 5, 5, 7302, 1},
    {160, GROUP_CHINA, 1, 5, 5, 7263, 1},
    {160, GROUP_JAPAN, 1, 5, 5, 7216, 1},
    {160, GROUP_OTHER, 1, 5, 5, 7303, 1},
    {170, GROUP_CHINA, 1, 5, 5, 7264, 1},
    {170, GROUP_JAPAN, 1, 5, 5, 7217, 1},
    {170, GROUP_OTHER, 1, 5, 5, 7304, 1},
};

// Without a main object the group is GROUP_OTHER, so Build still gives every kind a building.
SI32 GroupOf() {
    if (!pclClient) return GROUP_OTHER;
    if (pclClient->IsWhereServiceArea(ConstServiceArea_China | ConstServiceArea_Taiwan | ConstServiceArea_QZTChina))
        return GROUP_CHINA;
    if (pclClient->IsWhereServiceArea(ConstServiceArea_Japan)) return GROUP_JAPAN;
    return GROUP_OTHER;
}

}  // namespace

void cltStrPlacementList::Add(SI32 dx, SI32 dy, SI32 setUnique, UI8 flag) {
    // siCount is a public field, so both ends are checked before it serves as an index.
    if (siCount < 0 || siCount >= MAX_STRKIND_PLACEMENT) return;
    clEntry[siCount++] = {dx, dy, setUnique, flag};
}

// An object without the flag does not count: for the Japanese city hall (2, 7) answers true and
// (7, 6) false, though both tiles carry an object.
bool cltStrPlacementList::HasFlaggedAt(SI32 dx, SI32 dy) const {
    for (SI32 i = 0; i < siCount && i < MAX_STRKIND_PLACEMENT; ++i)
        if (clEntry[i].uiFlag && clEntry[i].siDx == dx && clEntry[i].siDy == dy) return true;
    return false;
}

cltStrKindSet::~cltStrKindSet() { Clear(); }

// The slots go back to null, so the call can be repeated and lookups skip them.
void cltStrKindSet::Clear() {
    for (auto& k : m_kind) {
        delete k;
        k = nullptr;
    }
}

void cltStrKindSet::Build() {
    // Entries of an earlier Build are deleted first, because the store at the end of the loop
    // overwrites slots without freeing them.
    Clear();
    const SI32 group = GroupOf();
    for (size_t i = 0; i < sizeof kKinds / sizeof kKinds[0]; ++i) {
        const sKindRow& row = kKinds[i];
        auto* k = new cltStrKindInfo();
        k->siUnique = row.siUnique;
        k->siRankType = row.siRankType;
        k->siValue = row.siValue;
        k->siCost = row.siCost;
        // City hall, house and summon-hero market can never be built. The bank can be built while
        // its switch is off, the summon market while its switch is on. Kinds that cannot be built
        // still get their cost, value and placements.
        switch (row.siUnique) {
            case 1:
            case 50:
            case 150: k->siBuildable = 0; break;
            case 10: k->siBuildable = Switch(Switch_BasicStructureSet) ? 0 : 1; break;
            case 110: k->siBuildable = Switch(Switch_Summon_Market) ? 1 : 0; break;
            default: k->siBuildable = 1; break;
        }
        k->siExtra = row.siUnique == 180 ? 3000 : 0;
        // The name is cut to 19 bytes plus the terminator, and FindRankTypeByName compares with
        // this cut form.
        std::snprintf(k->szName, sizeof k->szName, "%s", GetTxtFromMgr(row.siNameText));
        for (const sPlacementRow& p : kPlacements) {
            // A row passes when it is for this kind and for the current group or all groups. In
            // the Japanese edition unique 100 gets set 7212 in the first list and 7298 in the
            // second.
            if (p.siUnique != row.siUnique || (p.siGroup != -1 && p.siGroup != group)) continue;
            (p.siList == 1 ? k->clFirst : k->clSecond).Add(p.siDx, p.siDy, p.siSet, p.uiFlag);
        }
        // The slots in kSlots must be distinct and below MAX_STRKIND_NUMBER, or an entry would be
        // lost or land outside the table.
        m_kind[kSlots[i]] = k;
    }
}

SI32 cltStrKindSet::FindIndex(SI32 unique) const {
    for (SI32 i = 0; i < MAX_STRKIND_NUMBER; ++i)
        if (m_kind[i] && m_kind[i]->siUnique == unique) return i;
    return -1;
}

// The -1 of a failed search falls outside the range and gives null, so callers can pass a search
// result straight in.
const cltStrKindInfo* cltStrKindSet::GetInfo(SI32 slot) const {
    return slot >= 0 && slot < MAX_STRKIND_NUMBER ? m_kind[slot] : nullptr;
}

// Both lists are tested whatever the village's display flag is, so a tile that is main in only one
// of them still answers true.
bool cltStrKindSet::IsMainTile(SI32 unique, SI32 dx, SI32 dy) const {
    const cltStrKindInfo* k = FindInfo(unique);
    return k && (k->clFirst.HasFlaggedAt(dx, dy) || k->clSecond.HasFlaggedAt(dx, dy));
}

// The comparison is exact, byte for byte, and the lowest slot wins when names are equal. 0 can
// mean "none" because the rank types start at 1.
SI32 cltStrKindSet::FindRankTypeByName(const char* name) const {
    if (!name) return 0;
    for (const cltStrKindInfo* k : m_kind)
        if (k && std::strcmp(k->szName, name) == 0) return k->siRankType;
    return 0;
}

SI32 cltStrKindSet::FindRankType(SI32 unique) const {
    const cltStrKindInfo* k = FindInfo(unique);
    return k ? k->siRankType : 0;
}

// The reverse of FindRankType: rank type 4 gives unique 40, and an unknown rank type gives 0.
SI32 cltStrKindSet::FindUniqueByRankType(SI32 rankType) const {
    const cltStrKindInfo* k = GetInfo(FindIndexByRankType(rankType));
    return k ? k->siUnique : 0;
}

// The rank type must be searched for, not used as a slot: rank type 2 is the bank in slot 1, while
// slot 2 holds the stock kind with rank type 3.
SI32 cltStrKindSet::FindIndexByRankType(SI32 rankType) const {
    for (SI32 i = 0; i < MAX_STRKIND_NUMBER; ++i)
        if (m_kind[i] && m_kind[i]->siRankType == rankType) return i;
    return -1;
}

bool cltStrKindSet::GetNameByRankType(SI32 rankType, char* buffer, SI32 size) const {
    const cltStrKindInfo* k = GetInfo(FindIndexByRankType(rankType));
    if (!k || !buffer || size < 0) return false;
    // With size 0 the call succeeds but writes nothing, not even a terminator.
    if (size > 0) std::snprintf(buffer, static_cast<size_t>(size), "%s", k->szName);
    return true;
}
