#pragma once
// The magics that fire bullets: each fires one (the throwing knives two, five frames apart) from
// the caster at the target as soon as both are there, and ends; the bullet flies, draws and strikes
// by itself, in the client as in the server.
#include "NLib/NDataTypes.h"
#include "common/combat/cltMagicObject.h"
#include "common/records/TupleRecords.h"

// The bullet kind a fire-ball type fires; 0 for a type without one.
SI32 FireBallBulletKind(SI32 type);

class cltMagicBulletShot : public cltMagicObject {
public:
    using cltMagicObject::cltMagicObject;
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    bool Action() override;

protected:
    // The shot's participants and its hit record; false when a check failed (answer holds what
    // Action answers then).
    struct sAim {
        SI32 casterId = 0;
        SI32 tileX = 0, tileY = 0;
        SI32 fromX = 0, fromY = 0;
        SI32 toX = 0, toY = 0;
        sDamageInfo target;
    };
    bool TakeAim(sAim& aim, bool& answer) const;
    // The bullet with the magic kind and the damage; whether the manager took it.
    bool Fire(SI32 bulletKind, const sAim& aim) const;

    // The kind this class fires for the cast; 0 fires nothing. ends: the object ends without
    // firing.
    virtual SI32 BulletKind(bool& ends) const = 0;
    // Big wind: the participants must be alive, and the object ends when they are not.
    virtual bool NeedsLive() const { return false; }
    // The fire ball puts the target's place in the hit record, the others the caster's.
    virtual bool TargetPlace() const { return false; }
};

class cltMagicFireBall final : public cltMagicBulletShot {
public:
    using cltMagicBulletShot::cltMagicBulletShot;

protected:
    SI32 BulletKind(bool& ends) const override;
    bool TargetPlace() const override { return true; }
};

class cltMagicBigWind final : public cltMagicBulletShot {
public:
    using cltMagicBulletShot::cltMagicBulletShot;

protected:
    SI32 BulletKind(bool& ends) const override;
    bool NeedsLive() const override { return true; }
};

class cltMagicIce final : public cltMagicBulletShot {
public:
    using cltMagicBulletShot::cltMagicBulletShot;

protected:
    SI32 BulletKind(bool& ends) const override;
};

// The classes of one bullet kind each.
template <SI32 Kind>
class cltMagicOneKindShot : public cltMagicBulletShot {
public:
    using cltMagicBulletShot::cltMagicBulletShot;

protected:
    SI32 BulletKind(bool&) const override { return Kind; }
};

class cltMagicPoison final : public cltMagicOneKindShot<25> {
public:
    using cltMagicOneKindShot::cltMagicOneKindShot;
};
class cltMagicLightingFist final : public cltMagicOneKindShot<27> {
public:
    using cltMagicOneKindShot::cltMagicOneKindShot;
};
class cltMagicCurseDefense final : public cltMagicOneKindShot<37> {
public:
    using cltMagicOneKindShot::cltMagicOneKindShot;
};
class cltMagicCurseMoveSpeed final : public cltMagicOneKindShot<38> {
public:
    using cltMagicOneKindShot::cltMagicOneKindShot;
};
class cltMagicFreezeExplosion final : public cltMagicOneKindShot<49> {
public:
    using cltMagicOneKindShot::cltMagicOneKindShot;
};
class cltMagicPalmWind final : public cltMagicOneKindShot<57> {
public:
    using cltMagicOneKindShot::cltMagicOneKindShot;
};

// Two knives: the first at once, the second five Action calls later.
class cltMagicThrowKnife final : public cltMagicBulletShot {
public:
    using cltMagicBulletShot::cltMagicBulletShot;
    void Reset() override {
        cltMagicBulletShot::Reset();
        siShots = siWait = 0;
    }
    bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    bool Action() override;
    SI32 GetShots() const { return siShots; }

protected:
    SI32 BulletKind(bool&) const override { return 0; }

private:
    SI32 siShots = 0;
    SI32 siWait = 0;
};
