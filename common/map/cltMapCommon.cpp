/*
 * Holds the per-tile planes of a map and derives from them one 16-bit collision word per tile,
 * which the placement tests and the path finder read. The constructor carves most planes out of a
 * single block. Once the tile and field-object planes are filled, MakeBlockInfo rebinds tile set
 * slots, wipes the character ids and rebuilds the collision words. SetCollision, ClearCollision
 * and ClearCharBits then change single bits of those words. The per-tile accessors go through
 * TileIndex, whose -1 for a tile off the map they turn into a default answer.
 */
#include "common/map/cltMapCommon.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/AStarPathFinder.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltTileSetManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "platform/ErrorSink.h"

namespace {

// With 4-byte words this is 2 * (4 + 1) + 4 + 4 + 2 * 2 = 22 bytes a tile, so a 100 by 100 map
// takes 220000 bytes. The sum must match the carve calls in the constructor: a plane added there
// without its size here would run past the end of the block.
constexpr size_t kPlaneBytesPerTile = 2 * (sizeof(UI32) + sizeof(UI8)) + sizeof(UI32) + sizeof(SI32) + 2 * sizeof(UI16);
// The planes lie back to back without padding, which keeps them aligned only while these
// alignments hold and the 4-byte planes come before the 2-byte and 1-byte ones.
static_assert(alignof(UI32) == 4 && alignof(SI32) == 4 && alignof(UI16) == 2);

// An object with one of these attributes blocks its tiles as BLOCK_NORMAL. FOATB_BRIDGE is left
// out because a bridge works the other way and takes water flags off.
constexpr SI32 kSolidObjectAtb = FOATB_VILLAGE | FOATB_TREE | FOATB_MOUNTINE | FOATB_GATE | FOATB_STATUE | FOATB_BUILD;
// The low 15 bits of a field-object word name the object's set, and 0 there means no object. The
// bits above must be masked off before any lookup by unique.
constexpr UI32 kFieldObjectUniqueBits = 0x7FFF;

}  // namespace

// ---- terrain names

cltTerrainInfo::cltTerrainInfo(cltMapCommon* map, SI32 width, SI32 height)
    : m_map(map), m_width(width > 0 && height > 0 ? width : 0), m_height(width > 0 && height > 0 ? height : 0) {
    // The defaults are filled in before the early return below, so a map without tiles still has
    // readable names. "NULL" is a text here, not a null pointer.
    for (SI32 i = 0; i < MAX_TERRAIN_NUMBER; ++i) {
        siSumX[i] = -1;
        siSumY[i] = -1;
        siCount[i] = 0;
        std::snprintf(m_szName[i], TERRAIN_NAME_SIZE, "NULL");
    }
    const size_t n = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    if (n == 0) return;
    m_index = NewTilePlane<UI8>(n, true);
    // a box would stop the server
    if (!m_index && !(pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER))
        platform::ShowError("Fd3f", "fd89jj");
}

// Answers 0 for a tile off the map or a missing plane, which a caller can't tell from a stored 0.
UI8 cltTerrainInfo::GetIndex(SI32 x, SI32 y) const {
    if (!m_index || x < 0 || x >= m_width || y < 0 || y >= m_height) return 0;
    return m_index[static_cast<size_t>(y) * m_width + x];
}

bool cltTerrainInfo::SetIndex(SI32 x, SI32 y, UI8 index) {
    if (!m_index || x < 0 || x >= m_width || y < 0 || y >= m_height) return false;
    m_index[static_cast<size_t>(y) * m_width + x] = index;
    return true;
}

const char* cltTerrainInfo::GetName(SI32 index) const {
    return index >= 0 && index < MAX_TERRAIN_NUMBER ? m_szName[index] : nullptr;
}

bool cltTerrainInfo::SetName(SI32 index, const char* name) {
    if (index < 0 || index >= MAX_TERRAIN_NUMBER || !name) return false;
    // The name goes in as an argument and not as the format, so a percent sign in it is copied
    // literally. A name that is too long is cut to TERRAIN_NAME_SIZE - 1 characters and still
    // terminated.
    std::snprintf(m_szName[index], TERRAIN_NAME_SIZE, "%s", name);
    return true;
}

