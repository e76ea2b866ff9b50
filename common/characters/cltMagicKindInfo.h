#pragma once
// The table of the 114 magic kinds: each kind's code name and type, its weapon group and the skill
// of that group, and the numbers of its data row. The characters read it when they cast, so it lives
// with them; the magic manager owns one. The code names, types, groups and skills are fixed tables;
// the data rows are settable until the magic data files are read.
#include <memory>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_MAGIC_KIND = 115;  // records 0..114; kind 0 is never loaded
constexpr SI32 MAGIC_KIND_LAST = 114;
constexpr SI32 MAGIC_GROUP_COUNT = 7;  // sword, spear, axe, staff, bow, gun, monster magic
constexpr UI8 MAGIC_CATEGORY_SELF = 2;  // a blessing: acts on the caster

struct cltMagicKindRecord {
    char szCode[64];
    char szName[64];
    SI16 siListFlag;
    UI8 uiCategory;  // 2 blessing; 1 and 0 act on a target
    SI32 siDelay;    // ticks of 50 ms between two casts
    SI32 siMana;     // base mana cost
    SI32 siColumn7;
    SI32 siStepCount;
    SI32 siColumn9;
    SI32 siMinDamage;
    SI32 siMaxDamage;
    SI32 siHitInterval;
    SI32 siRange;  // tiles
    SI32 siColumn14;
    SI32 siDuration;  // ticks of 50 ms
    SI32 siFramesPerStep;
    SI16 siManaRate;    // 1/10,000 of the base cost per skill level above the minimum
    SI16 siDamageRate;  // 1/10,000 per skill level above the minimum
    SI16 siMinSkillLevel;
    char szOrganName[64];
    SI16 siOrgan;        // 1..4, 0 none
    SI16 siOrganDamage;  // change to that organ of a casting person in the server
    SI32 siExplainText;
};

struct sMagicNameEntry {
    char szCode[64];
    SI32 siType;
};

class cltMagicKindInfo {
public:
    cltMagicKindInfo();
    cltMagicKindInfo(const cltMagicKindInfo&) = delete;
    cltMagicKindInfo& operator=(const cltMagicKindInfo&) = delete;

    // Copies at most 63 characters of the code and the type into an entry 0..114.
    void SetName(SI32 entry, const char* code, SI32 type);
    // Entries 1..114; the staff kinds 16..19 follow Switch_HealthAddChange as it is now.
    void RegisterNames();
    // 1..114, -1 when no entry has the code.
    SI32 FindKindByCode(const char* code) const;

    // The kind's type; -1 outside 1..114.
    SI32 GetValue(SI32 kind) const;
    // 0 sword 1-4, 1 spear 5-8, 2 axe 9-12, 3 staff 13-21, 4 bow 22-25, 5 gun 26-29, 6 monster
    // magic 30-114; -1 outside 1..114.
    static SI32 GetMagicGroup(SI32 kind);
    static bool GetGroupRange(SI32 group, SI32* first, SI32* last);
    // The skill of the kind's group: 16, 17, 19, 21, 18, 20, and 0 for monster magic; -1 outside
    // 1..114.
    static SI32 GetEffectNumber(SI32 kind);

    // Null outside 0..114.
    const cltMagicKindRecord* GetRecord(SI32 kind) const;
    // A kind's data row (kinds 1..114); false for another kind.
    bool SetRecord(SI32 kind, const cltMagicKindRecord& record);

    SI32 siLoadedCount = 0;

private:
    cltMagicKindRecord m_clRecord[MAX_MAGIC_KIND];
    std::unique_ptr<sMagicNameEntry[]> m_pclNames;
};
