#pragma once
// What the records and the map below the magic manager ask of it: a magic kind by its code name (the
// kinds' data name their magic), and the running magic drawn over the scene. The magic manager
// implements it; until it does the null object answers: no magic kind is known, nothing is drawn.
#include "NLib/NDataTypes.h"

class cltMagicEffects {
public:
    virtual ~cltMagicEffects() = default;

    // The magic kind 1..114 of a code name; -1 for an unknown or empty name.
    virtual SI32 FindMagicKind(const char* name) = 0;
    // The magic of the scene, after the bullets.
    virtual void Draw() = 0;

    // The neutral answers, while no magic manager implements this.
    static cltMagicEffects& Null();
};

class cltNullMagicEffects final : public cltMagicEffects {
public:
    SI32 FindMagicKind(const char*) override { return -1; }
    void Draw() override {}
};