// The order is width, height, the whole name table, then one byte per tile. Without an index plane
// the output ends after the names and still counts as success.
bool cltTerrainInfo::Write(FILE* file) const {
    const size_t n = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    if (std::fwrite(&m_width, 4, 1, file) != 1 || std::fwrite(&m_height, 4, 1, file) != 1) return false;
    if (std::fwrite(m_szName, sizeof m_szName, 1, file) != 1) return false;
    return !m_index || n == 0 || std::fwrite(m_index.get(), 1, n, file) == n;
}

// Expects the file to stand just behind the two sizes that Write puts first. The number of index
// bytes comes from this object's own size, so that size must already agree with the file.
bool cltTerrainInfo::ReadNamesAndIndices(FILE* file) {
    static_assert(sizeof m_szName == MAX_TERRAIN_NUMBER * TERRAIN_NAME_SIZE);
    // Names are read into a local table first, so a short read leaves the current names untouched.
    // The index plane is read in place and may be partly overwritten when the read fails.
    char names[MAX_TERRAIN_NUMBER][TERRAIN_NAME_SIZE];
    const size_t n = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    if (!m_index || std::fread(names, sizeof names, 1, file) != 1 || std::fread(m_index.get(), 1, n, file) != n)
        return false;
    for (SI32 i = 0; i < MAX_TERRAIN_NUMBER; ++i) {
        // File data need not be terminated, and GetName hands these buffers out as C strings.
        names[i][TERRAIN_NAME_SIZE - 1] = 0;
        std::memcpy(m_szName[i], names[i], TERRAIN_NAME_SIZE);
    }
    return true;
}

// ---- structure slots

SI32 FindStructureSlot(const sStructureSlotPos* slots, SI32 x, SI32 y) {
    if (!slots) return -1;
    // The search runs downwards, so where two slots overlap the higher number wins. A slot covers
    // siX up to siX + STRUCTURE_SLOT_SIZE - 1, and the same in y.
    for (SI32 slot = MAX_STRUCTURE_SLOT - 1; slot >= 0; --slot) {
        const sStructureSlotPos& s = slots[slot];
        if (x >= s.siX && x < s.siX + STRUCTURE_SLOT_SIZE && y >= s.siY && y < s.siY + STRUCTURE_SLOT_SIZE) return slot;
    }
    return -1;
}

// ---- set-up

cltMapCommon::cltMapCommon() = default;

cltMapCommon::cltMapCommon(SI32 mapIndex, SI32 mapTypeUnique, SI32 width, SI32 height, SI32 tileSet1, SI32 tileSet2,
                           cltCharTable* charTable, cltTileSetManager* tileSetManager,
                           cltFieldObjectInfo* fieldObjectInfo, MapPlanes planes)
    : m_mapTypeUnique(mapTypeUnique),
      m_mapIndex(mapIndex),
      m_tileSetManager(tileSetManager),
      m_fieldObjectInfo(fieldObjectInfo),
      m_charTable(charTable) {
    m_header.uiVersion = 1;
    m_header.siReserved2 = 0;
    m_header.siWidth = static_cast<SI16>(width);
    m_header.siHeight = static_cast<SI16>(height);
    // Both sizes are taken or neither is, so one bad side can't leave a map with only a width or
    // only a height.
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }

    const size_t n = TileCount();
    // Start index of each row. With a width of 100, row 3 starts at 300 and TileIndex gives 305
    // for tile (5, 3).
    m_rowOffset = NewTilePlane<SI32>(static_cast<size_t>(m_height), false);
    if (m_rowOffset)
        for (SI32 y = 0; y < m_height; ++y) m_rowOffset[y] = y * m_width;
    // the file's planes are overwritten whole by the read, so zeroing or painting them is wasted
    const bool zeroed = planes == MapPlanes::Zeroed;
    // The division guards the product: a tile count whose byte size would overflow asks for 0
    // bytes instead of a small wrapped size that the planes would then overrun.
    m_planes = NewTilePlane<unsigned char>(n <= SIZE_MAX / kPlaneBytesPerTile ? n * kPlaneBytesPerTile : 0, zeroed);
    UI32* words[2] = {};
    UI8* bytes[2] = {};
    if (m_planes) {
        // the widest first, so every plane lies on its alignment
        unsigned char* at = m_planes.get();
        // Each call hands out n elements and moves on by their size, taken from the pointer's own
        // type. Changing the type of a plane member therefore also changes the bytes needed per
        // tile.
        auto carve = [&at, n]<class T>(T*& plane) {
            plane = static_cast<T*>(static_cast<void*>(at));
            at += n * sizeof(T);
        };
        carve(words[0]);
        carve(words[1]);
        carve(m_fieldObject);
        carve(m_fieldObjectValue);
        carve(m_charLayer);
        carve(m_collision);
        carve(bytes[0]);
        carve(bytes[1]);
    }
    // The layers receive raw pointers into m_rowOffset and m_planes, which this map owns. If the
    // block could not be allocated they get null planes.
    for (SI32 l = 0; l < 2; ++l)
        m_layer[l] = std::make_unique<cltTileLayer>(m_width, m_height, m_rowOffset.get(), words[l], bytes[l]);
    m_tileItem = NewTilePlane<sTileItem>(n, true);

    SetPathFinder(std::make_unique<AStarPathFinder>(this));

    const SI32 sets[2] = {tileSet1 ? tileSet1 : TILESET_DEFAULT_GROUND, tileSet2 ? tileSet2 : TILESET_NO_OVERLAY};
    for (SI32 l = 0; zeroed && l < 2; ++l) {
        // A cell word holds the set's unique in bits 24 to 31 and its slot in bits 16 to 23:
        // unique 5 in slot 3 gives 0x05030000. MakeBlockInfo relies on the top byte to find the
        // slot again.
        const UI32 cell = (static_cast<UI32>(sets[l] & 0xFF) << 24) | (static_cast<UI32>(SlotOfTileSet(sets[l]) & 0xFF) << 16);
        m_layer[l]->Fill(static_cast<UI8>(sets[l]), cell);
    }

    m_terrain = std::make_unique<cltTerrainInfo>(this, m_width, m_height);
    siViewRight = m_width - 1;
    siViewBottom = m_height - 1;
}

