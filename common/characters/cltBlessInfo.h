#pragma once
// A character's two blessing slots: a blessing magic (category 2) puts a timed effect on its caster.
// The character's step counts them down, the client character draws them over itself with a sound
// at their first frame, and the attack, magic, parameter and battle rules ask for the effect values
// by the caster's skill level in the blessing's kind.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

class cltCharCommon;

constexpr SI32 MAX_BLESS_ENTRY = 2;
// The blessing types (the magic kinds' type values).
constexpr SI32 BLESS_TYPE_DAMAGE = 33;
constexpr SI32 BLESS_TYPE_CRITICAL = 34;
constexpr SI32 BLESS_TYPE_HITRATE = 35;
constexpr SI32 BLESS_TYPE_RANGE = 36;
constexpr SI32 BLESS_TYPE_ATTACKINTERVAL = 37;
constexpr SI32 BLESS_TYPE_MANARECOVERY = 38;
constexpr SI32 BLESS_TYPE_LIFE = 39;
// The server steps a character every sixth frame; the client's step counts no ticks, so there a
// blessing ends by the clock.
constexpr SI32 BLESS_SERVER_TICKS = 6;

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
    // The effect values of the running blessings by the caster's skill level S in the blessing's
    // kind: damage 20/40/50 (from S 20, 51, 71), critical, hit rate and attack interval 10/14/20
    // percent (from 10, 51, 71), range 1/2 tiles (from 20, 61), mana recovery 200/300/400 and life
    // 50/100/150 (from 40, 51, 71); 0 without a blessing of the type.
    SI32 GetDamageBonus(const cltCharCommon* character) const;
    SI32 GetCriticalBonus(const cltCharCommon* character) const;
    SI32 GetHitRateBonus(const cltCharCommon* character) const;
    SI32 GetRangeBonus(const cltCharCommon* character) const;
    SI32 GetAttackIntervalBonus(const cltCharCommon* character) const;
    SI32 GetManaRecoveryBonus(const cltCharCommon* character) const;
    SI32 GetLifeBonus(const cltCharCommon* character) const;
    // The value of a type 33..39 at a skill level; 0 for any other type.
    static SI32 ValueOfType(SI32 type, SI32 skillLevel);

    // Counts both slots down by the ticks; a slot whose counters have both run out is emptied, and
    // in the client one whose time is over too. A filled slot 1 then moves into an empty slot 0.
    void Action(SI32 ticks);
    void Compact();
    // The client draws both slots centred on a screen point, each image once through per (re)start.
    void Draw(SI32 x, SI32 y);
    void DrawUnit(SI32 index, SI32 x, SI32 y);
    // The global image of a type (34 gives the first of its two), -1 for another type.
    static SI32 GetBlessImage(SI32 type);
    // The type's sound through the main object, at no map position.
    static void PlayBlessSound(SI32 type);
    void Copy(const cltBlessInfo* source) {
        if (source) *this = *source;
    }
    cltBlessUnit* GetUnit(SI32 index) { return index >= 0 && index < MAX_BLESS_ENTRY ? &clUnit[index] : nullptr; }
    const cltBlessUnit* GetUnit(SI32 index) const { return index >= 0 && index < MAX_BLESS_ENTRY ? &clUnit[index] : nullptr; }

private:
    SI32 ValueOf(const cltCharCommon* character, SI32 type) const;
};
VARDUN_WIRE_RECORD(cltBlessInfo, 48);
