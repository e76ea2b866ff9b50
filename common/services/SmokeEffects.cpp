/*
 * Returns the same null object on every call, built at the first.
 */
#include "common/services/SmokeEffects.h"

cltSmokeEffects& cltSmokeEffects::Null() {
    static cltNullSmokeEffects null;
    return null;
}