cltMapCommon::~cltMapCommon() = default;

SI32 cltMapCommon::LoadImage(SI32 mode, const char* path) {
    (void)mode, (void)path;
    return 0;
}

// The result is -1 when the tile is off the map or there is no row table, so callers must test the
// sign before they index a plane.
SI64 cltMapCommon::TileIndex(SI32 x, SI32 y) const {
    if (!IsInMap(x, y) || !m_rowOffset) return -1;
    return static_cast<SI64>(m_rowOffset[y]) + x;
}

SI32 cltMapCommon::SlotOfTileSet(SI32 unique) const {
    const SI32 slot = m_tileSetManager ? m_tileSetManager->FindSlot(unique) : -1;
    return slot < 0 ? TILESET_NO_SLOT : slot;
}

// ---- geometry

bool cltMapCommon::GetPixelPos(SI32 x, SI32 y, SI32& px, SI32& py) const {
    // Off the map px and py stay as they were. A step in x moves half a tile right and half a tile
    // down, a step in y half left and half down: tile (3, 1) lies at MAP_TILE_XSIZE, 2 *
    // MAP_TILE_YSIZE.
    if (!IsInMap(x, y)) return false;
    px = (x - y) * (MAP_TILE_XSIZE / 2);
    py = (x + y) * (MAP_TILE_YSIZE / 2);
    return true;
}

bool cltMapCommon::ScreenToTile(SI32 px, SI32 py, SI32& x, SI32& y) const {
    // Undoes GetPixelPos for tiles twice as wide as high: from that position of tile (3, 1), sx /
    // 2 equals one tile height, which gives (2 + 1, 2 - 1). Pixels are cut to 16 bits, so they
    // must lie within -32768 to 32767. x and y are written even when the result is false.
    const SI32 sx = static_cast<SI16>(px);
    const SI32 sy = static_cast<SI16>(py);
    x = (sy + sx / 2) / MAP_TILE_YSIZE;
    y = (sy - sx / 2) / MAP_TILE_YSIZE;
    return IsInMap(x, y);
}

// ---- collision word

UI16 cltMapCommon::GetCollisionWord(SI32 x, SI32 y) const {
    // A tile off the map reads as 0, meaning no flags, whereas GetCollision calls it blocked.
    // Callers of this one need their own bounds test if the edge matters.
    const SI64 i = TileIndex(x, y);
    return (i < 0 || !m_collision) ? 0 : m_collision[i];
}

bool cltMapCommon::GetCollision(SI32 x, SI32 y, UI32 mask) const {
    const SI64 i = TileIndex(static_cast<SI16>(x), static_cast<SI16>(y));
    // Off the map, or without a plane, every mask counts as hit. FindEmptyPosNear depends on this
    // to pass over tiles beyond the edge.
    if (i < 0 || !m_collision) return true;
    return (m_collision[i] & mask) != 0;
}

