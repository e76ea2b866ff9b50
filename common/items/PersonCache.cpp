/*
 * Shares one object that knows no person and sends nothing.
 */
#include "common/items/PersonCache.h"

cltPersonCache& cltPersonCache::Null() {
    static cltNullPersonCache null;
    return null;
}
