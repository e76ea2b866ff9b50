#pragma once
// A character's two blessing slots: a blessing magic (category 2) puts a timed effect on its caster.
// The attack and magic rules ask whether a slot has room, whether the recast delay is over and the
// hit-rate, range and attack-interval bonuses. The count-down, the drawing and the other bonuses come
// with combat.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

class cltCharCommon;

constexpr SI32 MAX_BLESS_ENTRY = 2;
// The blessing types (the magic kinds' type values).
constexpr SI32 BLESS_TYPE_HITRATE = 35;
constexpr SI32 BLESS_TYPE_RANGE = 36;
constexpr SI32 BLESS_TYPE_ATTACKINTERVAL = 37;

struct cltBlessUnit {
    SI32 siKind;          // the blessing's magic kind; 0 or less: empty
    SI32 siLeftDuration;  // ticks of 50 ms of the effect left
    SI32 siLeftDelay;     // ticks left before the kind may be cast again
    SI32 siStartTime;     // the main clock when it was set
    SI32 siDurationTime;  // the duration in milliseconds
    SI16 siFrame;
    SI16 siFrameCount;
};
VARDUN_WIRE_RECORD(cltBlessUnit, 24);

struct cltBlessInfo {
    cltBlessUnit clUnit[MAX_BLESS_ENTRY];

    cltBlessInfo() { Clear(); }
    void Clear() { ZeroRecord(this); }
    // Puts a blessing magic into the slot already holding it, else the empty slot (slot 0 first); the
    // recast delay is shortened by the reduction percent. Nothing for a kind that is no blessing or
    // when both slots hold other kinds.
    void SetBless(SI32 kind, SI32 reduction);
    // A slot holds the kind or is empty.
    bool HasRoom(SI32 kind) const;
    // No slot holds the kind with recast delay left.
    bool IsDelayOver(SI32 kind) const;
    // The first slot whose kind has the type, -1 when none.
    SI32 FindType(SI32 type) const;
    // The character's total level in the kind's skill (with its person's items); 0 without one.
    static SI32 GetSkillLevel(const cltCharCommon* character, SI32 kind);
    // The bonuses of the running blessings by the caster's skill level: the hit rate and the attack
    // interval in percent (0 below 10, 10 to level 50, 14 to 70, 20 above), the range in tiles (0
    // below 20, 1 to level 60, 2 above).
    SI32 GetHitRateBonus(const cltCharCommon* character) const;
    SI32 GetRangeBonus(const cltCharCommon* character) const;
    SI32 GetAttackIntervalBonus(const cltCharCommon* character) const;
    const cltBlessUnit* GetUnit(SI32 index) const { return index >= 0 && index < MAX_BLESS_ENTRY ? &clUnit[index] : nullptr; }

private:
    SI32 PercentBonus(const cltCharCommon* character, SI32 type) const;
};
VARDUN_WIRE_RECORD(cltBlessInfo, 48);