// Adds bits and leaves the others set. The result is 1 even when the tile is off the map and
// nothing was stored.
SI32 cltMapCommon::SetCollision(SI32 x, SI32 y, UI32 bits) {
    const SI64 i = TileIndex(static_cast<SI16>(x), static_cast<SI16>(y));
    if (i >= 0 && m_collision) m_collision[i] = static_cast<UI16>(m_collision[i] | bits);
    return 1;
}

SI32 cltMapCommon::ClearCollision(SI32 x, SI32 y, UI32 bits) {
    const SI64 i = TileIndex(static_cast<SI16>(x), static_cast<SI16>(y));
    if (i >= 0 && m_collision) m_collision[i] = static_cast<UI16>(m_collision[i] & ~bits);
    return 1;
}

// Only a character's own marks go: the editor's Event7 area shares the top bits and stays.
SI32 cltMapCommon::ClearCharBits(SI32 x, SI32 y) {
    // A missing plane counts as success; 0 is returned only for a tile off the map.
    if (!m_collision) return 1;
    const SI64 i = TileIndex(x, y);
    if (i < 0) return 0;
    m_collision[i] = static_cast<UI16>(m_collision[i] & ~(BLOCK_CHAR | BLOCK_SOLIDCHAR));
    return 1;
}

// water is set but never cleared, so one variable can be passed for ground and overlay in turn and
// tells whether either is water. The caller must start it as false. An unknown set gives no flags
// and counts as dry.
UI32 cltMapCommon::TileSetBlockFlags(SI32 unique, bool& water) const {
    const cltTileSet* set = m_tileSetManager ? m_tileSetManager->GetTileSetOfUnique(unique) : nullptr;
    if (!set) return 0;
    UI32 flags = 0;
    if (set->IsAtb(TILEATB_BLOCK)) flags |= BLOCK_NORMAL;
    if (set->IsAtb(TILEATB_WATER)) {
        flags |= BLOCK_SHALLOWWATER;
        water = true;
    }
    if (set->IsAtb(TILEATB_DEEPWATER)) {
        flags |= BLOCK_DEEPWATER;
        water = true;
    }
    return flags;
}

void cltMapCommon::FillSetFlags(sSetFlags& cache) const {
    // The water mark shares a word with the block flags, so it has to lie above all of them.
    static_assert((BLOCK_NORMAL | BLOCK_SHALLOWWATER | BLOCK_DEEPWATER) < kSetWater);
    for (SI32 u = 0; u < 256; ++u) {
        bool water = false;
        cache.uiBits[u] = TileSetBlockFlags(u, water) | (water ? kSetWater : 0);
    }
}

// Works out for one tile what AddBlockFlags writes for a rectangle, without storing it. A change
// to the rules for sets or objects has to be made in both.
UI32 cltMapCommon::GetBlockFlagsAround(SI32 x, SI32 y) const {
    if (!IsInMap(x, y)) return 0;
    const SI64 at = TileIndex(x, y);
    // the overlay's painted marks are kept per 2 by 2 block
    const SI64 block = TileIndex(x / 2 * 2, y / 2 * 2);
    const UI8* groundBytes = m_layer[0]->GetBytes();
    const UI8* overBytes = m_layer[1]->GetBytes();
    const UI8 ground = groundBytes && at >= 0 ? groundBytes[at] : 0;
    const UI8 over = overBytes && block >= 0 ? overBytes[block] : 0;
    bool water = false;
    UI32 flags = TileSetBlockFlags(ground, water) | TileSetBlockFlags(over, water);
    // Decided from the tile sets alone, before the object is looked at: a bridge over water loses
    // the water flags but does not become land.
    if (!water) flags |= BLOCK_LAND;

    const UI32 object = GetFieldObjectWord(x, y) & kFieldObjectUniqueBits;
    if (object) {
        // An object whose set has no known type ends the work with 0, so neither the terrain's
        // flags nor the editor's bits are returned.
        if (!m_fieldObjectInfo || m_fieldObjectInfo->GetTypeIndex(static_cast<SI32>(object)) < 0) return 0;
        const SI32 atb = m_fieldObjectInfo->GetAttributes(static_cast<SI32>(object));
        if (atb & kSolidObjectAtb) flags |= BLOCK_NORMAL;
        if (atb & FOATB_BRIDGE) flags &= ~static_cast<UI32>(BLOCK_DEEPWATER | BLOCK_SHALLOWWATER);
    }
    return flags | (GetCollisionWord(x, y) & BLOCK_EDITOR_BITS);
}

