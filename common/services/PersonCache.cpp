/*
 * Returns one static fallback cache, constructed when first asked for.
 */
#include "common/services/PersonCache.h"

cltPersonCache& cltPersonCache::Null() {
    static cltNullPersonCache null;
    return null;
}
