/*
 * Picks the class that carries out a magic type. MakeMagicObject looks first in its switch, then
 * in the upper dragon's list, then in the fire-ball table, and falls back to the base object. The
 * three sets of types do not overlap, so their order decides nothing as they stand, but a type
 * added to two of them goes to the earlier one. The magic manager uses it as its default factory
 * while filling its pools.
 */
#include "common/combat/cltMagicClasses.h"

#include "common/combat/cltMagicBeams.h"
#include "common/combat/cltMagicBullets.h"
#include "common/combat/cltMagicRings.h"
#include "common/combat/cltMagicStrikes.h"

namespace {

// The upper dragon's eighteen types.
bool IsUpperDragonType(SI32 type) {
    constexpr SI32 kTypes[] = {29, 31, 40, 53, 57, 59, 60, 67, 70, 72, 74, 79, 80, 81, 83, 87, 88, 89};
    for (SI32 t : kTypes)
        if (t == type) return true;
    return false;
}

}  // namespace

// The object comes from new and belongs to the caller; the manager puts it on a free list, and its
// lists delete their nodes in the end.
cltMagic* MakeMagicObject(SI32 type, cltMagicManager* m) {
    switch (type) {
        // bullets
        case 2:
        case 71: return new cltMagicBigWind(m);
        case 9: return new cltMagicPoison(m);
        case 10:
        case 44: return new cltMagicIce(m);
        case 12: return new cltMagicLightingFist(m);
        case 21: return new cltMagicCurseDefense(m);
        case 22: return new cltMagicCurseMoveSpeed(m);
        case 23:
        case 47: return new cltMagicThrowKnife(m);
        case 28: return new cltMagicFreezeExplosion(m);
        case 30: return new cltMagicPalmWind(m);
        // strikes on the target
        case 3: return new cltMagicThunder(m);
        case 4: return new cltMagicThunder1(m);
        case 7: return new cltMagicRockSlide(m);
        case 8: return new cltMagicHeal(m);
        case 15: return new cltMagicDropMoney(m);
        case 16: return new cltMagicBlackInk(m);
        case 17: return new cltMagicDropSnowman(m);
        case 18: return new cltMagicDropFork(m);
        case 27: return new cltMagicSwordBomb(m);
        case 46: return new cltMagicFireWhirlWind(m);
        case 92: return new cltMagicDropGreatWallAsura(m);
        // rings and moving magics
        case 6: return new cltMagicFlame(m);
        case 49: return new cltMagicEarthQuake(m);
        case 13:
        case 64: return new cltMagicPoisonFlame(m);
        case 41: return new cltMagicFireBurn(m);
        case 5: return new cltMagicWhirlPool(m);
        case 26: return new cltMagicFireGround(m);
        // laser and meteors
        case 24: return new cltMagicLaserBeam(m);
        case 14:
        case 25:
        case 43: return new cltMagicMeteor(m);
        default: break;
    }
    if (IsUpperDragonType(type)) return new cltMagicUpperDragon(m);
    if (FireBallBulletKind(type)) return new cltMagicFireBall(m);
    // Reached by types such as 11, 19, 20 and 33 to 39, which have no pool in the manager either;
    // each pooled type finds a class above.
    return new cltMagic(m);
}
