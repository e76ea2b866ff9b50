#include "common/combat/cltMagicClasses.h"

#include "common/combat/cltMagicBullets.h"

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
        default: break;
    }
    if (FireBallBulletKind(type)) return new cltMagicFireBall(m);
    return new cltMagic(m);
}
