#pragma once
// A magic manager's answers for tests: each question a test sets is answered by it, every other one
// by the null object. It fills the magic slot while it lives.
#include <functional>

#include "NLib/Services.h"
#include "common/services/MagicEffects.h"

namespace testsupport {

class FakeMagicEffects : public cltMagicEffects {
public:
    FakeMagicEffects() { SetService<cltMagicEffects>(this); }
    ~FakeMagicEffects() override { ClearService<cltMagicEffects>(this); }
    FakeMagicEffects(const FakeMagicEffects&) = delete;
    FakeMagicEffects& operator=(const FakeMagicEffects&) = delete;

    std::function<SI32(const char*)> findMagicKind;
    std::function<void()> draw;

    SI32 FindMagicKind(const char* name) override {
        return findMagicKind ? findMagicKind(name) : Null().FindMagicKind(name);
    }
    void Draw() override {
        if (draw) draw();
    }
};

}  // namespace testsupport
