#pragma once
// The fish kinds of the edition's FishKind table: which fish live at a tile, which a bait catches,
// whether a character carries the tools, and how many fish one cast brings.
#include <cstddef>
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"

class cltFishKindInfo {
public:
    static constexpr SI32 kTools = 10;
    static constexpr SI32 kBaits = 10;
    static constexpr SI32 kWaters = 5;
    static constexpr SI32 kAreas = 30;

    SI32 siMinSkill = 0;
    SI32 siSecondValue = 0;
    SI32 siBaseChance = 0;
    SI32 siChancePerLevel = 0;
    UI32 uiPlaceFlags = 0;
    SI32 siTool[kTools] = {};
    SI32 siBait[kBaits] = {};
    SI32 siWater[kWaters] = {};
    SI32 siArea[kAreas][4] = {};  // x1, y1, x2, y2 in tiles, inclusive
    SI32 siFishUnique = 0;
    char szName[20] = {};

    bool IsEmpty() const { return siFishUnique <= 0; }
    bool IsFish(SI32 unique) const { return !IsEmpty() && siFishUnique == unique; }
    bool HasBait(SI32 unique) const;
    bool HoldsTile(SI32 x, SI32 y) const;
    SI32 GetChance(SI32 skill, SI32 bait) const;
    // The fish caught (1..4), -2 nothing, -5 a skill below the minimum.
    SI32 Cast(SI32 skill, SI32 roll, SI32 bonus) const;
    bool CopyInfo(cltFishKindInfo* to) const;
};

class cltFishKindManager {
public:
    static constexpr SI32 kMaxKinds = 100;
    static constexpr SI32 kMaxFound = 30;

    // Reads the edition's table, when there is one.
    cltFishKindManager();
    virtual ~cltFishKindManager() = default;

    bool Load(const char* fileName, bool korean);
    // The table's text; the fuzz target's and the tests' way in.
    bool LoadBuffer(const void* bytes, size_t length, bool korean);

    SI32 FindByFish(SI32 unique) const;
    const cltFishKindInfo* GetKind(SI32 index) const;
    const SI32* GetTools(SI32 index) const;
    SI32 FindByBait(SI32 unique) const;
    bool FindFishHere(SI32 bait, SI32 x, SI32 y, SI32 skill, SI32* out, SI32* count) const;
    SI32 ListFishHere(SI32 skill, SI32 bait, SI32 x, SI32 y, SI16* uniques, SI16* chances) const;
    bool HasTools(SI32 charId, SI32 index);

protected:
    // What the tool check asks of the world: the character in use, an item's type (-1 unknown) and
    // the item unique in the character's current tool slot.
    virtual bool IsCharInUse(SI32 charId);
    virtual SI32 ItemType(SI32 unique);
    virtual SI32 ToolInSlot(SI32 charId);

private:
    void ReadRow(SI32 row, const std::string& line, bool korean);
    std::unique_ptr<cltFishKindInfo> m_kinds[kMaxKinds];
};
