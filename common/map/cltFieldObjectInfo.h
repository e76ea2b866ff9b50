#pragma once
// Field objects: the things that stand on the map grid over the tiles (trees, mountains, buildings,
// statues, bridges, floors, village marks, gates). The manager knows the field-object types (a small
// tree of named categories with attribute bits), the sets (up to 3,000 drawable objects with their
// picture folder, optional zip archive and footprint), a cache of 100 pictures filled on demand and
// freed when unused, and in the map editor up to 20 brushes.
#include <cstddef>
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"

enum : SI32 {
    FOATB_VILLAGE = 1,
    FOATB_TREE = 2,
    FOATB_MOUNTINE = 4,
    FOATB_GATE = 8,
    FOATB_STATUE = 16,
    FOATB_BUILD = 32,
    FOATB_FLOOR = 64,
    FOATB_BRIDGE = 128,
};

constexpr SI32 MAX_FIELDOBJECT_SET = 3000;
constexpr SI32 MAX_FIELDOBJECT_TYPE = 200;
constexpr SI32 MAX_FIELDOBJECT_BRUSH = 20;
constexpr SI32 MAX_FIELDOBJECT_BRUSH_SET = 20;
constexpr SI32 MAX_FIELDOBJECT_UNIQUE = 10000;  // the set index covers 1..9,999
constexpr SI32 MAX_FIELDOBJECT_IMAGE = 100;
// The map's field-object word keeps a tile's row and column within its object in 4 bits each.
constexpr SI32 MAX_FIELDOBJECT_SIDE = 16;
// Types the map code names: gates and village marks.
constexpr SI32 FIELDOBJECT_TYPE_VILLAGE = 0;
constexpr SI32 FIELDOBJECT_TYPE_GATE = 12;

// The eight footprint numbers of a set info file: its fourth line after the name, an empty line and
// the titles. False when the text has no fourth line or a size lies outside 0..16 (too wide for the
// map's word, *tooLarge set); the numbers are then all 0. Missing numbers read 0.
bool ParseFieldObjectInfo(const char* text, size_t length, SI32 (&numbers)[8], bool* tooLarge = nullptr);

struct sFieldObjectType {
    sFieldObjectType* pParent = nullptr;
    SI32 siUnique = 0;
    SI32 siAtb = 0;
    std::string strName;
    SI16 siZero = 0;
    SI16 siValue = 0;  // the low byte of the table's third column, kept and not read
};

struct sFieldObjectSet {
    SI32 siUnique = 0;
    SI32 siTypeUnique = 0;
    std::string strName;
    SI32 siDrawMode = 0;
    SI32 siDrawLevel = 0;
    SI32 siColumn6 = 0;
    SI32 siImageSlot = -1;
    SI32 siTileXsize = 0;
    SI32 siTileYsize = 0;
    SI32 siTileCenterX = 0;
    SI32 siTileCenterY = 0;
    SI32 siIndentX = 0;
    SI32 siIndentY = 0;
    SI32 siAniFrame = 1;
    SI32 siAniDelay = 1;
    SI32 bKeepImage = 0;
    std::string strArchive;  // empty when the set has no archive

    bool IsInfoRead() const { return siTileXsize != 0; }
    // Reads the footprint once: from FieldObject\<archive>.mz when the set has an archive holding its
    // info, else from the loose file. A missing or refused file leaves the numbers at 0 (refusals are
    // reported).
    void LoadInfo();
    bool SetInfo(const char* text, size_t length);
    // "FieldObject\<name>\<name>.txt", cut to 127 characters; false for a null buffer.
    bool MakeInfoPath(char* buffer, size_t size = 128) const;
    // The four-line info file (map editor).
    bool WriteInfo(const char* path) const;
};

struct sFieldObjectBrush {
    sFieldObjectSet* pSet[MAX_FIELDOBJECT_BRUSH_SET] = {};
    SI32 siCount = 0;
    char szName[260] = {};

    // The unique of one of the sets, by the game random source; 0 for an empty brush.
    SI32 PickRandom() const;
};

class cltFieldObjectInfo {
public:
    // Loads the types, then the sets, then in the map editor the brushes. Outside the client every
    // set's footprint is read at once; the client reads it when the set is first placed or drawn.
    explicit cltFieldObjectInfo(SI32 runMode);
    ~cltFieldObjectInfo();
    cltFieldObjectInfo(const cltFieldObjectInfo&) = delete;
    cltFieldObjectInfo& operator=(const cltFieldObjectInfo&) = delete;

    // Position of the set in the set list; -1 for a unique outside 1..9,999 or an unknown one.
    SI32 GetTypeIndex(SI32 unique) const;
    // The FOATB_ bits of the set's type; 0 for an unknown set or type.
    SI32 GetAttributes(SI32 unique) const;
    // Null for an unknown unique.
    sFieldObjectSet* GetSetByUnique(SI32 unique) const;
    sFieldObjectSet* GetSet(SI32 position) const;
    SI32 GetSetCount() const { return m_setCount; }
    const sFieldObjectType* GetType(SI32 unique) const;
    const sFieldObjectBrush* GetBrush(SI32 index) const;
    SI32 GetBrushCount() const { return m_brushCount; }
    // The set of that name; null when none, and always for "NULL".
    sFieldObjectSet* FindSetByName(const char* name) const;
    SI32 GetUniqueByName(const char* name) const;

    // The set's picture, loaded into the cache first when it has none; the slot is marked used at the
    // frame count. Null when the picture cannot be had.
    CSprFile* GetImage(sFieldObjectSet* set, UI32 frame);
    // Puts the set's picture into a cache slot: a free one, else the least recently used. 1, or 0
    // with a message box for a null set.
    SI32 LoadImage(UI32 frame, sFieldObjectSet* set, SI32 keep);
    // Frees every unpinned picture unused for more than 500 frames (all of them while the country
    // switch Switch_FieldObjectPreLoad is on).
    void FreeOldImages(UI32 frame);

    SI32 GetImageBytes() const { return m_imageBytes; }
    const CSprFile* GetSlotImage(SI32 slot) const;
    const sFieldObjectSet* GetSlotOwner(SI32 slot) const;

private:
    void LoadTypes();
    void LoadSets();
    SI32 LoadBrushes();
    void FreeSlot(SI32 slot);

    SI32 m_runMode;
    SI32 m_imageBytes = 0;
    std::unique_ptr<sFieldObjectSet> m_set[MAX_FIELDOBJECT_SET];
    SI32 m_setCount = 0;
    std::unique_ptr<sFieldObjectType> m_type[MAX_FIELDOBJECT_TYPE];
    std::unique_ptr<sFieldObjectBrush> m_brush[MAX_FIELDOBJECT_BRUSH];
    SI32 m_brushCount = 0;
    SI16 m_setIndex[MAX_FIELDOBJECT_UNIQUE];
    UI32 m_slotTick[MAX_FIELDOBJECT_IMAGE] = {};
    sFieldObjectSet* m_slotOwner[MAX_FIELDOBJECT_IMAGE] = {};
    std::unique_ptr<CSprFile[]> m_image;
};
