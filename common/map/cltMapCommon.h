#pragma once
// One map of the world: an isometric grid of 80 by 40 pixel tiles owning every per-tile layer (the
// character on the tile, the collision and attribute word, the field object covering it and its
// value, an item lying on it, the terrain name, and two tile layers drawn from tile sets). The same
// class serves the client, the map editor and the server; tiles outside the map are answered quietly
// (0, null or false), except that collision tests answer blocked there.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/map/cltMapTypeManager.h"
#include "common/map/cltTileLayer.h"

class AStarPathFinder;
class cltCharTable;
class cltFieldObjectInfo;
class cltGateManager;
class cltMapCommon;
class cltStrKindInfo;
struct cltStrPlacementList;
class cltTileSetManager;

constexpr SI32 MAX_MAP_NUMBER = 400;  // the map manager's slots 0..399
constexpr SI32 MAP_TILE_XSIZE = 80;
constexpr SI32 MAP_TILE_YSIZE = 40;

// The collision word's bits beyond the kinds' block names (KindConstants.h).
constexpr UI32 BLOCK_CHAR = 0x1000;       // a character stands on the tile
constexpr UI32 BLOCK_SOLIDCHAR = 0x4000;  // a character that blocks every other stands on the tile
// The editor's areas: stored in the file and kept by every rebuild.
constexpr UI32 BLOCK_EDITOR_BITS = 0x0020 | 0x0040 | 0x0080 | 0x0100 | 0x0200 | 0x0400 | 0x0800 | 0x2000;

// Tile-set uniques the map code names.
constexpr SI32 TILESET_DEFAULT_GROUND = 1;
constexpr SI32 TILESET_NO_OVERLAY = 90;  // layer 1: the tile has no overlay
constexpr SI32 TILESET_FARMLAND = 82;
// A TILEATB_NODIR set is one picture cut into frames, this many per image file.
constexpr SI32 TILESET_NODIR_FRAMES = 250;

// The 176-byte head of a map file, kept whole by the map: bytes the map code does not interpret are
// read and written back unchanged.
struct sMapHeader {
    UI32 uiVersion;  // 1 for a map made in memory, 2 for every file written
    UI8 uiReserved1[136];
    SI16 siWidth;
    SI16 siHeight;
    SI32 siReserved2;  // 0 when a map is created
    SI32 siTileSet1;   // ground set; 0 builds set 1
    UI8 uiWeather;     // the editor's weather check box
    UI8 uiReserved3;
    SI16 siTileSet2;  // overlay set; 0 builds set 90
    UI8 uiReserved4[20];
};
static_assert(sizeof(sMapHeader) == 176);
static_assert(offsetof(sMapHeader, siWidth) == 140);
static_assert(offsetof(sMapHeader, siHeight) == 142);
static_assert(offsetof(sMapHeader, siReserved2) == 144);
static_assert(offsetof(sMapHeader, siTileSet1) == 148);
static_assert(offsetof(sMapHeader, uiWeather) == 152);
static_assert(offsetof(sMapHeader, siTileSet2) == 154);
static_assert(std::is_trivially_copyable_v<sMapHeader>);

struct sTileItem {
    UI16 uiItemUnique;  // 0 = none
    UI16 uiDropId;
};
static_assert(sizeof(sTileItem) == 4);
static_assert(std::is_trivially_copyable_v<sTileItem>);

constexpr SI32 MAX_TERRAIN_NUMBER = 256;
constexpr SI32 TERRAIN_NAME_SIZE = 64;

// The terrain names of a map: one index byte per tile (0 = none) and 256 names, "NULL" until set.
// The sums and counts find a terrain's centre when its name is drawn.
class cltTerrainInfo {
public:
    cltTerrainInfo(cltMapCommon* map, SI32 width, SI32 height);
    cltTerrainInfo(const cltTerrainInfo&) = delete;
    cltTerrainInfo& operator=(const cltTerrainInfo&) = delete;

    bool IsReady() const { return m_index != nullptr; }
    SI32 GetWidth() const { return m_width; }
    SI32 GetHeight() const { return m_height; }
    UI8 GetIndex(SI32 x, SI32 y) const;
    bool SetIndex(SI32 x, SI32 y, UI8 index);
    // Null outside 0..255.
    const char* GetName(SI32 index) const;
    // Cut to 63 bytes and terminated.
    bool SetName(SI32 index, const char* name);

