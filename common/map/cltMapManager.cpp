/*
 * Keeps the table of map descriptions and the loaded maps, both addressed by the same map index.
 * Construction fills the table from text files and links clone maps to their mothers; loading then
 * turns a table row into a map object held in a slot the manager owns. Lookups read either the
 * table, which works without a loaded map, or the slot, which needs one. The run mode changes the
 * path: the server keeps an area grid and counts people, while the client and the editor also
 * prepare tile set images before a map loads.
 */
#include "common/map/cltMapManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NSectorGrid.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/MapInternal.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapFile.h"
#include "common/map/cltMapTypeManager.h"
#include "common/map/cltTileSetManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Clock.h"

namespace {

using mapinternal::CopyField;
using mapinternal::IsMapIndex;
using mapinternal::kMaxPersonId;

// One section per map index, because LoadMapFile asks the grid for the section numbered like the
// map.
constexpr SI32 kAreaSections = MAX_MAPINFO_NUMBER;
constexpr SI32 kAreaWidth = 800;
constexpr SI32 kAreaHeight = 600;
constexpr SI32 kAreaCellWidth = 80;
constexpr SI32 kAreaCellHeight = 40;
constexpr SI32 kAreaPool = 20000;
constexpr UI32 kEventPeriod = 10000;
// Mask over the collision word, bits 1, 2, 3 and 5. One of them set is enough for FindFreeTileNear
// to refuse the tile; bits 0 and 4 don't matter to it.
constexpr UI32 kFreeTileBlock = 0x2E;

// Squeezes a table cell to 0 or 1: a cell of 5 gives 1, a cell of -1 gives 0. IsNoWarpIn compares
// with exactly 1 and depends on this.
UI8 Flag(SI32 cell) { return cell > 0 ? 1 : 0; }

// A function-local static is built on first use, so it can be set before any manager exists. It is
// shared by the whole process and stays an empty function until SetAreaSectionFactory fills it.
std::function<std::unique_ptr<NSectorGrid>(NAreaGrid*, SI32)>& AreaSectionFactory() {
    static std::function<std::unique_ptr<NSectorGrid>(NAreaGrid*, SI32)> make;
    return make;
}

}  // namespace

// Order matters here. The tables are zeroed before LoadMapInfo, since AddCloneMap takes 0 as the
// mark of a free group or slot. The village manager is borrowed and not deleted here; LoadMapInfo
// checks it for null and then falls back on the text file's names.
cltMapManager::cltMapManager(SI32 runMode, UI32 serviceArea, cltVillageManager* villages)
    : m_villages(villages), m_runMode(runMode) {
    std::memset(m_info, 0, sizeof m_info);
    std::memset(m_clone, 0, sizeof m_clone);
    if (!m_villages) ReportError("fsd39f", "sffds");
    m_mapTypes = std::make_unique<cltMapTypeManager>();
    LoadMapInfo(serviceArea);
    m_gates = std::make_unique<cltGateManager>();
    // the area grid is the server's, for its sends around a character
    if (m_runMode == PROGRAMMODE_SERVER) {
        // The factory is handed over at this point, so SetAreaSectionFactory has to be called
        // before a server-mode manager is constructed.
        m_areaGrid = std::make_unique<NAreaGrid>();
        m_areaGrid->Create(kAreaSections, kAreaWidth, kAreaHeight, kAreaCellWidth, kAreaCellHeight, 0, 0, kAreaPool,
                           AreaSectionFactory());
    }
    // The period is in milliseconds, the unit of the clock read below, so the first one runs from
    // construction.
    uiEventTimerPeriod = kEventPeriod;
    uiEventTimerStart = platform::GetMilliseconds();
    bEventTimerOn = true;
}

// Maps go first: each was created with a section pointer taken from m_areaGrid, so the grid has to
// outlive them.
cltMapManager::~cltMapManager() {
    DeleteAllMaps();
    m_mapTypes.reset();
    m_gates.reset();
    m_instantGates.reset();
    m_areaGrid.reset();
}

