#pragma once
// The magics that fall on the target where it stood at the cast and strike it once: a picture
// anchored on the target's centre point for the magic's whole life, one hit record at a fixed step
// (server) and one sound at step 1 (client). The heal uses the same frame, heals and draws nothing.
#include "NLib/NDataTypes.h"
#include "common/combat/cltMagicObject.h"

class cltMagicStrike : public cltMagicObject {
public:
    using cltMagicObject::cltMagicObject;
    void Reset() override {
        cltMagicObject::Reset();
        siCenterX = siCenterY = 0;
    }
    // The target form: the target must be there; the anchor is its centre point and map.
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    bool Action() override;

    SI32 GetCenterX() const { return siCenterX; }
    SI32 GetCenterY() const { return siCenterY; }

protected:
    struct sRule {
        SI32 hitCode;         // MAGIC_HIT_TARGET, or MAGIC_HIT_SQUARE round the anchor's
                              // tile
        SI32 hitFromLast;     // 0: the hit comes at step siStepNum / 3; n: at step
                              // siStepNum - n
        const char* sound;    // at step 1; null for none
        bool soundNeedsLive;  // the sword bomb's sound plays whether or not the
                              // target lives
    };
    virtual const sRule& Rule() const = 0;
    SI32 HitStep() const;

    // The anchor's screen point; false without a client map.
    bool Anchor(SI32& sx, SI32& sy) const { return ToScreen(pclMap, siCenterX, siCenterY, sx, sy); }
    // Global image n; null when it cannot be had.
    CSprFile* Image(SI32 n) {
        SetImage(n);
        return pclImage;
    }
    // siStep modulo the image's frame count.
    SI32 FrameOf(const CSprFile* image) const;
    // One image at x = sx - w / 2 and y = sy - h * num / den + raise; the image's top left corner
    // is kept.
    void DrawAt(const CSprFile* image, eMagicBlend blend, SI32 sx, SI32 sy, SI32 num, SI32 den, SI32 raise, SI32 frame);

    SI32 siCenterX = 0;
    SI32 siCenterY = 0;
};

class cltMagicThunder final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

class cltMagicThunder1 final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

class cltMagicRockSlide final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

class cltMagicSwordBomb final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

class cltMagicFireWhirlWind final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

// Eighteen monster types, each with its own picture; three of them sound from Draw.
class cltMagicUpperDragon final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

// The objects dropped from the sky strike a square round the anchor's tile.
class cltMagicDropMoney final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

class cltMagicBlackInk final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

class cltMagicDropSnowman final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

class cltMagicDropFork final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

class cltMagicDropGreatWallAsura final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    void Draw() override;

protected:
    const sRule& Rule() const override;
};

// Heals the target by four times the mana spent, at most what it lacks; anchored on the caster.
class cltMagicHeal final : public cltMagicStrike {
public:
    using cltMagicStrike::cltMagicStrike;
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    bool Action() override;

protected:
    const sRule& Rule() const override;
};
