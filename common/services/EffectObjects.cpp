/*
 * Supplies the shared fallback maker, whose null results callers must check.
 */
#include "common/services/EffectObjects.h"

cltEffectObjects& cltEffectObjects::Null() {
    static cltNullEffectObjects null;
    return null;
}