void cltMapManager::SetAreaSectionFactory(std::function<std::unique_ptr<NSectorGrid>(NAreaGrid*, SI32)> make) {
    AreaSectionFactory() = std::move(make);
}

// The bounds check behind the table lookups. An index outside the table gives nullptr, which the
// getters below turn into 0, false or a null name.
sMapInfo* cltMapManager::Info(SI32 mapIndex) { return IsMapIndex(mapIndex) ? &m_info[mapIndex] : nullptr; }
const sMapInfo* cltMapManager::Info(SI32 mapIndex) const { return IsMapIndex(mapIndex) ? &m_info[mapIndex] : nullptr; }

// Takes ownership; a manager set earlier is destroyed by the assignment.
void cltMapManager::SetInstantGateManager(std::unique_ptr<cltInstantGateManager> gates) {
    m_instantGates = std::move(gates);
}

// ---- map information ----

void cltMapManager::SetMapInfo(SI32 mapIndex, const sMapInfoColumns& c) {
    // Writes only what comes from the numeric columns. Names, the clone link and the action count
    // keep their values, so the order of this call and AddCloneMap doesn't matter.
    sMapInfo* info = Info(mapIndex);
    if (!info) return;
    info->siMapTypeUnique = c.siMapType;
    info->siReserved = 0;
    info->siVillageUnique = c.siVillage;
    info->siMinLevel = c.siMinLevel;
    // A maximum of 0 or less means no limit was given and becomes 100. Without this, a row with 0
    // and 0 would let IsLevelInRange accept level 0 alone.
    info->siMaxLevel = c.siMaxLevel <= 0 ? 100 : c.siMaxLevel;
    info->bNoWarpIn = Flag(c.siNoWarpIn);
    info->siParentMap = c.siParent;
    info->bJokerName = Flag(c.siJokerName);
    info->bReservedFlag = Flag(c.siReservedFlag);
    info->bLandArea = Flag(c.siLandArea);
    info->bFogOfWar = Flag(c.siFog);
    info->siInstanceKind = static_cast<SI16>(c.siInstanceKind);
    info->bGuildDungeon = Flag(c.siGuildDungeon);
    info->bPKField = Flag(c.siPKField);
    info->siMaxUsers = c.siMaxUsers;
    info->bPersonalShopArea = Flag(c.siShopArea);
}