void cltMapCommon::MakeBlockInfo() {
    const SI32 ground = m_header.siTileSet1;
    const cltTileSet* groundSet = (ground && m_tileSetManager) ? m_tileSetManager->GetTileSetOfUnique(ground) : nullptr;
    if (groundSet && groundSet->IsAtb(TILEATB_NODIR)) {
        const SI32 slot = SlotOfTileSet(ground);
        for (SI32 y = 0; y < m_height; ++y)
            for (SI32 x = 0; x < m_width; ++x) {
                // Tiles are numbered row by row and the number is split into two fields: for n = 2
                // * TILESET_NODIR_FRAMES + 3, Field1 gets 2 and Field0 gets 3.
                const SI32 n = x + y * m_width;
                m_layer[0]->SetField3(x, y, ground);
                m_layer[0]->SetField2(x, y, slot);
                m_layer[0]->SetField1(x, y, n / TILESET_NODIR_FRAMES);
                m_layer[0]->SetField0(x, y, n % TILESET_NODIR_FRAMES);
            }
    }
    // the slots are bound again: the sets may have been reloaded since the file was written
    UI32 slotBits[256];
    for (SI32 u = 0; u < 256; ++u) slotBits[u] = static_cast<UI32>(SlotOfTileSet(u) & 0xFF) << 16;
    const size_t n = TileCount();
    for (auto& layer : m_layer) {
        UI32* cells = layer->GetWords();
        if (!cells) continue;
        // Only bits 16 to 23 are replaced. If unique 5 now sits in slot 7, the cell 0x05030012
        // becomes 0x05070012.
        for (size_t i = 0; i < n; ++i) cells[i] = (cells[i] & 0xFF00FFFFu) | slotBits[cells[i] >> 24];
    }
    // Characters already standing on the map have to be entered again with SetCharAt afterwards.
    if (m_charLayer) std::memset(m_charLayer, 0, n * sizeof(UI16));

    const bool fromPlanes = HasBlockPlanes();
    // only the editor's areas stay; the pass over the planes below keeps them as it goes
    if (m_collision && !fromPlanes)
        for (size_t i = 0; i < n; ++i) m_collision[i] = static_cast<UI16>(m_collision[i] & BLOCK_EDITOR_BITS);

    // This has to come before the pass over the planes, so that any field object it sets is
    // counted in the collision words. The map editor skips it.
    if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_MAPEDIT) PlaceGatesAndBuildings();

    if (!fromPlanes) return;
    sSetFlags cache;
    FillSetFlags(cache);
    // Keeping only the editor's bits drops everything else from the old words, character marks
    // included.
    AddBlockFlags(0, 0, m_width, m_height, BLOCK_EDITOR_BITS, cache);
}

// AddBlockFlags uses these pointers without testing them, so this must hold before it is called.
bool cltMapCommon::HasBlockPlanes() const {
    return m_layer[0] && m_layer[1] && m_layer[0]->GetBytes() && m_layer[1]->GetBytes() && m_collision &&
           m_fieldObject && m_rowOffset;
}

