/*
 * Holds the map type records in an array indexed by their unique, which this manager allocates and
 * frees. Construction runs in a fixed order: the table creates records with a unique and a name,
 * then the built-in values are written over those that exist. LoadVillageTypes is a separate pass
 * for the caller to start, and it also changes only existing records. Both later passes go through
 * UpdateMapType, so a type missing from the first table is skipped rather than created.
 */
#include "common/map/cltMapTypeManager.h"

#include <cstdio>
#include <cstring>

#include "NLib/AtbNameTable.h"
#include "NLib/Managers.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/cltNameValueTable.h"

namespace {

// Guards every index into m_type: 0 means no type, and MAX_MAPTYPE_NUMBER itself is already
// outside.
bool IsType(SI32 unique) { return unique >= 1 && unique < MAX_MAPTYPE_NUMBER; }

// With no main object the plain text file is read; the container form needs a main object that
// answers for 255.
bool LoadTable(TextTableReader& table, const char* file) {
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    return container ? table.LoadNCRFile(file) : table.LoadFile(file);
}

// Without a main object or its name table the name is dropped silently, while the type record
// itself stays.
void RegisterName(const char* name, SI32 unique) {
    if (pclClient && MainManager<cltNameValueTable>()) MainManager<cltNameValueTable>()->Add(name, unique);
}

}  // namespace

cltMapTypeManager::cltMapTypeManager() {
    LoadTypes();
    ApplyBuiltIns();
}

cltMapTypeManager::~cltMapTypeManager() {
    for (auto& t : m_type) {
        delete t;
        t = nullptr;
    }
}

// Null covers both a unique out of range and a slot that was never filled, so callers need one
// test.
const sMapTypeInfo* cltMapTypeManager::GetInfo(SI32 unique) const { return IsType(unique) ? m_type[unique] : nullptr; }

const char* cltMapTypeManager::GetName(SI32 unique) const {
    const sMapTypeInfo* t = GetInfo(unique);
    return t ? t->szName : nullptr;
}

// Overwrites the whole record except the name, which a null pszName leaves as it was. Null pSites
// clears all ten sites to 0,0 instead of keeping the old ones. The sites are copied, so the
// caller's array may be a local one.
void cltMapTypeManager::SetInfo(sMapTypeInfo& info, SI32 unique, const sMapTypeValues& v) {
    info.siUnique = unique;
    if (v.pszName) std::snprintf(info.szName, sizeof info.szName, "%s", v.pszName);
    info.siStartX = v.siStartX;
    info.siStartY = v.siStartY;
    info.siGateX = v.siGateX;
    info.siGateY = v.siGateY;
    for (SI32 i = 0; i < 10; ++i) info.sStructSite[i] = v.pSites ? v.pSites[i] : sStructureSlotPos{0, 0};
    info.siSeason = v.siSeason;
    info.siVillageKind = v.siVillageKind;
    info.siNeedLevel = v.siNeedLevel;
    info.siPrice = v.siPrice;
    info.bHunt = v.bHunt;
}

// Refuses a taken slot, so an existing record is neither leaked nor replaced; UpdateMapType is the
// counterpart that demands one.
bool cltMapTypeManager::AddMapType(SI32 unique, const sMapTypeValues& values) {
    if (!IsType(unique) || m_type[unique]) return false;
    m_type[unique] = new sMapTypeInfo();
    SetInfo(*m_type[unique], unique, values);
    return true;
}

bool cltMapTypeManager::UpdateMapType(SI32 unique, const sMapTypeValues& values) {
    if (!IsType(unique) || !m_type[unique]) return false;
    SetInfo(*m_type[unique], unique, values);
    return true;
}

void cltMapTypeManager::LoadTypes() {
    TextTableReader table;
    if (!LoadTable(table, "Data/MapTypeInfo.txt")) return;
    SI32 unique = 0;
    char constName[64] = {}, name[64] = {};
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &unique, 4},
                                       {TEXTTABLE_TEXT, constName, sizeof constName},
                                       {TEXTTABLE_TEXT, name, sizeof name},
                                       {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    while (table.ReadRow()) {
        // The first row with unique 0 or an empty constant name ends the table; rows after it are
        // not read.
        if (unique == 0 || constName[0] == 0) break;
        // For a repeated unique the first row wins, and the later row's constant name is not
        // registered either.
        if (!IsType(unique) || m_type[unique]) continue;
        m_type[unique] = new sMapTypeInfo();
        m_type[unique]->siUnique = unique;
        std::snprintf(m_type[unique]->szName, sizeof m_type[unique]->szName, "%s", name);
        RegisterName(constName, unique);
    }
}