void cltMapManager::LoadMapInfo(UI32 serviceArea) {
    // A service area without a letter falls back to K, which gives Data\MapInfoK.txt.
    const char letter = GetServiceAreaLetter(serviceArea);
    char file[40];
    std::snprintf(file, sizeof file, "Data\\MapInfo%c.txt", letter ? letter : 'K');
    // One choice governs both files: either both are read through the NCR loaders or both as plain
    // files. With no pclClient it is plain files and text column 1.
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    const SI32 column = pclClient ? pclClient->GetTextColumn() : 1;

    auto names = std::make_unique<cltTextMgr>();
    names->Init();
    if (container) names->LoadNCRFile("TextMgr\\MapTextMgr.txt", column);
    else names->LoadFile("TextMgr\\MapTextMgr.txt", column);

    TextTableReader table;
    if (!(container ? table.LoadNCRFile(file) : table.LoadFile(file))) {
        // On this path the table stays as the constructor zeroed it: every map type is 0, so
        // LoadAllMaps finds nothing to load.
        ReportError("Not LoadFromFile MapInfo", "Error: %s", file);
        return;
    }
    SI32 index = 0;
    char rowName[256] = {}, music[256] = {};
    SI32 v[16] = {};
    // Twenty entries: the index, the row's name, 16 numbers, the music file and the end mark.
    // ReadRow writes straight into these locals, so they must live as long as the loop. The row's
    // name is read only to keep the columns aligned; the stored name comes from elsewhere.
    TextTableColumn columns[20];
    columns[0] = {TEXTTABLE_INT32, &index, 4};
    columns[1] = {TEXTTABLE_TEXT, rowName, sizeof rowName};
    for (SI32 i = 0; i < 16; ++i) columns[2 + i] = {TEXTTABLE_INT32, &v[i], 4};
    columns[18] = {TEXTTABLE_TEXT, music, sizeof music};
    columns[19] = {TEXTTABLE_END, nullptr, 0};
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        // A row that can't be read is skipped and doesn't end the load.
        if (!table.ReadRow()) continue;
        char key[16];
        std::snprintf(key, sizeof key, "%d", index);
        const char* text = names->GetText(key);
        // The text file decides which rows count. A row whose index has no text there is dropped
        // whole, with its numbers and its clone link.
        if (!text || !text[0]) continue;
        sMapInfo* info = Info(index);
        if (info) {
            // The name has three sources. A village number in the row takes that village's name.
            // Otherwise an index from 201 to 299 takes the name of village index - 200 with text
            // 1704 appended, so 205 uses village 5. All other maps use the text found above.
            const SI32 village = v[1];
            if (village != 0) {
                const char* vname = m_villages ? m_villages->GetName(village) : nullptr;
                if (vname) CopyField(info->szMapName, sizeof info->szMapName, vname);
            } else if (index >= 201 && index <= 299 && m_villages && m_villages->GetVillage(index - 200)) {
                char whole[256];
                const char* vname = m_villages->GetName(index - 200);
                std::snprintf(whole, sizeof whole, "%s%s", vname ? vname : "", GetTxtFromMgr(1704));
                CopyField(info->szMapName, sizeof info->szMapName, whole);
            } else {
                CopyField(info->szMapName, sizeof info->szMapName, text);
            }
            CopyField(info->szMusicFile, sizeof info->szMusicFile, music);
        }
        // Filled by position, so the order of v has to match the member order of sMapInfoColumns;
        // moving a member would shift values silently.
        const sMapInfoColumns c{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]};
        // This call and AddCloneMap check the index themselves, so a row outside the table changes
        // nothing.
        SetMapInfo(index, c);
        if (c.siMother != 0) AddCloneMap(c.siMother, index);
    }
}

// ---- clones ----

void cltMapManager::AddCloneMap(SI32 mother, SI32 clone) {
    // Both numbers should be nonzero, as 0 marks an unused group or slot; LoadMapInfo skips rows
    // whose mother is 0.
    if (!IsMapIndex(mother) || !IsMapIndex(clone)) return;
    for (sCloneGroup& g : m_clone) {
        if (g.siMother != mother) continue;
        for (SI32& slot : g.siClone)
            if (slot == 0) {
                slot = clone;
                return;
            }
        // A full group is final: the clone is reported and dropped, and no second group is opened
        // for the same mother.
        ReportError("Error", "Clone Map Add Error");
        return;
    }
    for (SI32 i = 0; i < MAX_CLONE_GROUP; ++i) {
        sCloneGroup& g = m_clone[i];
        if (g.siMother != 0) continue;
        g.siMother = mother;
        g.siClone[0] = clone;
        // The link back lets GetCloneOf reach the group without a search. The flag is needed
        // beside it because group 0 is valid and also what a zeroed row holds.
        m_info[mother].siCloneGroup = i;
        m_info[mother].bHasClones = 1;
        return;
    }
    ReportError("Error", "Clone Map Add Error");
}

SI32 cltMapManager::GetMotherOfClone(SI32 mapIndex) const {
    // Searches every group, since a clone's own row has no link to its mother. The test against 0
    // keeps map 0 from matching an empty slot. A result of 0 means the map is no clone.
    for (const sCloneGroup& g : m_clone)
        for (SI32 c : g.siClone)
            if (c == mapIndex && c != 0) return g.siMother;
    return 0;
}

const sCloneGroup* cltMapManager::GetCloneGroup(SI32 group) const {
    return group >= 0 && group < MAX_CLONE_GROUP ? &m_clone[group] : nullptr;
}

SI32 cltMapManager::GetCloneOf(SI32 mother, SI32 k) const {
    // Returns 0 for an unused slot as well as for bad arguments, so callers can walk k from 0 to
    // MAX_CLONE_MAP - 1 and skip zeros.
    if (!HasCloneMaps(mother) || k < 0 || k >= MAX_CLONE_MAP) return 0;
    const sCloneGroup* g = GetCloneGroup(m_info[mother].siCloneGroup);
    return g && g->siMother == mother ? g->siClone[k] : 0;
}

