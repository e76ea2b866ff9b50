#pragma once
// What the records and the characters ask of the villages' structures (the city-hall manager): a
// village's level and towers, the world war, the known mines, the village guard, the event
// statues, the posts' names and the village and guild marks. Until the manager is built the null
// object answers: no structure unit, no war, no mine, guard, statue, post text or mark.
#include "NLib/NDataTypes.h"

class CSprFile;

constexpr SI32 MAX_VILLAGE_TOWER = 4;

class cltVillageQueries {
public:
    virtual ~cltVillageQueries() = default;

    // The village level held by the village's structure unit; false when it has none.
    virtual bool GetVillageLevel(SI32 village, SI32& villageLevel) = 0;
    // The four tower kinds of the village's structure unit; false when it has none.
    virtual bool GetVillageTowers(SI32 village, SI32 (&kinds)[MAX_VILLAGE_TOWER]) = 0;
    // The world war switch is on.
    virtual bool IsWorldWar() = 0;
    // The client's list of known mines holds the mine (the field object on a tile).
    virtual bool HasMine(SI32 mineNumber) = 0;
    // The village of the current village-guard record; 0 when none.
    virtual SI32 GetGuardVillage() = 0;
    // The village's structure unit lists the kind in one of its four event statue slots.
    virtual bool HasEventStatue(SI32 village, SI32 kind) = 0;
    // The name of a post (kinds 1..7) for name tags; false when none.
    virtual bool GetRankNameText(SI32 postKind, char* buffer, SI32 size) = 0;
    // The image and frame of a village or guild mark; false (nothing written) when none.
    virtual bool GetMarkSpr(SI32 mark, CSprFile** image, SI32* frame) = 0;
    // A village guardian fell (the castle, or the god): the structure unit takes its fresh values.
    virtual void EndGuardian(SI32 /*village*/, bool /*castle*/) {}
    // The kind of the village's castle (first guardian) or god; 0 when it has none.
    virtual SI32 GetGuardianKind(SI32 /*village*/, bool /*castle*/) { return 0; }

    // The neutral answers, while no city-hall manager implements this.
    static cltVillageQueries& Null();
};

class cltNullVillageQueries final : public cltVillageQueries {
public:
    bool GetVillageLevel(SI32, SI32&) override { return false; }
    bool GetVillageTowers(SI32, SI32 (&)[MAX_VILLAGE_TOWER]) override { return false; }
    bool IsWorldWar() override { return false; }
    bool HasMine(SI32) override { return false; }
    SI32 GetGuardVillage() override { return 0; }
    bool HasEventStatue(SI32, SI32) override { return false; }
    bool GetRankNameText(SI32, char*, SI32) override { return false; }
    bool GetMarkSpr(SI32, CSprFile**, SI32*) override { return false; }
};
