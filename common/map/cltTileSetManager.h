#pragma once
// Tile sets: families of tile images (.Mpr sprite files) whose attributes also decide collision.
// The manager registers every set of Data/TileSetInfo.txt when it is built and loads a set's images
// only when a map that uses it is loaded.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"

class CSprFile;

constexpr SI32 MAX_TILESET_NUMBER = 255;
constexpr SI32 MAX_TILESET_UNIQUE = 1000;  // the unique table's size
constexpr SI32 MAX_TILESET_IMAGE = 100;
constexpr SI32 MAX_TILESET_CHILD = 20;
constexpr SI32 TILESET_NAME_SIZE = 260;
// The slot a map cell keeps for a unique that no set holds.
constexpr SI32 TILESET_NO_SLOT = 255;

enum : SI32 {
    TILEATB_BASE = 1,
    TILEATB_SUB = 2,
    TILEATB_NODIR = 4,     // one picture cut into consecutive frames, 250 per image file
    TILEATB_8DIR = 16,     // has transition variants; the editor paints it
    TILEATB_LAYER1 = 32,   // painted on layer 0 in 2 by 2 tile cells
    TILEATB_LAYER2 = 64,   // painted on layer 1 in 4 by 4 tile cells
    TILEATB_1X = 128,
    TILEATB_2X = 256,
    TILEATB_4X = 512,
    TILEATB_BLOCK = 1024,
    TILEATB_WATER = 2048,
    TILEATB_DEEPWATER = 4096,
};

// The variant array of a set (Tile\<set>\<set>_Array.txt): the number n of variants per shape in the
// first byte, then for each shape line n {image index, frame} byte pairs, 15 shape lines at most.
struct cltTileVariantArray {
    static constexpr SI32 kMaxVariants = 9;
    static constexpr SI32 kMaxShapes = 15;

    std::unique_ptr<UI8[]> pTable;
    SI32 siSize = 0;   // bytes in the table
    SI32 siCount = 0;  // n as read (the table's first byte holds only its low byte)

    // n, or 0 without a table.
    SI32 GetVariantCount() const { return pTable ? siCount : 0; }
    // Variant k of a shape; false outside the table or for a count outside 1..9.
    bool GetVariant(SI32 shape, SI32 k, SI32& image, SI32& frame) const;
};

// Reads a variant array file's text. Line 1 is a title; the first number on line 2 is n; line 3 on
// holds the shapes, 2n numbers each (values cut to their low byte). For n of 1..9 the table has room
// for n × 30 + 1 bytes; a larger n takes two numbers per line (reported per line) into a table of 15
// pairs; n of 0 or less gives no table (false). Lines past the table's room are ignored. `report`
// shows the per-line box of a bad count.
bool ParseTileVariantArray(const char* text, size_t length, cltTileVariantArray& out, bool report);

class cltTileSet {
public:
    cltTileSet(SI32 unique, SI32 atb, UI8 extra, SI32 imageCount, cltTileSet* parent, const char* name);
    ~cltTileSet();
    cltTileSet(const cltTileSet&) = delete;
    cltTileSet& operator=(const cltTileSet&) = delete;

    bool IsAtb(SI32 bits) const { return (siAtb & bits) != 0; }
    // False when the set already has 20 children.
    bool AddChild(cltTileSet* child);
    // Image `index` (0 is the file numbered 01); null when it was never loaded.
    CSprFile* GetImage(SI32 index) const;
    bool IsImageLoaded() const;
    // Reads Tile\<name>\<name>_Array.txt; a missing file leaves no table.
    void LoadVariantArray(bool report);

    SI32 siUnique;
    SI32 siAtb;
    char szName[TILESET_NAME_SIZE] = {};
    cltTileSet* pclParent;
    cltTileSet* pclChild[MAX_TILESET_CHILD] = {};
    SI32 siChildCount = 0;
    UI8 uiExtra;
    SI32 siImageCount;
    std::unique_ptr<CSprFile> pclImage[MAX_TILESET_IMAGE];
    cltTileVariantArray clVariant;
};

class cltTileSetManager {
public:
    // Copies the prefix of every image path (null: none), then registers the sets of
    // Data/TileSetInfo.txt; a table that cannot be read is reported and leaves the manager empty.
    explicit cltTileSetManager(const char* basePath);
    ~cltTileSetManager();
    cltTileSetManager(const cltTileSetManager&) = delete;
    cltTileSetManager& operator=(const cltTileSetManager&) = delete;

    // The slot registered for a unique of 1..999, -1 otherwise.
    SI32 FindSlot(SI32 unique) const;
    // The first set of that name; null for "NULL" and unknown names.
    cltTileSet* FindByName(const char* name) const;
    // The set in a slot, null outside 0..254 and for an empty slot.
    cltTileSet* GetTileSet(SI32 slot) const;
    // The set registered for a unique, null when none.
    cltTileSet* GetTileSetOfUnique(SI32 unique) const { return GetTileSet(FindSlot(unique)); }
    SI32 GetTileSetCount() const { return m_count; }

    // Loads the images of the first set with this unique, then its children's: 1, or 0 when no set
    // has it (reported) or its images are already loaded.
    SI32 LoadImages(SI32 unique);
    // Set 1 (or 1 for 0), then set 2 when it is nonzero.
    bool LoadMapTileSets(SI32 tileSet1, SI32 tileSet2);
    // Frees every set's images; they load again on demand.
    bool FreeAllImages();
    SI64 GetImageBytes() const { return m_imageBytes; }
    const char* GetBasePath() const { return m_szBasePath; }

private:
    void LoadTable();
    void LoadSetImages(cltTileSet* set, SI32 depth);

    SI16 m_siUniqueTable[MAX_TILESET_UNIQUE];
    SI64 m_imageBytes = 0;
    char m_szBasePath[TILESET_NAME_SIZE] = {};
    std::unique_ptr<cltTileSet> m_set[MAX_TILESET_NUMBER];
    SI32 m_count = 0;
};