// Picks the fullest clone that still has room, so people gather instead of spreading out. The
// limit is the mother's siMaxUsers, not the clone's own. With a limit of 50 and clones holding 50,
// 30 and 30, the first is full and the third wins, because >= lets a later tie replace an earlier
// one. It also lets an empty clone be chosen. 0 means no clone has room.
SI32 cltMapManager::PickCloneMap(SI32 mother) const {
    if (!HasCloneMaps(mother)) return 0;
    const SI32 capacity = m_info[mother].siMaxUsers;
    SI32 best = 0, bestCount = 0;
    for (SI32 k = 0; k < MAX_CLONE_MAP; ++k) {
        const SI32 clone = GetCloneOf(mother, k);
        if (clone <= 0) continue;
        const SI32 n = CountCharsOnMap(clone);
        if (n < capacity && n >= bestCount) {
            best = clone;
            bestCount = n;
        }
    }
    return best;
}

SI32 cltMapManager::CountOnMap(SI32 mapIndex, bool livingOnly) const {
    // only the server holds every map's people
    if (m_runMode != PROGRAMMODE_SERVER || !pclClient || !pclClient->pclCharTable) return 0;
    // Walks the whole person table on each call, from id 1 up, so the cost doesn't depend on how
    // many are on the map. PickCloneMap pays it once per clone.
    cltCharTable* chars = pclClient->pclCharTable;
    SI32 n = 0;
    for (SI32 id = 1; id < kMaxPersonId; ++id) {
        const cltPersonInfo* p = chars->GetPersonInfo(id);
        if (!p || p->clBI.GetMapIndex() != mapIndex) continue;
        if (livingOnly && p->clIP.clCommon.siLife <= 0) continue;
        ++n;
    }
    return n;
}

// Includes the dead, who still take up a place when PickCloneMap compares against the limit.
SI32 cltMapManager::CountCharsOnMap(SI32 mapIndex) const { return CountOnMap(mapIndex, false); }

SI32 cltMapManager::CountMapPersons(SI32 mapIndex) const { return CountOnMap(mapIndex, true); }

SI32 cltMapManager::CountInstanceChars(SI32 mapIndex) const {
    // only the server holds every map's people
    if (m_runMode != PROGRAMMODE_SERVER) return 0;
    const SI32 parent = GetParentMap(mapIndex);
    if (!IsMapIndex(parent) || !IsMapIndex(mapIndex)) return 0;
    // Adds up the living on all maps with the same parent. If maps 30 and 31 have parent 12 and
    // hold 3 and 4, asking for either gives 7. People on the parent itself count only if its row
    // names itself as parent.
    SI32 n = 0;
    for (SI32 m = 0; m < MAX_MAPINFO_NUMBER; ++m)
        if (m_info[m].siParentMap == parent) n += CountMapPersons(m);
    return n;
}

void cltMapManager::ClearActionCounts() {
    for (sMapInfo& info : m_info) info.siActionCount = 0;
}

void cltMapManager::AddActionCount(SI32 mapIndex) {
    if (sMapInfo* info = Info(mapIndex)) ++info->siActionCount;
}

// ---- loading ----