    // The file block: width, height, the names, the indices.
    bool Write(FILE* file) const;
    // The names and indices that follow width and height in the file; every name is terminated.
    bool ReadNamesAndIndices(FILE* file);

    cltMapCommon* GetMap() const { return m_map; }

    SI32 siSumX[MAX_TERRAIN_NUMBER];
    SI32 siSumY[MAX_TERRAIN_NUMBER];
    SI32 siCount[MAX_TERRAIN_NUMBER];

private:
    cltMapCommon* m_map;
    SI32 m_width;
    SI32 m_height;
    char m_szName[MAX_TERRAIN_NUMBER][TERRAIN_NAME_SIZE];
    TilePlane<UI8> m_index;
};

// The state of an instance map, held by the instance's parent map on the server.
struct cltInstanceMapState {
    SI32 siOwnerKey = 0;
    UI32 uiStartTime = 0;
    SI32 siTimeLimit = 0;
    SI32 siScore = 0;
    SI16 siGateVariant = -1;
    SI32 siKeyMonsterId = -1;
    SI32 siBossId = -1;
    SI32 siBonusMonsterId[3] = {};
    SI32 siTargetCount = 0;
    SI32 siProgress = 0;
    SI32 siBonusCount = 0;
    SI32 siWave = 0;
    SI32 siWaveCursor = 0;
    char szOwnerName[14] = {};
};

// The slot whose square holds the tile, the highest one when several do; -1 when none does.
SI32 FindStructureSlot(const sStructureSlotPos* slots, SI32 x, SI32 y);

// How a new map's per-tile planes start: zeroed (and the tile layers painted), or, for a map that a
// file read fills at once (ReadMap), the planes the file holds left unset.
enum class MapPlanes { Zeroed, ForFile };

class cltMapCommon {
public:
    cltMapCommon();
    // A map of width x height tiles, every layer zeroed, both tile layers painted with their set
    // (0 gives set 1 on the ground and set 90 on the overlay). The tables are borrowed.
    cltMapCommon(SI32 mapIndex, SI32 mapTypeUnique, SI32 width, SI32 height, SI32 tileSet1, SI32 tileSet2,
                 cltCharTable* charTable, cltTileSetManager* tileSetManager, cltFieldObjectInfo* fieldObjectInfo,
                 MapPlanes planes = MapPlanes::Zeroed);
    virtual ~cltMapCommon();
    cltMapCommon(const cltMapCommon&) = delete;
    cltMapCommon& operator=(const cltMapCommon&) = delete;

    // The map picture (the client map's); the base loads nothing.
    virtual SI32 LoadImage(SI32 mode, const char* path);
    // Rebuilds the collision words from the tile sets, the field objects and the editor's areas,
    // and takes every character off the map.
    virtual void MakeBlockInfo();

    // ---- geometry
    bool IsInMap(SI32 x, SI32 y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }
    SI16 GetWidth() const { return static_cast<SI16>(m_width); }
    SI16 GetHeight() const { return static_cast<SI16>(m_height); }
    // The tile's reference point in map pixels; false (outputs untouched) outside.
    bool GetPixelPos(SI32 x, SI32 y, SI32& px, SI32& py) const;
    // The tile under a map pixel (taken as 16-bit values); the tile is always written, the answer
    // says whether it lies in the map.
    bool ScreenToTile(SI32 px, SI32 py, SI32& x, SI32& y) const;

    // ---- collision word
    UI16 GetCollisionWord(SI32 x, SI32 y) const;
    // True means blocked: outside the map (coordinates taken as 16-bit), without a collision layer,
    // or when the word has a bit of the mask.
    bool GetCollision(SI32 x, SI32 y, UI32 mask) const;
    SI32 SetCollision(SI32 x, SI32 y, UI32 bits);
    SI32 ClearCollision(SI32 x, SI32 y, UI32 bits);
    // Takes a character's marks (BLOCK_CHAR, BLOCK_SOLIDCHAR) off the tile and keeps every other bit:
    // 0 outside the map, else 1.
    SI32 ClearCharBits(SI32 x, SI32 y);
    // The word as the terrain and the objects make it, with the editor's areas of the current word.
    UI32 GetBlockFlagsAround(SI32 x, SI32 y) const;