// Rewrites the words of the half-open rectangle from left, top up to but not including right,
// bottom, after cutting it to the map. Bits in keep survive and the rest are worked out anew, so a
// caller that wants character marks to stay must name them in keep.
void cltMapCommon::AddBlockFlags(SI32 left, SI32 top, SI32 right, SI32 bottom, UI32 keep, const sSetFlags& cache) {
    left = left < 0 ? 0 : left;
    top = top < 0 ? 0 : top;
    right = right > m_width ? m_width : right;
    bottom = bottom > m_height ? m_height : bottom;
    const UI8* groundSets = m_layer[0]->GetBytes();
    const UI8* overSets = m_layer[1]->GetBytes();
    const UI32* setBits = cache.uiBits;
    // an object covers runs of tiles, so its set's answer is kept until another set is met
    SI32 lastUnique = 0, lastAtb = 0;
    bool lastKnown = false;
    auto withObject = [&](UI32 flags, UI32 object) {
        const SI32 unique = static_cast<SI32>(object);
        // The remembered unique starts at 0, and callers pass only non-zero objects, so the first
        // object is always looked up.
        if (unique != lastUnique) {
            lastUnique = unique;
            lastKnown = m_fieldObjectInfo && m_fieldObjectInfo->GetTypeIndex(unique) >= 0;
            lastAtb = lastKnown ? m_fieldObjectInfo->GetAttributes(unique) : 0;
        }
        // Terrain flags are dropped too for an object of unknown type; only the bits in keep
        // remain in the word.
        if (!lastKnown) return 0u;
        if (lastAtb & kSolidObjectAtb) flags |= BLOCK_NORMAL;
        if (lastAtb & FOATB_BRIDGE) flags &= ~static_cast<UI32>(BLOCK_DEEPWATER | BLOCK_SHALLOWWATER);
        return flags;
    };
    // the two sets' flags, and the land bit when neither is water
    auto flagsOf = [](UI32 sets) { return (sets & 0xFFFFu) | ((~sets >> 12) & static_cast<UI32>(BLOCK_LAND)); };
    // The shift by 12 brings the inverted water mark onto BLOCK_LAND. With the mark set in either
    // set's entry the inverted bit is 0 and there is no land flag; with it clear in both, the bit
    // is 1. The formula holds only while the two constants keep this distance.
    static_assert(kSetWater >> 12 == BLOCK_LAND);
    for (SI32 y = top; y < bottom; ++y) {
        const size_t row = static_cast<size_t>(m_rowOffset[y]);
        // the overlay's painted marks are kept per 2 by 2 block
        const UI8* over = overSets + static_cast<size_t>(m_rowOffset[y / 2 * 2]);
        const UI8* ground = groundSets + row;
        const UI32* objects = m_fieldObject + row;
        UI16* words = m_collision + row;
        auto tile = [&](SI32 x, UI32 overBits) {
            UI32 flags = flagsOf(setBits[ground[x]] | overBits);
            if (const UI32 object = objects[x] & kFieldObjectUniqueBits) flags = withObject(flags, object);
            words[x] = static_cast<UI16>((words[x] & keep) | flags);
        };
        SI32 x = left;
        // An odd first column is the right half of a block, so its overlay byte lies one to the
        // left. Handling it alone makes x even for the pairs. From left 3 to right 7, column 3
        // goes alone with over[2], 4 and 5 go as a pair, and 6 is left for the last step.
        if ((x & 1) && x < right) {
            tile(x, setBits[over[x - 1]]);
            ++x;
        }
        // two columns share an overlay byte; most pairs hold no object
        for (; x + 1 < right; x += 2) {
            const UI32 overBits = setBits[over[x]];
            // One test on both words joined covers the pair, and the slower path with the object
            // lookup is taken only if one of them holds an object.
            if ((objects[x] | objects[x + 1]) & kFieldObjectUniqueBits) {
                tile(x, overBits);
                tile(x + 1, overBits);
                continue;
            }
            words[x] = static_cast<UI16>((words[x] & keep) | flagsOf(setBits[ground[x]] | overBits));
            words[x + 1] = static_cast<UI16>((words[x + 1] & keep) | flagsOf(setBits[ground[x + 1]] | overBits));
        }
        // x is even here, so over[x] is already the block's own byte.
        if (x < right) tile(x, setBits[over[x]]);
    }
}

// ---- characters, items, field-object words

void cltMapCommon::SetCharAt(SI32 id, SI32 x, SI32 y) {
    // Ids are stored in 16 bits, and 0 stands for an empty tile.
    const SI64 i = TileIndex(x, y);
    if (i >= 0 && m_charLayer) m_charLayer[i] = static_cast<UI16>(id);
}

UI16 cltMapCommon::GetCharAt(SI32 x, SI32 y) const {
    const SI64 i = TileIndex(x, y);
    return (i < 0 || !m_charLayer) ? 0 : m_charLayer[i];
}

void cltMapCommon::ClearCharAt(SI32 x, SI32 y) { SetCharAt(0, x, y); }

void cltMapCommon::SetTileItem(SI32 x, SI32 y, SI32 itemUnique, SI32 dropId) {
    if (sTileItem* item = GetTileItem(x, y)) *item = {static_cast<UI16>(itemUnique), static_cast<UI16>(dropId)};
}

// Points into the plane itself, so writing through it changes the map. Null is returned off the
// map or without a plane.
sTileItem* cltMapCommon::GetTileItem(SI32 x, SI32 y) {
    const SI64 i = TileIndex(x, y);
    return (i < 0 || !m_tileItem) ? nullptr : &m_tileItem[i];
}

