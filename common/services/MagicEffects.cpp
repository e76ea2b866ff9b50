/*
 * Supplies the shared fallback; unknown kinds give -1, since 0 is a valid row.
 */
#include "common/services/MagicEffects.h"

cltMagicEffects& cltMagicEffects::Null() {
    static cltNullMagicEffects null;
    return null;
}