    // ---- characters on tiles
    void SetCharAt(SI32 id, SI32 x, SI32 y);
    UI16 GetCharAt(SI32 x, SI32 y) const;
    void ClearCharAt(SI32 x, SI32 y);
    // The layer keeps one character a tile: once two have stood on one tile, it no longer names
    // every character on the map, and a search for all of them walks the characters instead.
    void NoteSharedTile() { m_bSharedTile = true; }
    bool HasSharedTile() const { return m_bSharedTile; }

    // ---- items on the ground
    void SetTileItem(SI32 x, SI32 y, SI32 itemUnique, SI32 dropId);
    sTileItem* GetTileItem(SI32 x, SI32 y);

    // ---- field-object words: bits 0..14 the set unique, 15 the anchor (the tile the object was
    // placed at), 16..19 the animation phase, 20..23 the rows to the object's bottom row and 24..27
    // the columns to its right column. Each setter changes only its own bits.
    UI32 GetFieldObjectWord(SI32 x, SI32 y) const;
    void SetFieldObjectWord(SI32 x, SI32 y, UI32 word);
    SI32 GetFieldObjectValue(SI32 x, SI32 y) const;
    void SetFieldObjectValue(SI32 x, SI32 y, SI32 value);
    SI32 GetFieldObjectAt(SI32 x, SI32 y) const;
    void SetFieldObjectUnique(SI32 x, SI32 y, SI32 unique);
    bool IsFieldObjectAnchor(SI32 x, SI32 y) const;
    void SetFieldObjectAnchor(SI32 x, SI32 y, bool on);
    SI32 GetFieldObjectPhase(SI32 x, SI32 y) const;
    void SetFieldObjectPhase(SI32 x, SI32 y, SI32 phase);
    SI32 GetFieldObjectRow(SI32 x, SI32 y) const;
    void SetFieldObjectRow(SI32 x, SI32 y, SI32 row);
    SI32 GetFieldObjectColumn(SI32 x, SI32 y) const;
    void SetFieldObjectColumn(SI32 x, SI32 y, SI32 column);

    // ---- field objects on the map
    // The tile at which the object covering the tile was placed; false outside, on an empty tile or
    // for a set the field-object info does not hold.
    bool GetFieldObjectOrigin(SI32 x, SI32 y, SI32& ox, SI32& oy) const;
    // Places a set at the tile: 1, or 0 (nothing changed) when the tile is outside, the set unknown
    // or a covered tile already holds an object. Footprint tiles outside the map are skipped.
    SI32 PlaceFieldObject(SI32 x, SI32 y, SI32 unique, SI32 value);
    // The same, but tiles already holding the same set do not refuse it.
    SI32 PlaceFieldObjectOver(SI32 x, SI32 y, SI32 unique, SI32 value);
    // Clears the whole object covering the tile (its values stay): 1, or 0 for a tile without a
    // known object.
    SI32 RemoveFieldObject(SI32 x, SI32 y);
    // By set name; a name that names no set is reported.
    SI32 PlaceFieldObjectByName(SI32 x, SI32 y, const char* name, SI32 value);
    // A random set of the field-object info's brush of that number.
    SI32 PlaceBrushObject(SI32 x, SI32 y, SI32 brush);
    // Places every anchored object again at its tile with value 0, in row order; objects that now
    // overlap an earlier one are dropped.
    void RebuildFieldObjects();
    // Removes every object of the set and shows the count; the count.
    SI32 DeleteFieldObjectsOfSet(SI32 unique);
    // The world map's village marks (sets 1..6) and its gate objects.
    void RemoveVillageMarks();
    void RemoveGateObjects();
    void PlaceVillageMarks();
    // The buildings of the map's village, by its structure sites, the structure kinds and the sites
    // of the map type.
    void PlaceVillageStructures();
    void RemoveStructureObjects(SI32 slot);
    // Every gate of the table standing on this map's index goes onto the map (over objects of its
    // own set), and the block flags of the 20 by 20 tiles around it are added to their words.
    void PlaceStandingGates(const cltGateManager& gates);

