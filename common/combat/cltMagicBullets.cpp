/*
 * Turns a cast into one or two bullets and then ends the magic object. Set keeps the cast's values
 * and rolls the damage once. On each step Action runs the base step, lets TakeAim check both
 * participants and collect positions and rates, asks BulletKind which bullet to use, and passes
 * the result to the bullet manager through Fire. Action's answer drives the object's life: true
 * ends it, false keeps it for another step. The throwing knives have their own Action, because
 * they count shots between steps.
 */
#include "common/combat/cltMagicBullets.h"

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/combat/cltBulletManager.h"
#include "common/combat/cltMagicManager.h"

namespace {

struct sTypeBullet {
    SI32 type;
    SI32 bullet;
};
constexpr sTypeBullet kFireBallBullets[] = {
    {1, 23},   {32, 123}, {42, 60},  {45, 64},  {48, 69},  {50, 72},  {51, 78},  {52, 79},
    {54, 81},  {55, 82},  {56, 83},  {58, 84},  {61, 86},  {62, 87},  {63, 88},  {65, 90},
    {66, 91},  {68, 92},  {69, 93},  {73, 96},  {75, 109}, {76, 108}, {77, 73},  {78, 110},
    {82, 115}, {84, 117}, {85, 119}, {86, 121}, {90, 124}, {91, 126}, {93, 128}, {94, 129},
};
static_assert(sizeof kFireBallBullets / sizeof kFireBallBullets[0] == 32);

constexpr SI32 kPvpRatesSetting = 18;  // the server settings' byte that gives persons their own hit rate

}  // namespace

// MakeMagicObject asks this too, so a new row both names the bullet and gives the type the
// fire-ball class, unless the type already has another class there. Zero means "no row", so no row
// may carry bullet 0.
SI32 FireBallBulletKind(SI32 type) {
    for (const sTypeBullet& row : kFireBallBullets)
        if (row.type == type) return row.bullet;
    return 0;
}

bool cltMagicBulletShot::Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) {
    // Stored ahead of Prepare and RollDamage, so that both find this cast's values in place.
    siSkillLevel = skillLevel;
    siOrganValue = organValue;
    pclMap = map;
    if (!Prepare(info, power)) return false;
    return RollDamage();
}

bool cltMagicBulletShot::TakeAim(sAim& aim, bool& answer) const {
    const bool live = NeedsLive();
    answer = live;  // big wind ends when a participant is gone; the others wait for it
    const SI32 casterId = CasterId();
    if (!casterId || !(live ? IsLive(casterId) : IsValid(casterId))) return false;
    const SI32 targetId = TargetId();
    if (!targetId || !(live ? IsLive(targetId) : IsValid(targetId))) return false;
    cltCharCommon* caster = CharOf(casterId);
    cltCharCommon* target = CharOf(targetId);
    if (!caster || !target) return false;
    aim.casterId = casterId;
    aim.tileX = caster->GetX();
    aim.tileY = caster->GetY();
    caster->GetPixelPos(&aim.fromX, &aim.fromY);
    target->GetPixelPos(&aim.toX, &aim.toY);
    const cltCharCommon& placed = TargetPlace() ? *target : *caster;
    sShort3 place;
    place.Set(static_cast<SI16>(placed.GetMapIndex()), placed.GetX(), placed.GetY());
    // With the switch on, the caster's hit rate and the target's dodge both count. With it off a
    // shot carries 100 and 0, except that setting byte 18 at 1 gives casters 1..2999 their own hit
    // rate, still with no dodge.
    SI32 hitRate = 100, dodge = 0;
    if (Switch(Switch_HealthAddChange)) {
        hitRate = caster->clParam.GetHitRate(target, true);
        dodge = target->clParam.GetDodgeRate(caster, true);
    } else if (pclClient && pclClient->uiWorldSetting[kPvpRatesSetting] == 1 && casterId >= 1 && casterId <= 2999) {
        hitRate = caster->clParam.GetHitRate(target, true);
    }
    aim.target.Set(targetId, &place, hitRate, dodge, 0);
    return true;
}

bool cltMagicBulletShot::Fire(SI32 bulletKind, const sAim& aim) const {
    cltBulletManager* bullets = pclClient ? MainManager<cltBulletManager>() : nullptr;
    if (!bullets) return false;
    // the damage keeps its 32 bits on the way to the bullet
    return bullets->SetBullet(pclMap, bulletKind, siKind, aim.casterId, siDamage, aim.tileX, aim.tileY, aim.fromX,
                              aim.fromY, aim.target, aim.toX, aim.toY) != 0;
}

bool cltMagicBulletShot::Action() {
    if (cltMagic::Action()) return true;
    sAim aim;
    bool answer = false;
    if (!TakeAim(aim, answer)) return answer;
    bool ends = false;
    const SI32 kind = BulletKind(ends);
    // Tested before kind 0, because ice can answer both at once: ends finishes the object, while a
    // plain 0 keeps it to be asked again on the next step.
    if (ends) return true;
    if (kind == 0) return false;
    Fire(kind, aim);
    return true;
}

SI32 cltMagicFireBall::BulletKind(bool&) const {
    const cltMagicKindInfo* kinds = pclMagicManager ? pclMagicManager->GetMagicKindInfo() : nullptr;
    return kinds ? FireBallBulletKind(kinds->GetValue(siKind)) : 0;
}

SI32 cltMagicBigWind::BulletKind(bool&) const {
    const cltMagicKindInfo* kinds = pclMagicManager ? pclMagicManager->GetMagicKindInfo() : nullptr;
    return kinds && kinds->GetValue(siKind) == 71 ? 95 : 24;
}

SI32 cltMagicIce::BulletKind(bool& ends) const {
    switch (HitInterval()) {
        case 0: return 26;
        case 1: return 62;
        default: ends = true; return 0;
    }
}

bool cltMagicThrowKnife::Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) {
    // Objects are reused, and a leftover siShots of 2 would end the new cast without a knife.
    siShots = siWait = 0;
    return cltMagicBulletShot::Set(info, power, map, skillLevel, organValue);
}

bool cltMagicThrowKnife::Action() {
    if (cltMagic::Action()) return true;
    sAim aim;
    bool answer = false;
    if (!TakeAim(aim, answer)) return false;
    const cltMagicKindInfo* kinds = pclMagicManager ? pclMagicManager->GetMagicKindInfo() : nullptr;
    const SI32 type = kinds ? kinds->GetValue(siKind) : 0;
    SI32 first = 0, second = 0;
    if (type == 23) {
        first = 41;
        second = 42;
    } else if (type == 47) {
        first = second = 65;
    } else {
        return false;
    }
    // Counting calls that get an aim: call 1 fires and leaves siWait at 1, calls 2 to 5 raise it
    // to 5, call 6 fires the second knife and returns true. A call without an aim returns earlier
    // and does not advance the wait.
    if (siShots == 0 || (siShots == 1 && siWait >= 5)) {
        Fire(siShots == 0 ? first : second, aim);
        ++siShots;
        siWait = 0;
    }
    ++siWait;
    return siShots == 2;
}
