#pragma once
// What the layers below the magic manager ask of it: a magic kind by its code name (the kinds' data
// name their magic), a kind's data row and type, the mana a cast costs, a cast, the running magic
// drawn over the scene, and a character's magic state. The magic manager implements it; until it is
// installed the null object answers: no magic kind is known, nothing is cast or drawn.
#include "NLib/NDataTypes.h"

struct cltMagicKindRecord;
struct sMagicInfo;
class cltMapCommon;
class cltCharCommon;

class cltMagicEffects {
public:
    virtual ~cltMagicEffects() = default;

    // The magic kind 1..114 of a code name; -1 for an unknown or empty name.
    virtual SI32 FindMagicKind(const char* name) = 0;
    // The magic of the scene, after the bullets.
    virtual void Draw() = 0;

    // A kind's data row; null outside 0..114.
    virtual const cltMagicKindRecord* GetMagicKind(SI32 kind) const = 0;
    // A kind's type (which magic object it makes, or a blessing); -1 outside 1..114.
    virtual SI32 GetMagicType(SI32 kind) const = 0;
    // The mana a cast of the kind costs at a skill level, for the caster's character id.
    virtual SI32 GetMagicMana(SI32 kind, SI32 skillLevel, SI32 charId) = 0;
    // Starts a magic of the request's kind; false when none was started.
    virtual bool Cast(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) = 0;
    // One more cast of a kind 0..114 (a blessing, which makes no magic object).
    virtual void AddUseCount(SI32 kind) = 0;

    // A character's magic and buff state: its expired entries dropped, its running effects drawn at
    // a screen point.
    virtual void ExpireState(cltCharCommon& character) = 0;
    virtual void DrawState(cltCharCommon& character, SI32 x, SI32 y) = 0;
    // The life bonus of the character's running blessing; 0 without one.
    virtual SI32 GetBlessLifeBonus(const cltCharCommon& character) = 0;

    // The neutral answers, while no magic manager implements this.
    static cltMagicEffects& Null();
};

class cltNullMagicEffects final : public cltMagicEffects {
public:
    SI32 FindMagicKind(const char*) override { return -1; }
    void Draw() override {}
    const cltMagicKindRecord* GetMagicKind(SI32) const override { return nullptr; }
    SI32 GetMagicType(SI32) const override { return -1; }
    SI32 GetMagicMana(SI32, SI32, SI32) override { return 0; }
    bool Cast(const sMagicInfo&, SI32, cltMapCommon*, SI32, SI32) override { return false; }
    void AddUseCount(SI32) override {}
    void ExpireState(cltCharCommon&) override {}
    void DrawState(cltCharCommon&, SI32, SI32) override {}
    SI32 GetBlessLifeBonus(const cltCharCommon&) override { return 0; }
};