UI32 cltMapCommon::GetFieldObjectWord(SI32 x, SI32 y) const {
    const SI64 i = TileIndex(x, y);
    return (i < 0 || !m_fieldObject) ? 0 : m_fieldObject[i];
}

// Stores the whole word, including the bits above the unique. The collision word is not touched,
// so the tile's flags stay as they were until they are worked out again.
void cltMapCommon::SetFieldObjectWord(SI32 x, SI32 y, UI32 word) {
    const SI64 i = TileIndex(x, y);
    if (i >= 0 && m_fieldObject) m_fieldObject[i] = word;
}

SI32 cltMapCommon::GetFieldObjectValue(SI32 x, SI32 y) const {
    const SI64 i = TileIndex(x, y);
    return (i < 0 || !m_fieldObjectValue) ? 0 : m_fieldObjectValue[i];
}

void cltMapCommon::SetFieldObjectValue(SI32 x, SI32 y, SI32 value) {
    const SI64 i = TileIndex(x, y);
    if (i >= 0 && m_fieldObjectValue) m_fieldObjectValue[i] = value;
}

// ---- placement tests

bool cltMapCommon::FindEmptyPosNear(SI32 kind, SI32 x, SI32 y, SI32 range, SI32& outX, SI32& outY,
                                    bool avoidCharacters) const {
    if (kind < 1) return false;
    const cltKindInfo* info = (pclClient && MainManager<cltKindInfoSet>()) ? MainManager<cltKindInfoSet>()->GetKindInfo(kind) : nullptr;
    if (!info) return false;  // a kind without a record has no block mask
    // Starts from what blocks this kind and adds solid characters and the event areas, so nothing
    // is placed on those. BLOCK_EVENT2 alone is open to kinds with ATB_EVENTXBOX.
    UI32 mask = static_cast<UI32>(info->siBlock) | BLOCK_SOLIDCHAR | BLOCK_EVENT1;
    if (!(info->uiAtb & ATB_EVENTXBOX)) mask |= BLOCK_EVENT2;
    mask |= BLOCK_EVENT3 | BLOCK_EVENT4 | BLOCK_EVENT5 | BLOCK_EVENT6 | BLOCK_EVENT7;
    if (avoidCharacters) mask |= BLOCK_CHAR;
    if (!IsInMap(x, y)) return false;

    // Square rings grow outwards from the start, so the first hit is on the nearest ring. range is
    // exclusive: 3 tests rings 0 to 2, at most 25 tiles, and 0 finds nothing. outX and outY are
    // written only on success.
    for (SI32 ring = 0; ring < range; ++ring)
        for (SI32 dy = -ring; dy <= ring; ++dy)
            for (SI32 dx = -ring; dx <= ring; ++dx) {
                // Tiles inside the ring were tested by the smaller ones. On ring 2 this leaves 16
                // of 25.
                if (dy != -ring && dy != ring && dx != -ring && dx != ring) continue;
                if (!GetCollision(x + dx, y + dy, mask)) {
                    outX = x + dx;
                    outY = y + dy;
                    return true;
                }
            }
    return false;
}

bool cltMapCommon::IsBuildableTile(SI32 x, SI32 y) const {
    // Row 0 is refused although it is on the map.
    if (x < 0 || x >= m_width || y < 1 || y >= m_height || !m_collision) return false;
    if (GetCharAt(x, y) != 0) return false;
    // Shallow water does not prevent building; only BLOCK_NORMAL and deep water do.
    return (GetCollisionWord(x, y) & (BLOCK_NORMAL | BLOCK_DEEPWATER)) == 0;
}

// Runs test on each tile of a w by h area and stops at the first failure. The except tile is no
// exemption: an area that covers it is refused.
template <class Test>
bool cltMapCommon::IsAreaOf(SI16 x, SI16 y, SI16 w, SI16 h, SI16 exceptX, SI16 exceptY, Test&& test) const {
    if (x < 0 || x + w - 1 >= m_width || y < 0 || y + h - 1 >= m_height) return false;
    for (SI32 r = 0; r < h; ++r)
        for (SI32 c = 0; c < w; ++c) {
            // The area is laid around x, y. An even size reaches one tile further to the low side:
            // w = 4 at x = 10 covers 8 to 11, w = 3 covers 9 to 11.
            const SI32 tx = x + c - w / 2;
            const SI32 ty = y + r - h / 2;
            if (!test(tx, ty) || (tx == exceptX && ty == exceptY)) return false;
        }
    return true;
}

