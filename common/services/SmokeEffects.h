#pragma once
// What the characters and the map below the smoke manager ask of it: a smoke made at a map pixel,
// and the smokes drawn over the scene. The smoke manager implements it; until it is built the null
// object answers: no smoke is made, nothing is drawn.
#include "NLib/NDataTypes.h"

class cltMapCommon;

class cltSmokeEffects {
public:
    virtual ~cltSmokeEffects() = default;

    // A smoke of a kind at a map pixel of the map: its slot, 0 when none was made.
    virtual SI32 SetSmoke(SI32 smokeKind, SI32 x, SI32 y, cltMapCommon* map) = 0;
    // The smokes of the scene, after the draw list.
    virtual void Draw() = 0;

    // The neutral answers, while no smoke manager implements this.
    static cltSmokeEffects& Null();
};

class cltNullSmokeEffects final : public cltSmokeEffects {
public:
    SI32 SetSmoke(SI32, SI32, SI32, cltMapCommon*) override { return 0; }
    void Draw() override {}
};
