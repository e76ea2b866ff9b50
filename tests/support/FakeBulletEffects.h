#pragma once
// A bullet manager's answers for tests: each question a test sets is answered by it, every other one
// by the null object. It fills the bullet slot while it lives.
#include <functional>

#include "NLib/Services.h"
#include "common/services/BulletEffects.h"

namespace testsupport {

class FakeBulletEffects : public cltBulletEffects {
public:
    FakeBulletEffects() { SetService<cltBulletEffects>(this); }
    ~FakeBulletEffects() override { ClearService<cltBulletEffects>(this); }
    FakeBulletEffects(const FakeBulletEffects&) = delete;
    FakeBulletEffects& operator=(const FakeBulletEffects&) = delete;

    std::function<SI32(cltMapCommon*, SI32, SI32, SI32, SI32, SI32, SI32, SI32, const sDamageInfo&, SI32, SI32)>
        setBullet;
    std::function<void()> draw;

    SI32 SetBullet(cltMapCommon* map, SI32 bulletKind, SI32 shooterId, SI32 power, SI32 fromX, SI32 fromY,
                   SI32 fromPixelX, SI32 fromPixelY, const sDamageInfo& target, SI32 toPixelX, SI32 toPixelY) override {
        return setBullet ? setBullet(map, bulletKind, shooterId, power, fromX, fromY, fromPixelX, fromPixelY, target,
                                     toPixelX, toPixelY)
                         : Null().SetBullet(map, bulletKind, shooterId, power, fromX, fromY, fromPixelX, fromPixelY,
                                            target, toPixelX, toPixelY);
    }
    void Draw() override {
        if (draw) draw();
    }
};

}  // namespace testsupport