cltMapCommon* cltMapManager::LoadMapFile(SI32 mapIndex, SI32 mapTypeUnique, const char* path, cltCharTable* charTable,
                                         cltTileSetManager* tileSetManager, cltFieldObjectInfo* fieldObjectInfo) {
    if (!IsMapIndex(mapIndex)) return nullptr;
    // Null outside server mode, where no area grid exists.
    NSectorGrid* section = m_areaGrid ? m_areaGrid->GetSection(mapIndex) : nullptr;
    cltMapCommon* map = CreateMapFromFile(mapIndex, mapTypeUnique, path, charTable, tileSetManager, fieldObjectInfo,
                                          section);
    if (!map) return nullptr;
    // From here the slot owns the map, and the one loaded there before is gone. A failed creation
    // returns earlier and leaves the old map in place.
    SetMap(mapIndex, map);

    if (fieldObjectInfo && Switch(Switch_FieldObjectPreLoad)) {
        fieldObjectInfo->FreeOldImages(0);
        for (SI32 x = 0; x < map->GetWidth(); ++x)
            for (SI32 y = 0; y < map->GetHeight(); ++y) {
                sFieldObjectSet* set = fieldObjectInfo->GetSetByUnique(map->GetFieldObjectAt(x, y));
                if (!set) continue;
                // A negative slot marks a set whose image isn't loaded yet; the test spares a
                // reload for sets already in memory.
                if (set->siImageSlot < 0) fieldObjectInfo->LoadImage(pclClient->uiFrame, set, set->bKeepImage);
                fieldObjectInfo->GetImage(set, 0);
            }
    }
    return map;
}

bool cltMapManager::LoadMap(cltCommonLogic* main, SI32 mapType, SI32 mapIndex, SI32 village) {
    // The type's name serves as both folder and file name: a type named abc loads map\abc\abc.Map
    // and the picture map\abc\abc.Spr.
    const char* name = m_mapTypes->GetName(mapType);
    if (!name || !IsMapIndex(mapIndex)) return false;
    char path[128];
    std::snprintf(path, sizeof path, "map\\%s\\%s.Map", name, name);
    cltTileSetManager* tiles = main ? MainManager<cltTileSetManager>(main) : nullptr;
    // the client and the editor draw the map: its tile sets' images come first
    if (m_runMode != PROGRAMMODE_SERVER) {
        // The header is read ahead of the map to learn its two tile sets. If that fails, the
        // return comes before FreeAllImages, so the images and the map in use stay.
        sMapHeader header{};
        if (!cltMapCommon::ReadMapHeader(path, &header)) {
            ReportError("f9nnf", "f9j2f:%s", path);
            return false;
        }
        if (tiles) {
            tiles->FreeAllImages();
            tiles->LoadMapTileSets(header.siTileSet1, header.siTileSet2);
        }
    }
    cltMapCommon* map = LoadMapFile(mapIndex, mapType, path, main ? main->pclCharTable : nullptr, tiles,
                                    main ? MainManager<cltFieldObjectInfo>(main) : nullptr);
    if (!map) return false;
    char picture[128];
    std::snprintf(picture, sizeof picture, "map\\%s\\%s.Spr", name, name);
    map->LoadImage(m_runMode == PROGRAMMODE_MAPEDIT ? 1 : 2, picture);
    // Only map 0 gets village marks. Removal has to come first, or it would take the new marks
    // away too.
    if (mapIndex == 0) {
        map->RemoveVillageMarks();
        map->PlaceVillageMarks();
    }
    // FindVillageMap and GetVillageUnique read this field from the loaded map, not from the table.
    map->siVillageUnique = village;
    ReloadMapObjects(mapIndex);
    return true;
}

SI32 cltMapManager::LoadMapByIndex(cltCommonLogic* main, SI32 mapIndex, SI32 mapType) {
    const sMapInfo* info = Info(mapIndex);
    if (!info) return 0;
    // A nonzero mapType overrides the table for this load only; the row isn't changed. If both are
    // 0 there is nothing to load.
    const SI32 type = mapType ? mapType : info->siMapTypeUnique;
    if (type == 0) return 0;
    return LoadMap(main, type, mapIndex, info->siVillageUnique) ? 1 : 0;
}

SI32 cltMapManager::LoadAllMaps(cltCommonLogic* main) {
    // Skips rows without a type and those with a village number above 88. Results of single loads
    // are ignored, so the return value of 1 doesn't mean that every map loaded.
    for (SI32 m = 0; m < MAX_MAPINFO_NUMBER; ++m)
        if (m_info[m].siMapTypeUnique != 0 && m_info[m].siVillageUnique <= 88)
            LoadMap(main, m_info[m].siMapTypeUnique, m, m_info[m].siVillageUnique);
    return 1;
}

