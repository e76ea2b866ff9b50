/*
 * Provides one shared do-nothing object, built when Null is first called.
 */
#include "common/services/BulletEffects.h"

cltBulletEffects& cltBulletEffects::Null() {
    static cltNullBulletEffects null;
    return null;
}
