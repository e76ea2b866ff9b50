#pragma once
// The magics that act round a point other than a fixed target position: the rings that burn or
// shake the ground round the caster and strike in growing rings, the whirlpool that chases its
// target and strikes it every 40 frames, and the trail of fire that runs to the target and strikes
// it on arrival.
#include "NLib/NDataTypes.h"
#include "common/combat/cltMagicObject.h"

// The caster form shared by the four ring classes: the caster's centre point and map at the cast.
class cltMagicRing : public cltMagicObject {
public:
    using cltMagicObject::cltMagicObject;
    void Reset() override {
        cltMagicObject::Reset();
        siRaise = siCenterX = siCenterY = 0;
    }
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    bool Action() override;

    SI32 GetRaise() const { return siRaise; }

protected:
    // The poison flame and the fire burn strike in every frame of a ring step, step 0 included,
    // while their target lives; the flame and the earthquake in a ring step's first frame only.
    virtual bool EveryFrame() const { return false; }
    virtual bool Sounds() const { return true; }
    // The poison flame and the fire burn raise their picture by a fifth of the caster's height.
    virtual bool Raised() const { return false; }
    // One image centred on the centre's screen point, raised by `raise`, frame siStep.
    void DrawCentred(SI32 image, eMagicBlend blend, SI32 raise);

    SI32 siRaise = 0;
    SI32 siCenterX = 0;
    SI32 siCenterY = 0;
};

class cltMagicFlame final : public cltMagicRing {
public:
    using cltMagicRing::cltMagicRing;
    void Draw() override;
};

class cltMagicEarthQuake final : public cltMagicRing {
public:
    using cltMagicRing::cltMagicRing;
    void Draw() override;

protected:
    bool Sounds() const override { return false; }
};

// Types 13 and 64; the toad's poison (64) strikes alike and draws nothing.
class cltMagicPoisonFlame final : public cltMagicRing {
public:
    using cltMagicRing::cltMagicRing;
    void Draw() override;

protected:
    bool EveryFrame() const override { return true; }
    bool Raised() const override { return true; }
};

class cltMagicFireBurn final : public cltMagicRing {
public:
    using cltMagicRing::cltMagicRing;
    void Draw() override;

protected:
    bool EveryFrame() const override { return true; }
    bool Raised() const override { return true; }
};

class cltMagicWhirlPool final : public cltMagicObject {
public:
    using cltMagicObject::cltMagicObject;
    void Reset() override;
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    bool Action() override;
    void Draw() override;

    SI32 GetTick() const { return siTick; }
    SI32 GetPosX() const { return siPosX; }
    SI32 GetPosY() const { return siPosY; }

private:
    // The picture's frames cycle over the steps.
    void CycleStep() { siStep = siStep + 1 >= siStepNum ? 0 : siStep + 1; }

    SI32 siTick = 0;
    SI32 siPosX = 0, siPosY = 0;
    SI32 siSteer = 5;
    SI32 siAimX = 0, siAimY = 0;
    UI8 uiDirX = 2, uiDirY = 2;  // 1 increasing, 0 decreasing, 2 standing
};

class cltMagicFireGround final : public cltMagicObject {
public:
    using cltMagicObject::cltMagicObject;
    void Reset() override;
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    bool Action() override;
    void Draw() override;

    SI32 GetMoves() const { return siMoves; }
    SI32 GetMoveNum() const { return siMoveNum; }
    SI32 GetStepX() const { return siStepX; }
    SI32 GetStepY() const { return siStepY; }

private:
    SI32 siStepX = 0, siStepY = 0;
    SI32 siMoves = 0;
    SI32 siMoveNum = 0;
    SI32 siPosX = 0, siPosY = 0;
    SI32 siAimX = 0, siAimY = 0;
    SI32 siCenterX = 0, siCenterY = 0;
};
