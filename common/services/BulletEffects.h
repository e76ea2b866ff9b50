#pragma once
// What the characters and the map below the bullet manager ask of it: a bullet fired, and the
// bullets drawn over the scene. The bullet manager implements it; until it is built the null object
// answers: no bullet flies, nothing is drawn.
#include "NLib/NDataTypes.h"

class cltMapCommon;
struct sDamageInfo;

class cltBulletEffects {
public:
    virtual ~cltBulletEffects() = default;

    // Fires a bullet of a kind from a tile and pixel point at a target; the bullet's place, 0 when
    // none was made.
    virtual SI32 SetBullet(cltMapCommon* map, SI32 bulletKind, SI32 shooterId, SI32 power, SI32 fromX, SI32 fromY,
                           SI32 fromPixelX, SI32 fromPixelY, const sDamageInfo& target, SI32 toPixelX,
                           SI32 toPixelY) = 0;
    // The bullets of the scene, after the draw list.
    virtual void Draw() = 0;

    // The neutral answers, while no bullet manager implements this.
    static cltBulletEffects& Null();
};

class cltNullBulletEffects final : public cltBulletEffects {
public:
    SI32 SetBullet(cltMapCommon*, SI32, SI32, SI32, SI32, SI32, SI32, SI32, const sDamageInfo&, SI32, SI32) override {
        return 0;
    }
    void Draw() override {}
};