bool cltMapCommon::IsAreaBuildable(SI16 x, SI16 y, SI16 w, SI16 h, SI16 exceptX, SI16 exceptY) const {
    return IsAreaOf(x, y, w, h, exceptX, exceptY, [this](SI32 tx, SI32 ty) { return IsBuildableTile(tx, ty); });
}

bool cltMapCommon::IsAreaDeepWater(SI16 x, SI16 y, SI16 w, SI16 h, SI16 exceptX, SI16 exceptY) const {
    return IsAreaOf(x, y, w, h, exceptX, exceptY, [this](SI32 tx, SI32 ty) {
        return IsInMap(tx, ty) && GetCharAt(tx, ty) == 0 && (GetCollisionWord(tx, ty) & BLOCK_DEEPWATER) != 0;
    });
}

bool cltMapCommon::IsSpecialTerrain(SI32 x, SI32 y) const {
    return IsInMap(x, y) && m_layer[0]->GetField3(x, y) == TILESET_FARMLAND;
}

// ---- other

SI32 cltMapCommon::GetInstanceTimeLimitOfKind(SI32 instanceKind) {
    // Kinds 1 to 3 share one limit and kind 4 has double. The 0 for other kinds also covers
    // InstanceKind's answer when there is no map manager.
    if (instanceKind >= 1 && instanceKind <= 3) return 1800000;
    if (instanceKind == 4) return 3600000;
    return 0;
}

SI32 cltMapCommon::InstanceKind() const {
    return pclClient && MainManager<cltMapManager>() ? MainManager<cltMapManager>()->GetInstanceKind(m_mapIndex) : 0;
}

SI32 cltMapCommon::GetInstanceTimeLimit() const { return GetInstanceTimeLimitOfKind(InstanceKind()); }

// Takes ownership and replaces the finder held before. The callback is set here, so a finder
// installed by other means would not ask this map about blocked tiles.
void cltMapCommon::SetPathFinder(std::unique_ptr<AStarPathFinder> finder) {
    m_pathFinder = std::move(finder);
    if (m_pathFinder) m_pathFinder->SetCallback(&cltMapCommon::PathBlockedCallback);
}

bool cltMapCommon::PathBlockedCallback(SI32 x, SI32 y, SI32 fromX, SI32 fromY, void* map) {
    (void)fromX, (void)fromY;
    // The cast is unchecked, so the finder has to pass a cltMapCommon pointer.
    const cltMapCommon* self = static_cast<const cltMapCommon*>(map);
    // The bounds test is needed because GetCollisionWord gives 0 off the map, which would read as
    // free.
    if (!self || !self->IsInMap(x, y)) return true;
    // What blocks depends on the character in siPathOwnerId, so it must be set before a search.
    // Without a character table the mask is 0 and every tile on the map is free.
    const UI32 mask = self->m_charTable ? self->m_charTable->GetBlockMask(self->siPathOwnerId) : 0;
    return (mask & self->GetCollisionWord(x, y)) != 0;
}

// The slots belong to the map's type, so the index is followed to the map and from there to its
// type record. A gap on the way gives null, which FindStructureSlot accepts.
const sStructureSlotPos* cltMapCommon::StructureSlotsOf(SI32 mapIndex) const {
    const cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    const cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
    const sMapTypeInfo* type = map ? maps->GetMapTypeManager()->GetInfo(map->GetMapTypeUnique()) : nullptr;
    return type ? type->sStructSite : nullptr;
}

SI32 cltMapCommon::GetStructureSlotAt(SI32 mapIndex, SI32 x, SI32 y) const {
    if (mapIndex < 1 || mapIndex > 99) return -1;
    return FindStructureSlot(StructureSlotsOf(mapIndex), x, y);
}

bool cltMapCommon::GetStructureSlotPos(SI32 mapIndex, SI32 slot, SI32& x, SI32& y) const {
    // Only map indexes 1 to 99 are accepted, as in GetStructureSlotAt. x and y receive the slot's
    // low corner and are left alone on failure.
    if (mapIndex < 1 || mapIndex > 99 || slot < 0 || slot >= MAX_STRUCTURE_SLOT) return false;
    const sStructureSlotPos* slots = StructureSlotsOf(mapIndex);
    if (!slots) return false;
    x = slots[slot].siX;
    y = slots[slot].siY;
    return true;
}
