/*
 * Returns a static fallback store by reference, so ownership stays here.
 */
#include "common/services/ItemPriceStore.h"

cltItemPriceStore& cltItemPriceStore::Null() {
    static cltNullItemPriceStore null;
    return null;
}