    // ---- terrain painting (the map editor): the set is recorded per half-cell in the layer's byte
    // plane, each cell shows the set's variant for the quarters that carry it, and unrelated sets
    // around get the set's parent as a border. Cells are 2 by 2 tiles (PaintTerrain2) or 4 by 4.
    // 1, or 0 for a tile outside the map or a layer that is not ready.
    SI32 PaintTerrain2(SI32 layer, SI32 x, SI32 y, SI32 set) { return PaintTerrain(layer, x, y, set, 2); }
    SI32 PaintTerrain4(SI32 layer, SI32 x, SI32 y, SI32 set) { return PaintTerrain(layer, x, y, set, 4); }
    // A random variant of the set for a shape code (1..15); false for a set without variants (a set
    // listing 0 per line shows its box).
    bool PickVariant(SI32 set, SI32 code, SI32& image, SI32& frame);
    // The size by size tiles of the cell of (x, y) show the variant, its frames laid out row by row.
    void FillCell(SI32 layer, SI32 x, SI32 y, SI32 size, SI32 set, SI32 image, SI32 frame);
    // The cell shows the set's frame numbered by the tile's index.
    void SetTileCellLinear(SI32 layer, SI32 x, SI32 y, SI32 set);

    // ---- placement tests
    // The first tile, ring by ring around (x, y) out to range - 1, that the kind may stand on.
    bool FindEmptyPosNear(SI32 kind, SI32 x, SI32 y, SI32 range, SI32& outX, SI32& outY, bool avoidCharacters) const;
    bool IsBuildableTile(SI32 x, SI32 y) const;
    bool IsAreaBuildable(SI16 x, SI16 y, SI16 w, SI16 h, SI16 exceptX, SI16 exceptY) const;
    bool IsAreaDeepWater(SI16 x, SI16 y, SI16 w, SI16 h, SI16 exceptX, SI16 exceptY) const;
    // Farmland on the ground layer.
    bool IsSpecialTerrain(SI32 x, SI32 y) const;

    // ---- other
    // By the instance kind of this map: 1..3 give 1,800,000 ms, 4 gives 3,600,000, others 0.
    SI32 GetInstanceTimeLimit() const;
    static SI32 GetInstanceTimeLimitOfKind(SI32 instanceKind);
    // The path finder's passability test: outside the map, or a bit of the path owner's block mask
    // in the collision word.
    static bool PathBlockedCallback(SI32 x, SI32 y, SI32 fromX, SI32 fromY, void* map);
    // The village-structure slot (0..9) of map index 1..99 holding the tile, -1 when none.
    SI32 GetStructureSlotAt(SI32 mapIndex, SI32 x, SI32 y) const;
    bool GetStructureSlotPos(SI32 mapIndex, SI32 slot, SI32& x, SI32& y) const;

    // ---- map file
    // Reads the 176-byte head of a file into the caller's header (a short file leaves the caller's
    // zeros): 1, or 0 when the file cannot be opened.
    static SI32 ReadMapHeader(const char* path, sMapHeader* header);
    // Writes the map as version 2 with every layer and the terrain block: 1, or 0 (the old file
    // unchanged) when it cannot be written.
    SI32 SaveMap(const char* path);
    bool WriteMap(FILE* file);
    // Reads a map file over this map, which was built from the file's header: the header whole, every
    // layer, and the terrain block when the file has one that fits. False (reported) when the file is
    // shorter than its header and layers or its size differs from this map's.
    bool ReadMap(FILE* file, const char* nameForReports);

    // ---- parts
    sMapHeader& GetHeader() { return m_header; }
    const sMapHeader& GetHeader() const { return m_header; }
    SI32 GetMapIndex() const { return m_mapIndex; }
    SI32 GetMapTypeUnique() const { return m_mapTypeUnique; }
    cltTileLayer* GetTileLayer(SI32 layer) const { return layer == 0 || layer == 1 ? m_layer[layer].get() : nullptr; }
    cltTerrainInfo* GetTerrainInfo() const { return m_terrain.get(); }
    AStarPathFinder* GetPathFinder() const { return m_pathFinder.get(); }
    // Puts another finder in (null: the map has none); it searches this map with its callback.
    void SetPathFinder(std::unique_ptr<AStarPathFinder> finder);
    cltTileSetManager* GetTileSetManager() const { return m_tileSetManager; }
    cltFieldObjectInfo* GetFieldObjectInfo() const { return m_fieldObjectInfo; }
    cltCharTable* GetCharTable() const { return m_charTable; }
    const SI32* GetRowOffsets() const { return m_rowOffset.get(); }

