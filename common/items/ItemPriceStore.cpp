/*
 * Hands out one shared store that drops every price, built on first use.
 */
#include "common/items/ItemPriceStore.h"

cltItemPriceStore& cltItemPriceStore::Null() {
    static cltNullItemPriceStore null;
    return null;
}