bool cltMapManager::ReloadMapObjects(SI32 mapIndex) {
    cltMapCommon* map = GetMap(mapIndex);
    if (!map) return false;
    // Block information is made first and the standing gates are placed after it; keep this order.
    map->MakeBlockInfo();
    map->PlaceStandingGates(*m_gates);
    return true;
}

void cltMapManager::DeleteAllMaps() {
    for (cltMapCommon*& map : m_map) {
        delete map;
        map = nullptr;
    }
    // This pointer only refers to a map in a slot, so it must not outlast them.
    m_currentMap = nullptr;
}

bool cltMapManager::SetMap(SI32 mapIndex, cltMapCommon* map) {
    if (!IsMapIndex(mapIndex)) {
        // Ownership passes in either case: a map given with a bad index is deleted, so the caller
        // must not use it after false.
        delete map;
        return false;
    }
    // Clears the current map when its slot is replaced, which would otherwise leave a dangling
    // pointer. The new map doesn't become current by itself; SetCurrentMap has to be called again.
    if (m_map[mapIndex] == m_currentMap && m_currentMap) m_currentMap = nullptr;
    delete m_map[mapIndex];
    m_map[mapIndex] = map;
    return true;
}

bool cltMapManager::SetCurrentMap(SI32 mapIndex) {
    if (!IsMapIndex(mapIndex)) return false;
    m_currentMapIndex = mapIndex;
    // May be null: true only says that the index is valid, not that a map is loaded there.
    m_currentMap = m_map[mapIndex];
    return true;
}

// ---- lookups ----

cltMapCommon* cltMapManager::GetMap(SI32 mapIndex) const { return IsMapIndex(mapIndex) ? m_map[mapIndex] : nullptr; }
const sMapInfo* cltMapManager::GetMapInfo(SI32 mapIndex) const { return Info(mapIndex); }
const char* cltMapManager::GetMapName(SI32 mapIndex) const {
    const sMapInfo* info = Info(mapIndex);
    return info ? info->szMapName : nullptr;
}

SI32 cltMapManager::FindMapByName(const char* name) const {
    // the client finds any map of the table by name, the server only those it holds; the editor none
    if (!name || (m_runMode != PROGRAMMODE_SERVER && m_runMode != PROGRAMMODE_CLIENT)) return -1;
    for (SI32 m = 0; m < MAX_MAPINFO_NUMBER; ++m) {
        if (m_runMode == PROGRAMMODE_SERVER && !m_map[m]) continue;
        // Names may repeat, for example when several rows share a village; the lowest index wins.
        // A miss is -1 because 0 is a map index.
        if (std::strcmp(m_info[m].szMapName, name) == 0) return m;
    }
    return -1;
}

SI32 cltMapManager::FindVillageMap(SI32 village) const {
    // The same 1 to 99 that map indices 201 to 299 stand for. Only loaded maps are searched, so a
    // village whose map isn't loaded gives -1.
    if (village < 1 || village > 99) return -1;
    for (SI32 m = 0; m < MAX_MAPINFO_NUMBER; ++m)
        if (m_map[m] && m_map[m]->siVillageUnique == village) return m;
    return -1;
}

SI32 cltMapManager::GetVillageUnique(SI32 mapIndex) const {
    const cltMapCommon* map = GetMap(mapIndex);
    return map ? map->siVillageUnique : 0;
}

bool cltMapManager::IsVillageMapIndex(SI32 mapIndex) const {
    // Asks the village manager and needs no loaded map: 237 is a village map if village 37 exists.
    // IsMapTextNumber tests the same range but wants the map loaded.
    return mapIndex >= 201 && mapIndex <= 299 && m_villages && m_villages->GetVillage(mapIndex - 200);
}

bool cltMapManager::IsInMapBounds(SI32 mapIndex, SI32 x, SI32 y) const {
    const cltMapCommon* map = GetMap(mapIndex);
    return map && map->IsInMap(x, y);
}

