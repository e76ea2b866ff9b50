#pragma once
// A magic manager's answers for tests: each question a test sets is answered by it, every other one
// by the null object. It fills the magic slot while it lives.
#include <functional>

#include "NLib/Services.h"
#include "common/services/RecordServicesForwarder.h"
#include "common/services/MagicEffects.h"

namespace testsupport {

class FakeMagicEffects : public cltMagicEffects {
public:
    FakeMagicEffects() {
        SetService<cltMagicEffects>(this);
        InstallRecordServicesForwarder();  // the records ask through it
    }
    ~FakeMagicEffects() override { ClearService<cltMagicEffects>(this); }
    FakeMagicEffects(const FakeMagicEffects&) = delete;
    FakeMagicEffects& operator=(const FakeMagicEffects&) = delete;

    std::function<SI32(const char*)> findMagicKind;
    std::function<void()> draw;
    std::function<SI32(SI32)> magicType;

    SI32 FindMagicKind(const char* name) override {
        return findMagicKind ? findMagicKind(name) : Null().FindMagicKind(name);
    }
    void Draw() override {
        if (draw) draw();
    }
    const cltMagicKindRecord* GetMagicKind(SI32 kind) const override { return Null().GetMagicKind(kind); }
    SI32 GetMagicType(SI32 kind) const override { return magicType ? magicType(kind) : Null().GetMagicType(kind); }
    SI32 GetMagicMana(SI32 kind, SI32 level, SI32 charId) override { return Null().GetMagicMana(kind, level, charId); }
    bool Cast(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 level, SI32 organ) override {
        return Null().Cast(info, power, map, level, organ);
    }
    void AddUseCount(SI32 kind) override { Null().AddUseCount(kind); }
    void ExpireState(cltCharCommon& character) override { Null().ExpireState(character); }
    void DrawState(cltCharCommon& character, SI32 x, SI32 y) override { Null().DrawState(character, x, y); }
    SI32 GetBlessLifeBonus(const cltCharCommon& character) override { return Null().GetBlessLifeBonus(character); }
};

}  // namespace testsupport