    SI32 siVillageUnique = 0;  // the village whose map this is; 0 = none
    SI32 siPathOwnerId = 0;    // the character whose path is searched; the mover sets it
    // The view rectangle in tiles: the whole map, never changed.
    SI32 siViewLeft = 0;
    SI32 siViewTop = 0;
    SI32 siViewRight = 0;
    SI32 siViewBottom = 0;
    cltInstanceMapState clInstance;

protected:
    // The rebuild's step between clearing and re-deriving the words: the village gate and entrance,
    // the village's buildings and the gate of a village's hunting map (none in the map editor).
    void PlaceGatesAndBuildings();
    // The building of one structure site: its structure kind, the site's top-left tile and the
    // placement list the village's display flag chooses; null when the map has no such village,
    // site or kind.
    const cltStrPlacementList* GetStructurePlacements(SI32 slot, const cltStrKindInfo** kind, SI32& siteX,
                                                      SI32& siteY) const;

private:
    SI32 PaintTerrain(SI32 layer, SI32 x, SI32 y, SI32 set, SI32 size);
    // -1 outside the map or without the row offsets.
    SI64 TileIndex(SI32 x, SI32 y) const;
    SI32 SlotOfTileSet(SI32 unique) const;
    UI32 TileSetBlockFlags(SI32 unique, bool& water) const;
    // The block flags and the water mark of every painted unique (0..255), for a whole-map pass.
    struct sSetFlags {
        UI32 uiBits[256];  // the set's block flags, with kSetWater for a water set
    };
    static constexpr UI32 kSetWater = 0x10000;  // above the word's 16 bits
    void FillSetFlags(sSetFlags& cache) const;
    // The planes that AddBlockFlags reads and writes are all there. They come from one block with
    // the collision words, so without them no block word can be written.
    bool HasBlockPlanes() const;
    // For the tiles of columns left..right-1 and rows top..bottom-1 that lie in the map: each word
    // keeps its bits of `keep` and gets the terrain and object flags GetBlockFlagsAround gives (none
    // where the tile's object is one the info does not hold), straight from the planes.
    void AddBlockFlags(SI32 left, SI32 top, SI32 right, SI32 bottom, UI32 keep, const sSetFlags& cache);
    // The structure slots of a map index, null while the map types are not held.
    const sStructureSlotPos* StructureSlotsOf(SI32 mapIndex) const;
    SI32 InstanceKind() const;
    SI32 PlaceFieldObjectAt(SI32 x, SI32 y, SI32 unique, SI32 value, bool over);
    // The objects of one structure site as its kind and the village's display flag choose them;
    // false when the map has no such village, site or kind.
    template <class F>
    bool ForEachStructurePlacement(SI32 slot, F&& f) const;
    void SetFieldObjectBits(SI32 x, SI32 y, UI32 mask, UI32 bits);
    template <class Test>
    bool IsAreaOf(SI16 x, SI16 y, SI16 w, SI16 h, SI16 exceptX, SI16 exceptY, Test&& test) const;
    size_t TileCount() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height); }

    sMapHeader m_header{};
    SI32 m_mapTypeUnique = 0;
    SI32 m_mapIndex = 0;
    SI32 m_width = 0;
    SI32 m_height = 0;
    // The planes the map file holds, in one block (one allocation for the whole map): the tile
    // layers' words, the field-object words and values, the characters, the collision words and
    // the tile layers' bytes; all null when it could not be allocated.
    TilePlane<unsigned char> m_planes;
    UI16* m_charLayer = nullptr;
    bool m_bSharedTile = false;
    UI16* m_collision = nullptr;
    UI32* m_fieldObject = nullptr;
    SI32* m_fieldObjectValue = nullptr;
    TilePlane<sTileItem> m_tileItem;
    std::unique_ptr<cltTerrainInfo> m_terrain;
    cltTileSetManager* m_tileSetManager = nullptr;
    cltFieldObjectInfo* m_fieldObjectInfo = nullptr;
    cltCharTable* m_charTable = nullptr;
    std::unique_ptr<AStarPathFinder> m_pathFinder;
    TilePlane<SI32> m_rowOffset;
    std::unique_ptr<cltTileLayer> m_layer[2];
};