// Searches the 5 by 5 tiles around the point, the point included, and takes the nearest free one.
// The out values are written only when a tile is found.
bool cltMapManager::FindFreeTileNear(SI32 mapIndex, SI32 x, SI32 y, SI32& outX, SI32& outY) const {
    const cltMapCommon* map = GetMap(mapIndex);
    if (!map) return false;
    SI32 best = 1000;
    bool found = false;
    for (SI32 dy = -2; dy <= 2; ++dy)
        for (SI32 dx = -2; dx <= 2; ++dx) {
            const SI32 tx = x + dx, ty = y + dy;
            // The bounds test must stay first, so that the tile reads after it are skipped for
            // tiles off the map.
            if (!map->IsInMap(tx, ty) || (map->GetCollisionWord(tx, ty) & kFreeTileBlock) || map->GetCharAt(tx, ty))
                continue;
            // Distance is the larger of the two offsets, so a diagonal step counts as 1. Ties keep
            // the first tile scanned, lowest y and then lowest x: if only (10,10) is taken, (8,8)
            // is noted first at distance 2, then (9,9) at 1 replaces it and stays.
            const SI32 d = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
            if (d < best) {
                best = d;
                outX = tx;
                outY = ty;
                found = true;
            }
        }
    return found;
}

SI32 cltMapManager::GetMapTypeUnique(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    // 0 stands for both a bad index and a row without a type, which LoadMapByIndex likewise treats
    // as nothing to load.
    return i ? i->siMapTypeUnique : 0;
}
SI32 cltMapManager::GetMinLevel(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i ? i->siMinLevel : 0;
}
SI32 cltMapManager::GetMaxLevel(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i ? i->siMaxLevel : 0;
}
SI32 cltMapManager::GetParentMap(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i ? i->siParentMap : 0;
}
SI32 cltMapManager::GetMaxUsers(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i ? i->siMaxUsers : 0;
}
bool cltMapManager::IsNoWarpIn(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i && i->bNoWarpIn == 1;
}
bool cltMapManager::IsJokerNameMap(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i && i->bJokerName;
}
bool cltMapManager::GetReservedFlag(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i && i->bReservedFlag;
}
bool cltMapManager::IsLandArea(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i && i->bLandArea;
}
bool cltMapManager::IsFogMap(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i && i->bFogOfWar;
}
bool cltMapManager::IsGuildDungeonMap(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i && i->bGuildDungeon;
}
bool cltMapManager::IsPKField(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i && i->bPKField;
}
bool cltMapManager::HasCloneMaps(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    // Set on mothers only; for a clone this is false, and GetMotherOfClone is the way to recognise
    // it.
    return i && i->bHasClones;
}
bool cltMapManager::IsPersonalShopArea(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i && i->bPersonalShopArea;
}
bool cltMapManager::IsMapTextNumber(SI32 mapIndex) const {
    return mapIndex >= 201 && mapIndex <= 299 && GetMap(mapIndex) != nullptr;
}
bool cltMapManager::IsInstanceMap(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    return i && i->siInstanceKind > 0;
}
SI32 cltMapManager::GetInstanceKind(SI32 mapIndex) const {
    const sMapInfo* i = Info(mapIndex);
    // Zero and negative kinds both come back as 0, in step with IsInstanceMap.
    return i && i->siInstanceKind > 0 ? i->siInstanceKind : 0;
}
bool cltMapManager::IsPirateShipMap(SI32 mapIndex) const {
    // The 2 is looked for on the parent, not on the map itself, whose own kind only has to be
    // positive. A map of kind 1 under a parent of kind 2 qualifies; a map of kind 2 under a parent
    // of kind 0 doesn't.
    return IsInstanceMap(mapIndex) && GetInstanceKind(GetParentMap(mapIndex)) == 2;
}
bool cltMapManager::IsLevelInRange(SI32 mapIndex, SI32 level) const {
    const sMapInfo* i = Info(mapIndex);
    // Both ends are included: limits 10 and 20 accept 10 and 20 but refuse 21.
    return i && i->siMinLevel <= level && level <= i->siMaxLevel;
}