void cltMapTypeManager::ApplyBuiltIns() {
    const bool china = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China);
    const bool chinaOrJapan = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China | ConstServiceArea_Japan);
    // Site 7 lies one tile further left in the Chinese layouts.
    const sStructureSlotPos sites[10] = {{9, 42},  {36, 52}, {46, 52}, {24, 40},  {6, 26},
                                    {34, 40}, {46, 26}, {china ? 48 : 49, 42}, {22, 52}, {9, 52}};
    struct Line {
        SI32 unique;
        const char* name;
        SI32 sx, sy, gx, gy;
        bool village;
        SI32 kind;
        SI32 hunt;
    };
    // Applied from top to bottom, so a later line for the same unique replaces the earlier one: 13
    // ends with start 6,14 and gate 4,15. For 24 the gate is at 26,8 in China and Japan and at
    // 25,7 elsewhere.
    const Line lines[] = {
        {13, "Hunt01", 15, 76, 15, 76, false, 0, 1},
        {24, "Village01", chinaOrJapan ? 26 : 25, 13, chinaOrJapan ? 26 : 25, chinaOrJapan ? 8 : 7, true, 1, 0},
        {25, "Village02", 24, 22, 23, 18, true, 1, 0},
        {26, "Village03", 24, 22, 23, 18, true, 1, 0},
        {27, "Village04", 24, 22, 23, 18, true, 1, 0},
        {31, "Village05", 16, 12, 16, 8, true, 1, 0},
        {33, "Village06", 16, 12, 16, 8, true, 2, 0},
        {34, "Village07", 16, 12, 16, 8, true, 1, 0},
        {35, "Village08", 16, 12, 16, 8, true, 1, 0},
        {13, "Hunt01", 6, 14, 4, 15, false, 0, 1},
        {36, "Hunt02", 6, 43, 4, 45, false, 0, 1},
        {46, "Hunt03", 9, 22, 7, 23, false, 0, 1},
        {51, "Hunt04", 22, 11, 22, 8, false, 0, 1},
    };
    for (const Line& l : lines) {
        sMapTypeValues v;
        v.pszName = l.name;
        v.siStartX = l.sx;
        v.siStartY = l.sy;
        v.siGateX = l.gx;
        v.siGateY = l.gy;
        // Hunting types pass null, which sets their ten sites to 0,0.
        v.pSites = l.village ? sites : nullptr;
        v.siSeason = 0;
        v.siVillageKind = l.kind;
        v.siNeedLevel = 2;
        v.siPrice = 10000000;
        v.bHunt = l.hunt;
        // The result is ignored on purpose of order: a type the table did not create returns false
        // and stays absent.
        UpdateMapType(l.unique, v);
    }
}

void cltMapTypeManager::LoadVillageTypes() {
    AtbNameTable names;
    names.Add("MAPTYPE_ATB_VILLAGE_SPRING", MAPTYPE_ATB_VILLAGE_SPRING);
    names.Add("MAPTYPE_ATB_VILLAGE_SUMMER", MAPTYPE_ATB_VILLAGE_SUMMER);
    names.Add("MAPTYPE_ATB_VILLAGE_AUTUMN", MAPTYPE_ATB_VILLAGE_AUTUMN);
    names.Add("MAPTYPE_ATB_VILLAGE_WINTER", MAPTYPE_ATB_VILLAGE_WINTER);
    names.Add("MAPTYPE_ATB_HUNT", MAPTYPE_ATB_HUNT);
    TextTableReader table;
    if (!LoadTable(table, "Data/MapTypeInfo_Village.txt")) return;
    char constName[64] = {}, atb[128] = {}, unused[9][32] = {};
    SI32 sx = 0, sy = 0, gx = 0, gy = 0, price = 0, needLevel = 0;
    TextTableColumn columns[18] = {{TEXTTABLE_TEXT, constName, sizeof constName},
                                   {TEXTTABLE_TEXT, atb, sizeof atb},
                                   {TEXTTABLE_INT32, &sx, 4},
                                   {TEXTTABLE_INT32, &sy, 4},
                                   {TEXTTABLE_INT32, &gx, 4},
                                   {TEXTTABLE_INT32, &gy, 4},
                                   {TEXTTABLE_INT32, &price, 4},
                                   {TEXTTABLE_INT32, &needLevel, 4}};
    // Columns 8 to 16 are read into scratch buffers only to step over them; the end mark must
    // follow at 17.
    for (SI32 i = 0; i < 9; ++i) columns[8 + i] = {TEXTTABLE_TEXT, unused[i], sizeof unused[i]};
    columns[17] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        // A row that cannot be read is passed over, and only the end of the table stops the loop.
        if (!table.ReadRow()) continue;
        const UI32 bits = names.Parse(atb);
        // Without a main object the unique is 0, which GetInfo answers with null, so the row is
        // skipped.
        const SI32 unique = pclClient ? pclClient->GetUniqueFromHash(constName) : 0;
        if (!GetInfo(unique)) continue;
        sMapTypeValues v;
        v.siStartX = sx;
        v.siStartY = sy;
        v.siGateX = gx;
        v.siGateY = gy;
        // The first matching bit decides: a row with both spring and winter gets 1. Summer is not
        // tested and gives 0, the same as a row with no season.
        v.siSeason = (bits & MAPTYPE_ATB_VILLAGE_SPRING)   ? 1
                     : (bits & MAPTYPE_ATB_VILLAGE_AUTUMN) ? 2
                     : (bits & MAPTYPE_ATB_VILLAGE_WINTER) ? 3
                                                           : 0;
        v.siNeedLevel = needLevel;
        v.siPrice = price;  // sign-extended
        v.bHunt = (bits & MAPTYPE_ATB_HUNT) ? 1 : 0;
        UpdateMapType(unique, v);
    }
}
