#pragma once
// A smoke manager's answers for tests: each question a test sets is answered by it, every other one
// by the null object. It fills the smoke slot while it lives.
#include <functional>

#include "NLib/Services.h"
#include "common/services/SmokeEffects.h"

namespace testsupport {

class FakeSmokeEffects : public cltSmokeEffects {
public:
    FakeSmokeEffects() { SetService<cltSmokeEffects>(this); }
    ~FakeSmokeEffects() override { ClearService<cltSmokeEffects>(this); }
    FakeSmokeEffects(const FakeSmokeEffects&) = delete;
    FakeSmokeEffects& operator=(const FakeSmokeEffects&) = delete;

    std::function<SI32(SI32, SI32, SI32, cltMapCommon*)> setSmoke;
    std::function<void()> draw;

    SI32 SetSmoke(SI32 smokeKind, SI32 x, SI32 y, cltMapCommon* map) override {
        return setSmoke ? setSmoke(smokeKind, x, y, map) : Null().SetSmoke(smokeKind, x, y, map);
    }
    void Draw() override {
        if (draw) draw();
    }
};

}  // namespace testsupport
