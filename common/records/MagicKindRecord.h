#pragma once
// A magic kind's data row, the cast request a character hands to the magic manager, and the fixed
// weapon groups of the kind numbers. The rows belong to the magic manager's kind table (combat);
// the characters read them through cltMagicEffects and the groups directly.
#include <cstddef>
#include <type_traits>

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
static_assert(std::is_trivially_copyable_v<cltMagicKindRecord>);

// A cast request: the kind, the record's size (20), the caster's and the target's char uniques and
// the mana spent.
struct sMagicInfo {
    SI32 siKind = 0;
    SI32 siSize = 20;
    SI32 siCasterUnique = 0;
    SI32 siTargetUnique = 0;
    SI32 siValue = 0;

    void Set(SI32 kind, SI32 caster, SI32 target, SI32 value) {
        siKind = kind;
        siSize = 20;
        siCasterUnique = caster;
        siTargetUnique = target;
        siValue = value;
    }
};
static_assert(sizeof(sMagicInfo) == 20 && std::is_trivially_copyable_v<sMagicInfo>);

// What a magic's hit does to the characters.
constexpr SI32 MAGIC_HIT_HEAL = 35000;
constexpr SI32 MAGIC_HIT_TARGET = 35001;
constexpr SI32 MAGIC_HIT_RING = 35002;
constexpr SI32 MAGIC_HIT_SQUARE = 35003;
// The lengths of a hit record: heal and target, ring (ring and full radius), square (half side and
// centre tile).
constexpr SI16 MAGIC_HIT_LENGTH_BASE = 24;
constexpr SI16 MAGIC_HIT_LENGTH_RING = 32;
constexpr SI16 MAGIC_HIT_LENGTH_SQUARE = 36;

// A magic's hit record, queued by the magic object and applied by the battle rules. Only the first
// siSize bytes travel through the queue.
struct sMagicHitInfo {
    SI16 siSize;
    UI8 uiPad[2];
    SI32 siKind;
    SI32 siHitCode;
    SI32 siCasterUnique;
    SI32 siTargetUnique;
    SI32 siValue;
    SI32 siExtra[3];  // ring: ring, full radius; square: half side, centre x, centre y
};
static_assert(sizeof(sMagicHitInfo) == MAGIC_HIT_LENGTH_SQUARE && std::is_trivially_copyable_v<sMagicHitInfo>);
static_assert(offsetof(sMagicHitInfo, siKind) == 4 && offsetof(sMagicHitInfo, siValue) == 20 &&
              offsetof(sMagicHitInfo, siExtra) == MAGIC_HIT_LENGTH_BASE &&
              offsetof(sMagicHitInfo, siExtra) + 2 * sizeof(SI32) == MAGIC_HIT_LENGTH_RING);

// The weapon groups: kinds, and the skill whose level the cost and power rules use.
struct sMagicGroupRange {
    SI32 siFirst;
    SI32 siLast;
    SI32 siSkill;
};
inline constexpr sMagicGroupRange kMagicGroups[MAGIC_GROUP_COUNT] = {
    {1, 4, 16}, {5, 8, 17}, {9, 12, 19}, {13, 21, 21}, {22, 25, 18}, {26, 29, 20}, {30, MAGIC_KIND_LAST, 0}};

// 0 sword 1-4, 1 spear 5-8, 2 axe 9-12, 3 staff 13-21, 4 bow 22-25, 5 gun 26-29, 6 monster magic
// 30-114; -1 outside 1..114.
constexpr SI32 MagicKindGroup(SI32 kind) {
    for (SI32 g = 0; g < MAGIC_GROUP_COUNT; ++g)
        if (kind >= kMagicGroups[g].siFirst && kind <= kMagicGroups[g].siLast) return g;
    return -1;
}
// The skill of the kind's group: 16, 17, 19, 21, 18, 20, and 0 for monster magic; -1 outside 1..114.
constexpr SI32 MagicKindSkill(SI32 kind) {
    const SI32 group = MagicKindGroup(kind);
    return group < 0 ? -1 : kMagicGroups[group].siSkill;
}
